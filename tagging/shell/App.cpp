/*
 * Runs the tagging program: it owns the open document, the preferences, the current selection and
 * the autosave timer, and routes menu commands to the main window or a dialog. Start-up goes
 * through Init before the main window is made, and mStarted marks its end. The application
 * observes its document, so a change of the modified flag flows from there to the Save item, the
 * main window and the autosave hold. SetDoc moves that observation whenever the document is
 * replaced.
 */
#include "tagging/shell/App.h"

#include "platform/rbframework/BinaryStream.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/StaticText.h"
#include "platform/rbframework/Window.h"
#include "tagging/files/OBXFileIO.h"
#include "tagging/files/ScheduleExporter.h"
#include "tagging/files/TagFileIO.h"
#include "tagging/model/Document.h"
#include "tagging/model/FilterTextForXML.h"
#include "tagging/reports/PrintDialog.h"
#include "tagging/reports/ReportPrinterSetup.h"
#include "tagging/reports/SplitSceneText.h"
#include "tagging/shell/AboutWindow.h"
#include "tagging/shell/ConfirmExitWindow.h"
#include "tagging/shell/CurrentSelectionDebugWindow.h"
#include "tagging/shell/DebugWindow.h"
#include "tagging/shell/ESDW.h"
#include "tagging/shell/FileOpenProgress.h"
#include "tagging/shell/MainWindowCommands.h"

#include <algorithm>
#include <iostream>
#include <limits>

namespace {

// Larger than any preferences file this program writes by far: anything bigger is no preferences file.
constexpr std::size_t kMostPreferencesBytes = 4096;

constexpr const char* kUnhandledOfType = "The program has encountered an unhandled exception of type ";
constexpr const char* kUnhandledWillClose = "The program has encountered an unhandled exception and will close.";

std::int64_t Number(std::string_view text)
{
    return RBString::ToInteger(RBString::Val(text));
}

// A value outside the 32-bit range becomes the nearest limit instead of wrapping round.
std::int32_t Clamped(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Serves both kinds of text control, which need only offer these four setters. Without a category
// the control is not touched.
template <typename Control>
void ApplyCategoryStyle(const Document& document, Control& control, std::int32_t categoryID)
{
    const auto category = document.ZAZCategoryList.GetCategoryByID(categoryID);
    if (!category)
        return;
    control.SetTextColor(category->TextColor());
    control.SetItalic(App::IntToBool(category->TextItalic()));
    control.SetBold(App::IntToBool(category->TextBold()));
    control.SetUnderline(App::IntToBool(category->TextUnderline()));
}

} // namespace

App::App() : App(ShippedInfoFile(), FolderItem::PreferencesFolder()) {}

App::App(FolderItem infoFile, FolderItem preferencesFolder)
    : RBApplication(std::move(infoFile)),
      mPreferencesFolder(std::move(preferencesFolder)),
      mProgress(std::make_unique<FileOpenProgress>()),
      mAutosaveTimer(std::make_unique<AutoSaveTimer>([this] { AutoSave(); })),
      mDoc(std::make_unique<Document>())
{
    // The observer is set in the body, when every member a notification may reach has been made.
    mDoc->SetObserver(this);
    BindMenuHandlers();
    mMenu.EnableMenuItems = [this] { Event_EnableMenuItems(); };
    // The source reads mDoc at each call, so the print dialog follows a document replaced by
    // SetDoc.
    PrintDialog::SetDocumentSource([this] { return mDoc.get(); });
}

App::~App()
{
    // The source holds this object's pointer, so it is withdrawn before the object goes.
    PrintDialog::SetDocumentSource(nullptr);
}

FolderItem App::ShippedInfoFile()
{
    return FolderItem::ApplicationFolder().Parent().Child("resources").Child("Quendar").Child("Info.json");
}

App& App::Current()
{
    // The cast gives null both when no application exists and when it is of another type; either
    // way the caller gets an exception, not a null reference.
    auto* application = dynamic_cast<App*>(RBApplication::Current());
    if (!application)
        throw RuntimeException("NilObjectException: the tagging program's application object");
    return *application;
}

void App::BindMenuHandlers()
{
    const std::pair<const char*, bool (App::*)()> handlers[] = {
        {"FileExportToZAZ", &App::_FileExportToZAZ_Action},
        {"AppleAbout", &App::_AppleAbout_Action},
        {"FileClose", &App::_FileClose_Action},
        {"FileSaveAs", &App::_FileSaveAs_Action},
        {"PreferenceMenu", &App::_PreferenceMenu_Action},
        {"PrintSceneReport", &App::_PrintSceneReport_Action},
        {"PrintElementReport", &App::_PrintElementReport_Action},
        {"FileOpenOBX", &App::_FileOpenOBX_Action},
        {"FileSaveOBX", &App::_FileSaveOBX_Action},
        {"FileImportTagFile", &App::_FileImportTagFile_Action},
    };
    // Each action copies its member pointer, because the table is local and gone by the time a
    // menu item is chosen.
    for (const auto& [name, handler] : handlers)
        mMenu.Item(name).Action = [this, handler = handler] { return (this->*handler)(); };
    // The quit item's handler leaves the quitting to the application, which asks first.
    mMenu.Item("FileQuit").Action = [this] {
        // _FileQuit_Action answers false, so Quit runs here, and the item still reports the
        // command as handled.
        if (!_FileQuit_Action())
            Quit();
        return true;
    };
}

void App::Event_Open()
{
    // Init comes first, so the main window finds the document and preferences in place. mStarted
    // is set last: until then a change of the modified flag does not call for the main window, and
    // an unhandled exception ends the program.
    Init();
    MainWindow();
    mStarted = true;
}

void App::Event_OpenDocument(const FolderItem& item)
{
    MainWindow().OpenDroppedFile(item);
}

bool App::Event_CancelClose()
{
    // Once ExitProgram is set, asking again lets the program quit without another question.
    if (ExitProgram)
        return false;
    // For a modified document the answer is whatever ExitProgram holds after the modal window
    // returns; an unmodified one needs no question.
    if (mDoc->FileDirty())
        ConfirmExitWindow::ShowModal(false);
    else
        ExitProgram = true;
    return !ExitProgram;
}

void App::Event_Close()
{
    // The failure is only reported, so the log is still stopped and closing goes on.
    if (const auto failure = WritePreferences())
        std::cerr << *failure << std::endl;
    if (QuendarDebug && Debugger) {
        Debugger->StopDebug();
        Debugger.reset();
    }
}

bool App::Event_UnhandledException(const RuntimeException& error)
{
    const std::string& message = error.GetMessage();
    MsgBox(message.empty() ? std::string(kUnhandledWillClose) : kUnhandledOfType + message);
    // False during start-up, when there is no finished program to go on with.
    return mStarted;
}

bool App::_FileExportToZAZ_Action()
{
    MainWindow().ExportToZAZ(*mDoc);
    return false;
}

bool App::_AppleAbout_Action()
{
    Window::Instance<AboutWindow>().Show();
    return false;
}

bool App::_FileClose_Action()
{
    return MainWindow().CloseFile();
}

bool App::_FileSaveAs_Action()
{
    return MainWindow().SaveOBXDocumentAs();
}

bool App::_PreferenceMenu_Action()
{
    // The window is modal, so the trigger that follows works on the preferences as the user left
    // them.
    if (mShowPreferences)
        mShowPreferences();
    MainWindow().PreferencesTrigger();
    return false;
}

bool App::_PrintSceneReport_Action()
{
    ShowReportsDialog(PrintDialog::kSceneReport);
    return false;
}

bool App::_PrintElementReport_Action()
{
    ShowReportsDialog(PrintDialog::kElementReport);
    return false;
}

void App::ShowReportsDialog(std::int32_t report)
{
    PrintDialog& dialog = PrintDialog::Shared();
    // Over the main window, where the other dialogs open, rather than wherever a new window falls.
    dialog.SetLeft(MainWindow().WindowLeft());
    dialog.SetTop(MainWindow().WindowTop());
    dialog.Init(report);
}

bool App::_FileOpenOBX_Action()
{
    MainWindow().OpenOBXDocument();
    return true;
}

bool App::_FileSaveOBX_Action()
{
    return MainWindow().SaveOBXDocument();
}

bool App::_FileImportTagFile_Action()
{
    MainWindow().ImportTagFile();
    return false;
}

// The order matters here. The selection is renewed before StartDiagnostics, which sets its debug
// flag and callback; the minimum sizes are set before ReadPreferences, which builds the defaults
// from them; and the document is in place before EnableMenus, which asks whether it is modified.
void App::Init()
{
    AutoQuit = true;
    QuendarDebug = mDiagnostics;
    TagFileType = ::TagFileType::TG2;
    mCurrentSelection = std::make_unique<CurrentSelectionData>();
    StartDiagnostics();
    MainWindowMinWidth = kMainWindowMinWidth;
    MainWindowMinHeight = kMainWindowMinHeight;
    ReadPreferences();
    SetDoc(std::make_unique<Document>());
    OBXFile.reset();
    EnableMenus(true);
}

void App::StartDiagnostics()
{
    // The log object is made in either mode, and only started in the diagnostic one. Code that
    // writes to it checks for the object, not for the mode.
    Debugger = std::make_unique<DebugClass>(QuendarDebug, DebugClass::LogFolder());
    if (!QuendarDebug)
        return;
    mCurrentSelection->IsDebug = true;
    mCurrentSelection->DebugChanged = [] { Window::Instance<CurrentSelectionDebugWindow>().UpdateData(); };
    if (!Debugger->StartDebug())
        MsgBox("debug failed");
}

void App::DebugMessage(const std::string& text)
{
    if (QuendarDebug)
        Window::Instance<DebugWindow>().ShowMessage(text);
}

void App::AutoSave()
{
    // An unmodified document is not saved and sets no hold. After a failed save the hold stays
    // until DocumentDirtyDidChange reports the document unmodified.
    if (mDoc->FileDirty() && !MainWindow().SaveOBXDocument())
        mFailedAutosaveHold.emplace(*mAutosaveTimer);
}

bool App::DoPageSetup()
{
    return ReportPrinterSetup::Program().RunPageSetup();
}

FolderItem App::PreferencesFile() const
{
    return mPreferencesFolder.Child(PreferenceClass::kFileName);
}

void App::ReadPreferences()
{
    // The defaults are set before the file is looked for, so a missing file simply leaves them in
    // force.
    mPrefs = PreferenceClass(MainWindowMinWidth, MainWindowMinHeight);
    const FolderItem file = PreferencesFile();
    if (!file.Exists())
        return;
    try {
        BinaryStream stream(file.ReadAll(kMostPreferencesBytes));
        mPrefs.Read(stream);
    } catch (const OBException&) {
        // A file that cannot be read leaves the defaults, as a missing one does.
    }
}

std::optional<std::string> App::WritePreferences() const
{
    // The preferences are put together in memory first, so the file is written in a single call.
    BinaryStream stream;
    mPrefs.Write(stream);
    try {
        PreferencesFile().Write(stream.Bytes());
    } catch (const OBException& error) {
        return "The preferences could not be saved: " + error.GetMessage();
    }
    return std::nullopt;
}

void App::EnableMenus(bool noDocument)
{
    // The first state is for what makes sense without a document, the second for what needs one:
    // with none open, Open is enabled while Close, Save As and the reports are disabled.
    const char* first = noDocument ? Menu::kEnable : Menu::kDisable;
    const char* second = noDocument ? Menu::kDisable : Menu::kEnable;
    mMenu.SetTag({"FileOpenOBX"}, first);
    mMenu.SetTag({"FileImportTagFile", "FileClose", "FileSaveAs", "FileExportToZAZ"}, second);
    // Save follows the modified flag rather than noDocument, so a freshly opened script leaves it
    // disabled.
    mMenu.SetTag({"FileSaveOBX"}, mDoc && mDoc->FileDirty() ? Menu::kEnable : Menu::kDisable);
    mMenu.SetTag({"PrintSceneReport", "PrintElementReport"}, second);
    mMenu.SetTag({"FileQuit", "PreferenceMenu"}, Menu::kEnable);
}

void App::SetSaveMenu(bool dirty)
{
    mMenu.SetTag({"FileSaveOBX"}, Menu::kDisable);
    if (dirty)
        mMenu.SetTag({"FileSaveOBX"}, Menu::kEnable);
}

void App::DocumentDirtyDidChange(bool dirty)
{
    // An unmodified script means the earlier failure no longer matters, so timed saving may start
    // again.
    if (!dirty)
        mFailedAutosaveHold.reset();
    SetSaveMenu(dirty);
    // Before the start-up the main window may not be made yet.
    if (mStarted)
        MainWindow().DocumentDirtyDidChange(dirty);
    // The handler bound in the constructor applies the tags, so the Save item changes at once.
    mMenu.RunEnableMenuItems();
}

void App::ElementSceneIndexesAsked()
{
    Window::Instance<ESDW>().Debug();
}

void App::NegativeParagraphIDGiven(std::int32_t id)
{
    // There is no log object before Init, nor after a diagnostic run has closed, and the number is
    // then dropped.
    if (Debugger)
        Debugger->WriteDebug(std::to_string(id));
}

void App::SetCurrentSelection(std::int32_t field, std::int32_t paragraph, std::int32_t start, std::int32_t length,
                              std::string_view text)
{
    mCurrentSelection->SetCurrentSelection(field, paragraph, start, length, text);
}

void App::SetTextStyle(StaticText& control, std::int32_t categoryID) const
{
    ApplyCategoryStyle(*mDoc, control, categoryID);
}

void App::SetTextStyle(EditField& control, std::int32_t categoryID) const
{
    ApplyCategoryStyle(*mDoc, control, categoryID);
}

// Counts in eighths: "1 3/8" gives 8 * 1 + 3 = 11, "3/8" gives 3 and "2" gives 16. What follows
// the slash is not read, so a fraction must already be in eighths.
std::int32_t App::ConvertPageCount(std::string_view pages)
{
    constexpr std::int64_t kEighthsAPage = 8;
    const std::size_t blank = pages.find(' ');
    const std::size_t slash = pages.find('/');
    // Without a slash the text is whole pages, however many digits they take.
    if (slash == std::string_view::npos)
        return Clamped(kEighthsAPage * Number(pages.substr(0, blank)));
    // With no blank, find gives npos, the largest value, so the comparison fails and "3/8" has no
    // whole pages. A blank after the slash does not count either.
    const bool hasWholePages = blank < slash;
    const std::int64_t whole = hasWholePages ? Number(pages.substr(0, blank)) : 0;
    const std::size_t eighthsStart = hasWholePages ? blank : 0;
    // For "1 3/8" the piece cut out is " 3", from the blank up to the slash.
    return Clamped(kEighthsAPage * whole + Number(pages.substr(eighthsStart, slash - eighthsStart)));
}

std::string App::FilterTextForXML(std::string_view text)
{
    return ::FilterTextForXML(text);
}

void App::SplitSceneText(std::string_view heading, std::string& intExt, std::string& location, std::string& dayNight)
{
    ::SplitSceneText(heading, intExt, location, dayNight);
}

// Takes ownership of the document, which must not be null. The old one is destroyed here, so
// references from an earlier Doc() call must not be used afterwards.
void App::SetDoc(std::unique_ptr<Document> document)
{
    // The old document is detached first, so nothing it does while being destroyed is taken for a
    // change in the new one.
    if (mDoc)
        mDoc->SetObserver(nullptr);
    mDoc = std::move(document);
    mDoc->SetObserver(this);
}

MainWindowCommands& App::MainWindow() const
{
    // Calling an empty std::function would throw std::bad_function_call; this check raises the
    // program's own exception type, which Event_UnhandledException takes.
    if (!mMainWindow)
        throw RuntimeException("NilObjectException: the tagging program has no main window");
    return mMainWindow();
}
