/*
 * Carries the program from start to quit. The constructor registers window classes, Initialize
 * installs services, factories, palettes and menus, and a timer then delivers the launch, which
 * opens the given files or calls StartUp. Menu choices go through ObeyCommand, with
 * FindCommandStatus as its counterpart, and requests of other programs through HandleAppleEvent,
 * which hands its work back as a function. Open, launch files and Apple events meet in
 * OpenDocuments. The count of openings and the modal check tell when quitting or events must wait;
 * IdleTime does the recurring chores.
 */
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/printing/OMPrintCardsPrinting.h"

#include "Common/scene-panes/OBIndexCardPrinting.h"
#include "Common/script-pane/OBFindReplaceCommand.h"
#include "Macintosh/palettes/OMFindDialog.h"
#include "Macintosh/palettes/OMSpellCheckDialog.h"
#include "Macintosh/sheets-dialogs/OMCharacterNamesDialog.h"
#include "Macintosh/sheets-dialogs/OMThesaurusDialog.h"
#include "Macintosh/app/OMTextEventHandlers.h"
#include "Macintosh/sheets-dialogs/OMTechSupportInfoWindow.h"
#include "Common/smart-type/OBSmartTypeMgrImp.h"
#include "Macintosh/script-window/OMSmartTypeWindow.h"
#include "Common/file-formats/OBOBRFormat.h"
#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/exporters/video-xml/OBCharacterReportWriter.h"
#include "Common/script-reports/OBCharacterReportExportWriter.h"
#include "Common/split-view/OBSplitViewState.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBApplicationLauncher.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBExportPrompt.h"
#include "Core/Common/documents/OBWorkspace.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileIdentity.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/base/OBOmbrelCommandFactory.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Common/streams/OBFileStream.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngineImp.h"
#include "Core/Macintosh/text-services/OBProxSpellCheckEngine.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Core/Macintosh/text-services/OMSpellCheckEngineHost.h"
#include "Core/Macintosh/documents/OMDocument.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "Core/Macintosh/base/OMIdleTimer.h"
#include "Macintosh/app/OMHelpMenuAttachment.h"
#include "Macintosh/app/OMNewDocDialog.h"
#include "Core/Common/base/OBHelpCommand.h"
#include "Core/Macintosh/questions/OMNavFileChooser.h"
#include "Core/Macintosh/questions/OMOmbrelCommonDialogFactory.h"
#include "Core/Macintosh/base/OMOptionCloseAttachment.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "Core/Macintosh/text-services/OMTextToSpeechEngineImp.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "Macintosh/export/OMAvidXMLExportFactory.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Macintosh/sheets-dialogs/OMFormatAssistantFactory.h"
#include "Macintosh/sheets-dialogs/OMPreferencesDialog.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/controls/OMHelpKeyAttachment.h"
#include "Macintosh/documents/OMImportFormatPromptFactory.h"
#include "Macintosh/documents/OMImportedDocument.h"
#include "Macintosh/controls/OMNumLockKeyAttachment.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMSaveAsFormatPromptFactory.h"
#include "Macintosh/printing/OMSaveAsPDFDialogImpFactory.h"
#include "Macintosh/script-window/OMScriptNoteWindow.h"
#include "Macintosh/script-window/OMScriptNoteWindowFactory.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMReportFactory.h"
#include "Macintosh/report-sheets/OMReportSheet.h"
#include "Macintosh/palettes/OMNavigatorWindowFactory.h"
#include "Macintosh/palettes/OMSPIWindowFactory.h"
#include "Common/scene-navigator/OBNavigator.h"
#include "Common/scene-navigator/OBNavigatorWindow.h"
#include "Common/scene-navigator/OBSPIWindow.h"
#include "Macintosh/documents/OMSPDocumentSheets.h"
#include "Macintosh/sheets-dialogs/OMSpeechControlDlg.h"
#include "Macintosh/printing/OMSPPrintDialog.h"
#include "Macintosh/app/OMWindowCascade.h"
#include "Macintosh/app/OMReviewChangedMgr.h"
#include "Macintosh/app/OMSplashScreen.h"
#include "Macintosh/app/OMWebLink.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCUtil.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/framework/URegistrar.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <span>

namespace {

constexpr UInt8 kEscapeCharacter = 27;
const char* const kFirstRunKey = "DidFirstRunIndex";
const char* const kOpenFolderKey = "Open Folder";
const char* const kAdviceBrowser = "orvalis";
// The title of a script made to join a collaboration, until the host's title comes.
constexpr std::int32_t kCollabScriptTitle = 222;
// Files of these kinds belong to other tools and are never opened as documents.
constexpr int kDictionaryKinds[] = {13, 14, 15};

bool IsAmong(CommandT command, std::span<const std::int32_t> commands)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

template <class Ref>
Ref ValueOfType(CFTypeRef value, CFTypeID type)
{
    // Core Foundation values know their type at run time. Testing it before the cast makes a
    // property-list entry of an unexpected type read as null, which the callers skip.
    return value && CFGetTypeID(value) == type ? static_cast<Ref>(value) : nullptr;
}

// The kinds of file Open offers: those the program reads, each joining here with its reader, then
// every file.
std::vector<OBFileFilter> OpenableKinds()
{
    return {{OBGetXMLString("kDocumentFilesKind"), {".obx", ".obxt", ".obr", ".obt", ".obs"}},
            {OBGetXMLString("kTextFilesKind"), {".txt"}},
            {OBGetXMLString("kRTFFilesKind"), {".rtf"}},
            {OBGetXMLString("kConverterFilesKind"), {".fcf"}},
            {OBGetXMLString("kAllFilesKind"), {}}};
}

bool IsImportKind(int kind)
{
    return kind == OMImportedDocument::kConverterKind || kind == OMImportedDocument::kRTFKind ||
           kind == OMImportedDocument::kTextKind;
}

// A document of this program, whatever its extension: its data-stream header says so.
bool HasDocumentHeader(OBIDataStream& stream)
{
    return stream.OpenHeader();
}

bool IsDictionaryKind(int kind)
{
    return std::find(std::begin(kDictionaryKinds), std::end(kDictionaryKinds), kind) != std::end(kDictionaryKinds);
}

// Whether the file is a binary document that the probe accepts.
bool IsBinaryOfKind(const OBFile& file, bool (*probe)(OBIDataStream&))
{
    // The file is opened afresh for each probe, so what one probe reads does not move the position
    // for the next. A file that cannot be opened counts as not of the kind.
    OBFileStream fileStream(file, OBFileStreamMode::kRead);
    if (fileStream.GetOpenError() != 0)
        return false;
    OBIDataStream stream(fileStream);
    return probe(stream);
}

bool IsAbsolutePath(const std::string& path)
{
    // PATH_MAX includes the closing zero, hence the strict comparison: with 4096, the longest path
    // accepted has 4095 bytes. A zero inside the path would cut it short in system calls.
    return path.front() == '/' && path.size() < PATH_MAX && path.find('\0') == std::string::npos;
}

// Empty when the event names no file, more than a request may, or a path that is not absolute or
// longer than any the system takes.
std::vector<std::string> AbsolutePathsOf(const AppleEvent& event)
{
    const std::vector<std::string> paths = OBStringUtil::Tokenize(event.directObject.data, "\n");
    // One bad path refuses the whole request: "/a/x.obx" together with "y.obx" gives an empty
    // list, and the callers answer paramErr without opening the first.
    if (paths.size() > OMOmbrelApp::kMostFilesPerRequest || !std::all_of(paths.begin(), paths.end(), IsAbsolutePath))
        return {};
    return paths;
}

} // namespace

// A count and not a flag, so that an opening begun within another does not end the outer one's
// protection. AttemptQuit refuses to quit while it is above zero.
int OMOmbrelApp::sOpeningCount = 0;

// Counts an opening in progress for as long as it lasts, however it ends.
class OMOmbrelApp::StOpening {
public:
    StOpening() { ++sOpeningCount; }
    ~StOpening()
    {
        if (sOpeningCount > 0)
            --sOpeningCount;
    }
    StOpening(const StOpening&) = delete;
    StOpening& operator=(const StOpening&) = delete;
};

bool OMOmbrelAppModalDialogCheck::IsModalUp() const
{
    return LApplication::IsModalWindowUp();
}

OMOmbrelApp::OMOmbrelApp() : mModalCheck(std::make_shared<OMOmbrelAppModalDialogCheck>())
{
    SetStartingUp(true);
    // Layouts name their panes by class, so the classes must be registered before Initialize makes
    // the first window.
    RegisterClasses();
}

OMOmbrelApp::~OMOmbrelApp()
{
    // Its player reads with the speech engine, which goes with the services.
    OMSpeechControlDlg::CloseOpen();
    // An exception that left a destructor would end the program at once. Swallowing it lets the
    // rest of the teardown run.
    try {
        OBApp::Stop();
    } catch (...) {
    }
    mRecentFiles.reset();
    // The shared pointer to the manager is cleared before the object goes, so that nobody can
    // reach it half destroyed; InstallSmartType works in the opposite order.
    OBSmartTypeMgr::Install(nullptr);
    mSmartType.reset();
    OMSpellCheckDialog::Discard();
    OMThesaurusDialog::Discard();
    mSpelling.reset();
    mEventServer.reset();
    // The opener installed at start captures this object and must not outlast it.
    OBDocument::SetFileOpener({});
    OMSPDocumentDialogs::Install(nullptr);
    OBCharacterReportWriter::Install(nullptr);
    OBIndexCardPrinting::Install(nullptr);
    // These factories are made with a bare new in InitializeSteps and found again through
    // Instance. Deleting null does nothing, so this also works after a start that failed before
    // they were made.
    delete OBReportFactory::Instance();
    delete OBAvidXMLExportFactory::Instance();
    delete OBCollabFactory::Instance();
    // Its windows go while the toolbox still runs.
    mFormatAssistant.reset();
    // The flag in OMDocument is static and outlives this object, so it is cleared here in case the
    // start broke off before its end.
    OMDocument::SetStartingUp(false);
    // The timer's function captures this object, so a launch still pending must be withdrawn
    // before the object is gone.
    if (mLaunchTimer != 0)
        Scheduler::Instance().Remove(mLaunchTimer);
}

void OMOmbrelApp::Initialize()
{
    try {
        InitializeSteps();
    } catch (...) {
        // Kept as well as thrown on, so that RethrowStartFailure can raise the very same exception
        // later.
        mStartFailure = std::current_exception();
        throw;
    }
}

void OMOmbrelApp::RethrowStartFailure() const
{
    if (mStartFailure)
        std::rethrow_exception(mStartFailure);
}

void OMOmbrelApp::InitializeSteps()
{
    mDependencyMgr.StartOnce();
    // Here and below, an instance that is already in place is kept, and a new one is made only
    // where there is none.
    if (!OBDisplayMgr::Instance())
        mDisplayMgr = std::make_unique<OMDisplayMgr>();
    OBDisplayMgr::Instance()->StartObserving();
    // A file that document code asks to open takes the same way as the user's own Open, with the
    // same checks and the same report of failures.
    OBDocument::SetFileOpener([this](const OBFileSpec& file) { OpenDocumentSpec(file); });
    if (!OMRecentOpenedMgr::Get())
        mRecentFiles = std::make_unique<OMRecentOpenedMgr>();
    OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
    OBCharacterReportWriter::Install(std::make_unique<OBCharacterReportExportWriter>());
    OBIndexCardPrinting::Install(std::make_unique<OMPrintCardsPrinting>());
    // The new factory is not held by a member: its Instance must lead back to it, and the
    // destructor deletes it from there.
    if (OBReportFactory::Instance() == nullptr)
        new OMReportFactory(*this);
    InstallSmartType();
    InstallSpelling();
    OMOmbrelCommonDialogFactory::AddPrintDialogMaker(&OMSPPrintDialog::MakeFor);
    if (OBAvidXMLExportFactory::Instance() == nullptr)
        new OMAvidXMLExportFactory;
    mFormatAssistant = std::make_unique<OMFormatAssistantFactory>();
    if (OBSaveAsFormatPromptFactory::Instance() == nullptr)
        new OMSaveAsFormatPromptFactory;
    if (OBImportFormatPromptFactory::Instance() == nullptr)
        new OMImportFormatPromptFactory;
    if (OBSaveAsPDFDialogImpFactory::Instance() == nullptr)
        new OMSaveAsPDFDialogImpFactory;
    if (OBScriptNoteWindowFactory::Instance() == nullptr)
        new OMScriptNoteWindowFactory;
    if (OBCollabFactory::Instance() == nullptr)
        new OMCollabFactory;
    if (OBNavigatorWindowFactory::Instance() == nullptr)
        new OMNavigatorWindowFactory;
    if (OBSPIWindowFactory::Instance() == nullptr)
        new OMSPIWindowFactory;
    OBOmbrelApp::Initialize();
    if (OBFindDialog::Instance() == nullptr)
        mFindDialog = std::make_unique<OMFindDialog>();
    AddAttachments();
    // A start without menus is given up here. Initialize stores the exception before passing it
    // on.
    if (GetMenuBar().GetMenus().empty())
        throw OBException("The menus of the program are missing from its installation", -1);
    ShowPalettes();
    // Until this point UpdateStartWindow returns at once, since it tests this pointer first.
    mStartWindow = std::make_unique<OMStartWindow>(*this);
    ProcessCommand(kCmdFirstRun);
    SetStartingUp(false);
    OBOmbrelApp::DidInitialize();
    // Left to the end, so that the first document is made when the services, palettes and start
    // window above are ready.
    ScheduleLaunchEvent();
}

void OMOmbrelApp::ShowPalettes()
{
    OBNavigator::Instance().ShowAtStart();
    OBSPIWindow::Instance();
}

void OMOmbrelApp::StopServices()
{
    OBSPIWindow::DestroyInstance();
    OBNavigator::Instance().DestroyWindow();
    OBOmbrelApp::StopServices();
}

void OMOmbrelApp::WillQuit()
{
    // AttemptQuit calls this before its other tests, so the palette's visibility is saved even
    // when the quit is then refused. Without a navigator window there is nothing to save.
    if (OBNavigatorWindow* navigator = OBNavigator::Instance().GetNavigatorWindow())
        navigator->SaveVisibility();
}

void OMOmbrelApp::InstallSmartType()
{
    auto manager = std::make_unique<OBSmartTypeMgrImp>(OMSmartTypeWindow::Make());
    manager->Initialize();
    // Install is given a bare pointer, while mSmartType keeps the ownership. Moving the unique_ptr
    // afterwards does not change the object's address.
    OBSmartTypeMgr::Install(manager.get());
    mSmartType = std::move(manager);
}

void OMOmbrelApp::InstallSpelling()
{
    if (OBSpellCheckEngineImp::Instance() != nullptr)
        return;
    const std::string resources = OBDirectoryFactory::Get().GetResourcesFolder().GetPath();
    // Folder paths are joined here by plain concatenation, so they must end in a slash:
    // ".local/share/" and "ombrel" give ".local/share/ombrel".
    const std::string userData = OBPosixPath::XdgFolder("XDG_DATA_HOME", ".local/share") + "ombrel";
    // The setup program installs the user's own languages there.
    mSpelling = std::make_unique<OBProxSpellCheckEngine>(
        std::make_unique<OMSpellCheckEngineHost>(),
        OBSpellingDataFolder(resources + "spelling", userData + "/Spelling and Thesaurus"), userData);
}

std::unique_ptr<OBTextToSpeechEngineImp> OMOmbrelApp::MakeSpeechEngineImp()
{
    return std::make_unique<OMTextToSpeechEngineImp>();
}

void OMOmbrelApp::InstallAppleEventHandlers()
{
    try {
        mEventServer = std::make_unique<AppleEventServer>(AppleEventServer::AddressFor(kSignature),
                                                          [this](const AppleEvent& event, AppleEventReply& reply) {
                                                              return HandleAppleEvent(event, reply);
                                                          });
    } catch (const OBException& exception) {
        // Without it only other programs lose their way in; the program itself works.
        std::cerr << exception.GetMessage() << std::endl;
    }
}

void OMOmbrelApp::AddAttachments()
{
    AddAttachment(std::make_unique<OMIdleTimer>());
    // The attachment gets a function and not a list, because documents come and go: the windows
    // are looked up when they are needed.
    AddAttachment(std::make_unique<OMOptionCloseAttachment>(true, [this] { return DocumentWindows(); }));
    AddAttachment(std::make_unique<OMNumLockKeyAttachment>());
    AddAttachment(std::make_unique<OMHelpKeyAttachment>());
    mHelpMenu = std::make_unique<OMHelpMenuAttachment>();
}

void OMOmbrelApp::CompleteMenuBar(std::vector<MenuRef>& menus)
{
    OMHelpMenuAttachment::InstallHelpItems(menus);
}

bool OMOmbrelApp::HasFrontDocument() const
{
    // One open document is enough; whether its window is visible or in front is not looked at.
    return !DocumentsAs<OMDocument>().empty();
}

std::vector<LWindow*> OMOmbrelApp::DocumentWindows() const
{
    std::vector<LWindow*> windows;
    // The windows keep the order of the document list. BringDocumentForward takes the last of them
    // and FrontDocumentWindow searches from the end, so a change of order here would change which
    // window they pick.
    for (OMDocument* document : DocumentsAs<OMDocument>())
        windows.push_back(document->GetOMWindow());
    return windows;
}

// What the first launch would index has no indexer here; the launch is only remembered.
void OMOmbrelApp::FirstRunCommand()
{
    bool done = false;
    OBPreference().GetBool(kFirstRunKey, done);
    if (!done)
        OBPreference().SetBool(kFirstRunKey, true);
}

void OMOmbrelApp::ScheduleLaunchEvent()
{
    // The timer lets Initialize return first: the launch runs from the event loop and not inside
    // the start-up steps.
    mLaunchTimer = Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [this] {
        // Other programs are heard from the next pass on, so the launch comes first, as it must.
        InstallAppleEventHandlers();
        // From here on TellSettingsNotices may show its alerts; before the launch they are held
        // back.
        mLaunched = true;
        // With files to open, StartUp is passed over. If none of them opens, no document window is
        // visible and UpdateStartWindow brings up the start window.
        if (mLaunchFiles.empty())
            StartUp();
        else
            OpenDocuments({mLaunchFiles.begin(), mLaunchFiles.end()});
    });
}

void OMOmbrelApp::IdleTime()
{
    OBApp::Idle();
    // Events wait while a modal dialog is up, since the work they bring, such as opening, printing
    // or quitting, would otherwise run beneath the dialog.
    if (mEventServer && !mModalCheck->IsModalUp())
        mEventServer->HandleNextEvent();
    UpdateStartWindow();
    TellSettingsNotices();
}

// Said between other work, so that a settings file found damaged at start, or one that cannot be written later,
// never stops what the user is doing.
void OMOmbrelApp::TellSettingsNotices()
{
    // Tested before the notices are taken, so that they stay with the preferences until they can
    // be shown.
    if (!mLaunched || mModalCheck->IsModalUp())
        return;
    const std::vector<std::string> notices = OBPreferencesFactory::Get().TakeNotices();
    std::string message;
    // Several notices share one alert, a line for each: the separator goes before every notice but
    // the first.
    for (const std::string& notice : notices)
        message += (message.empty() ? "" : "\r") + notice;
    if (!message.empty())
        OBShowAlert(message, {}, 0, OBDialogTypeCaution);
}

void OMOmbrelApp::StartUp()
{
    // The flag is raised only around this call, so a document made here counts as a start-up
    // document and one the user makes later does not.
    SetStartingUp(true);
    EnsureDocumentUnlessModal();
    SetStartingUp(false);
}

void OMOmbrelApp::SetStartingUp(bool startingUp)
{
    mStartingUp = startingUp;
    // OMDocument has a flag of its own for code that does not see the application; setting both in
    // one place keeps them in step.
    OMDocument::SetStartingUp(startingUp);
}

void OMOmbrelApp::EnsureDocumentUnlessModal()
{
    if (!mModalCheck->IsModalUp())
        EnsureDocument();
}

bool OMOmbrelApp::AttemptQuit(SInt32 saveOption)
{
    WillQuit();
    // A report sheet's loop runs beneath this quit and its document must outlive the loop: the sheet comes to the
    // front for the user to answer first, where a modal dialog alone would leave the quit refused unseen.
    if (OMReportSheet* waiting = OMReportSheet::Waiting()) {
        waiting->GetParentWindow().Select();
        return false;
    }
    if (sOpeningCount > 0 || mModalCheck->IsModalUp())
        return false;
    // The steps go from the silent refusals above to the questions below. The workspace is written
    // before the review, since the review may close documents; a quit cancelled there leaves the
    // program running with the list already saved.
    SaveWorkspace();
    if (!OMReviewChangedMgr(DocumentsAs<OMDocument>()).Review())
        return false;
    return OMApp::AttemptQuit(saveOption);
}

// Taken while every document is still open; a failure to write it must not keep the program from quitting.
void OMOmbrelApp::SaveWorkspace()
{
    try {
        OBWorkspace().Save();
    } catch (const OBException& exception) {
        std::cerr << exception.GetMessage() << std::endl;
    }
}

bool OMOmbrelApp::ReopenWorkspaceList()
{
    return OBWorkspace().Open();
}

std::vector<OBAutoSaveMgr::Document*> OMOmbrelApp::GetAutoSaveDocuments() const
{
    const std::vector<OBDocument*>& open = OBDocument::GetDocumentList();
    // A vector of OBDocument pointers does not convert to one of base-class pointers as a whole,
    // so it is built anew, element by element.
    return {open.begin(), open.end()};
}

void OMOmbrelApp::Resume()
{
    mInForeground = true;
    // The member is empty when another find dialog was already installed at start.
    if (mFindDialog)
        mFindDialog->AppActivated();
}

bool OMOmbrelApp::ObeyCommand(CommandT command, void* parameter)
{
    // Execute tells whether the command was dealt with, so an unanswered one falls through the
    // stages: find commands, the shared command factory, the program's own commands, web links,
    // and last the base class.
    if (OBFindReplaceCommand::IsFindCommand(command) && OBFindReplaceCommand(command).Execute())
        return true;
    if (OBOmbrelCommandFactory::MakeCommand(command).Execute())
        return true;
    if (command == kCmdAbout)
        ShowAboutBox();
    else if (command == kCmdNew)
        NewDocumentCommand();
    else if (command == kCmdNewFromTemplate)
        NewFromTemplateCommand();
    else if (command == kCmdNewText)
        NewTextDocument();
    else if (command == kCmdOpen)
        ChooseDocument();
    else if (command == kCmdFirstRun)
        FirstRunCommand();
    else if (command == kCmdAdviceBrowser)
        LaunchAdviceBrowser();
    else if (command == kCmdHelp || command == kCmdUserGuide)
        OBHelpCommand().Execute();
    else if (command == kCmdTechSupport)
        OMTechSupportInfoWindow::Open();
    else if (command == kCmdPreferences)
        ShowPreferencesDialog();
    else if (command == kCmdJoinCollaboration)
        JoinCollaboration();
    else if (command == kCmdSpelling)
        OMShowSpellCheckDialog(true);
    else if (command == kCmdThesaurus)
        OMThesaurusDialog::Command();
    else if (command == kCmdCharacterNames)
        OMCharacterNamesDialog::Open();
    else if (!WebLinkFor(command).empty())
        OpenWebLink(command);
    else if (command != kCmdInert && !IsAmong(command, kCmdsAlwaysDisabled))
        return OMApp::ObeyCommand(command, parameter);
    // Inert and always-disabled commands end here too: they count as obeyed, do nothing, and are
    // not passed to the base class.
    return true;
}

void OMOmbrelApp::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    // The caller's output parameters are handed to the target, so a command that answers
    // UpdateStatus fills them in and the method can return at once.
    OBCommandUIObject target(std::make_unique<OMCommandUIObject>(-1, enabled, usesMark, mark, name));
    // The order follows ObeyCommand, so that the command object asked for the status is the one
    // that would carry out the command. A command added to one method needs its counterpart in the
    // other.
    if (OBFindReplaceCommand::IsFindCommand(command) && OBFindReplaceCommand(command).UpdateStatus(target))
        return;
    if (OBOmbrelCommandFactory::MakeCommand(command).UpdateStatus(target))
        return;
    // Tested before the lists of enabled commands, so a command that stood in both would stay
    // disabled. Using a mark of noMark takes away a check mark the item may still show.
    if (IsAmong(command, kCmdsAlwaysDisabled)) {
        enabled = false;
        usesMark = true;
        mark = noMark;
    } else if (IsAmong(command, kCmdsEnabledForOthers) || command == kCmdAbout || command == kCmdNew || command == kCmdOpen ||
               command == kCmdNewFromTemplate || command == kCmdNewText || command == kCmdUserGuide ||
               command == kCmdAdviceBrowser || command == kCmdTechSupport || command == kCmdCharacterNames ||
               command == kCmdPreferences ||
               !WebLinkFor(command).empty()) {
        enabled = true;
    } else if (command == kCmdSpelling) {
        enabled = OBSpellCheckEngineImp::Instance() != nullptr;
    } else if (command == kCmdThesaurus) {
        // The engine may be absent, so it is tested before it is asked about the thesaurus.
        enabled = OBSpellCheckEngineImp::Instance() != nullptr && OBSpellCheckEngineImp::Instance()->IsThesaurusAvailable();
    } else if (command == kCmdCollaboration || command == kCmdJoinCollaboration) {
        enabled = OBCollabFactory::IsEditingAllowed();
    } else if (command != kCmdInert) {
        // An inert command does not get here, which leaves its status as the caller set it.
        OMApp::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
}

bool OMOmbrelApp::HandleKeyPress(const EventRecord& keyEvent)
{
    // Shift-Escape switches the Num Lock preference and is used up here, so no text pane receives
    // it. The mask is needed because the message carries the key code above the character code.
    if ((keyEvent.modifiers & shiftKey) && (keyEvent.message & charCodeMask) == kEscapeCharacter) {
        OBAppPrefs& prefs = OBAppPrefs::Instance();
        prefs.SetNumLock(!prefs.GetNumLock());
        return true;
    }
    return OMApp::HandleKeyPress(keyEvent);
}

std::vector<std::string> OMOmbrelApp::GetDocumentExtensions() const
{
    std::vector<std::string> extensions;
    const auto types = ValueOfType<CFArrayRef>(OMCBundle().GetInfoValue(CFSTR("CFBundleDocumentTypes")), CFArrayGetTypeID());
    // The null tests inside both loop conditions make a missing or mistyped list count as empty,
    // so an incomplete bundle description yields fewer extensions and no failure.
    for (CFIndex i = 0; types && i < CFArrayGetCount(types); ++i) {
        const auto type = ValueOfType<CFDictionaryRef>(CFArrayGetValueAtIndex(types, i), CFDictionaryGetTypeID());
        const auto listed = type ? ValueOfType<CFArrayRef>(CFDictionaryGetValue(type, CFSTR("CFBundleTypeExtensions")),
                                                           CFArrayGetTypeID())
                                 : nullptr;
        for (CFIndex j = 0; listed && j < CFArrayGetCount(listed); ++j) {
            // The bundle lists extensions without their dot, and callers get them with it: "obx"
            // becomes ".obx".
            if (const auto text = ValueOfType<CFStringRef>(CFArrayGetValueAtIndex(listed, j), CFStringGetTypeID()))
                extensions.push_back("." + OMCUtil::ToStdString(text));
        }
    }
    return extensions;
}

void OMOmbrelApp::ChooseDocument()
{
    std::string folder;
    OBPreference().GetString(kOpenFolderKey, folder);
    std::error_code error;
    // A folder that has gone leaves the chooser in the user's documents folder.
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        folder.clear();
    OMNavFileChooser chooser;
    // Cancelling returns before the folder is stored, so the remembered folder stays as it was.
    if (!chooser.ChooseFilesOfKinds(OpenableKinds(), folder, true))
        return;
    // Stored before the files are opened, so the folder is remembered even if none of them can be
    // read.
    OBPreference().SetString(kOpenFolderKey, chooser.GetChosenFile().GetDirectory().GetPath());
    OpenDocuments(chooser.GetSelection());
}

void OMOmbrelApp::NewDocumentCommand()
{
    const OBFileSpec& stationery = OBAppPrefs::Instance().mDefaultStationery;
    // A default template that has since been removed is passed over silently, and the user gets a
    // plain new script instead.
    if (stationery.Exists() && stationery.GetDirectory().Exists())
        MakeNewScript(stationery);
    else
        NewScriptDocument();
}

void OMOmbrelApp::NewFromTemplateCommand()
{
    // Run has already stored the chosen template as the default, so later uses of New start from
    // it too. An empty path means the dialog was cancelled.
    const OBFileSpec chosen = OMNewDocDialog(this).Run();
    if (!chosen.GetPath().empty())
        MakeNewScript(chosen);
}

void OMOmbrelApp::OpenDocumentSpec(const OBFileSpec& file)
{
    OpenDocuments({file});
}

void OMOmbrelApp::OpenDocuments(const std::vector<OBFileSpec>& files)
{
    // Failures are collected and told together at the end: of three files with the second damaged,
    // the first and third still open and one report names the second.
    std::vector<OBOpenFailure> failures;
    for (const OBFileSpec& file : files) {
        std::optional<std::string> reason;
        // OpenDocument returns a reason for refusals it expects, and an OBException is turned into
        // the same form, so neither keeps the next file from being tried. Exceptions of other
        // types leave the loop.
        try {
            reason = OpenDocument(file);
        } catch (const OBException& exception) {
            reason = exception.GetMessage();
        }
        // A file that is not there is told by its path, which says where it was looked for.
        if (reason)
            failures.push_back({file.Exists() ? file.GetName() : file.GetPath(), *reason});
    }
    OBShowOpenFailures(failures);
}

std::optional<std::string> OMOmbrelApp::OpenDocument(const OBFileSpec& file)
{
    if (!file.Exists()) {
        // A file that is gone is also dropped from the recent files, so it is not offered there
        // again.
        if (OMRecentOpenedMgr* recent = OMRecentOpenedMgr::Get())
            recent->RemoveFile(file.GetPath());
        return OBOmbrelString(77);
    }
    // Checked without waiting: a pipe would hold the program until someone wrote into it.
    if (const std::int32_t refused = OBPosixPath::CheckReadableFile(file.GetPath()); refused != 0)
        return OBCannotOpenReason(refused);
    if (OMDocument* open = DocumentOf(file)) {
        // A second document of one file would be a read-only copy the user did not ask for.
        if (LWindow* window = open->GetOMWindow())
            window->Select();
        // No reason means success, so bringing the existing window forward is not reported as a
        // failure.
        return std::nullopt;
    }
    // Both guards last until the method returns. While a reader or one of its prompts is at work,
    // AttemptQuit sees the count and refuses, so the application does not go away beneath an
    // unfinished opening.
    const StOpening opening;
    // The parse that tells a script's kind is the one its document reads.
    const OBXMLDocument::StKeepParsedFile keepParse;
    const OBFile document(file);
    const int kind = document.GetKind();
    if (IsDictionaryKind(kind))
        return OBOmbrelString(329);
    if (!OpenByKind(document, kind))
        return WhyNotOpened(file);
    return std::nullopt;
}

std::string OMOmbrelApp::WhyNotOpened(const OBFileSpec& file)
{
    // Asked only after no reader wanted the file. Without a parse problem there is nothing
    // particular to tell, and the general message has to do.
    const std::optional<OBXMLParseProblem> damage = OBXMLDocument::DamageOf(file);
    if (!damage)
        return OBOmbrelString(142);
    const std::string why = OBMacRoman::FromUTF8(damage->message).text + ".";
    // A file beyond the parser's bounds is told as one that cannot be opened, not as a damaged
    // one, and without a line number.
    if (damage->beyondBounds)
        return "This file cannot be opened: " + why;
    const std::string where = damage->line > 0 ? " (line " + std::to_string(damage->line) + ")" : std::string();
    return "This file is damaged" + where + ": " + why;
}

bool OMOmbrelApp::OpenByKind(const OBFile& file, int kind)
{
    // A ".txt" that is really a document of this program opens as one, unasked.
    // A file that fails to read has shown its alert and closed its document.
    const OBFileSpec spec(file.GetPath());
    OMDocument* opened = nullptr;
    // The order of the tests decides. Import kinds come first, but a text file with a document
    // header falls through to the later tests, which look at its content. Scripts and text files
    // known to OBXMLDocument come next, then the binary probes, rich text before older scripts.
    // False means that no test matched, not that reading failed.
    if (IsImportKind(kind) && (kind != OMImportedDocument::kTextKind || !IsBinaryOfKind(file, &HasDocumentHeader)))
        opened = OMImportedDocument(*this).Open(file, kind);
    else if (OBXMLDocument::IsScriptFile(spec))
        opened = OMSPDocument::Make(this, spec);
    else if (OBXMLDocument::IsTextFile(spec) || IsBinaryOfKind(file, &OBRTDocument::IsRichTextFile))
        opened = OMRTDocument::Make(this, spec);
    else if (IsBinaryOfKind(file, &OBSPDocument::IsReadableFile))
        opened = OpenOlderFormatScript(spec);
    else
        return false;
    // A reader that failed leaves null here: there is no window to place, yet the answer is still
    // true, so OpenDocument does not report the file a second time.
    if (LWindow* window = opened ? opened->GetOMWindow() : nullptr)
        OMStepOffCoveredWindows(*window, DocumentWindows());
    return true;
}

OMDocument* OMOmbrelApp::OpenOlderFormatScript(const OBFileSpec& file)
{
    OMSPDocument* opened = OMSPDocument::Make(this, file);
    // The notice about the older format follows a successful opening; a file that could not be
    // read gets no such notice.
    if (opened != nullptr)
        OBShowImportPrompt(OBOBRFormat().GetDescription(), file.GetName());
    return opened;
}

void OMOmbrelApp::NewTextDocument()
{
    OMRTDocument::Make(this, {});
}

void OMOmbrelApp::OpenDocumentFile(const OBFile& file)
{
    OpenDocumentSpec(OBFileSpec(file.GetPath()));
}

AppleEventWork OMOmbrelApp::HandleAppleEvent(const AppleEvent& event, AppleEventReply& reply)
{
    if (event.eventClass != kCoreEventClass)
        return CustomAppleEventHandler(event, reply);
    // Set before the switch, so the cases that only return a function count as accepted. The
    // result tells whether the request was taken, not how the work went: the function runs after
    // this method has returned.
    reply.result = noErr;
    switch (event.eventID) {
    case kAEOpenApplication:
        return [this] { StartUp(); };
    case kAEReopenApplication:
        return [this] { Reopen(); };
    case kAEOpenDocuments:
        return OpenDocumentsEvent(event, reply);
    case kAEPrintDocuments:
        return PrintDocumentsEvent(event, reply);
    case kAEQuitApplication:
        return [this] { DoQuit(kAEAsk); };
    default:
        reply.result = errAEEventNotHandled;
        return {};
    }
}

AppleEventWork OMOmbrelApp::OpenDocumentsEvent(const AppleEvent& event, AppleEventReply& reply)
{
    const std::vector<std::string> paths = AbsolutePathsOf(event);
    if (paths.empty()) {
        reply.result = paramErr;
        return {};
    }
    // The paths are captured by copy, because the local list is gone by the time the function
    // runs.
    return [this, paths] {
        OpenDocuments({paths.begin(), paths.end()});
        BringDocumentForward();
    };
}

AppleEventWork OMOmbrelApp::PrintDocumentsEvent(const AppleEvent& event, AppleEventReply& reply)
{
    const std::vector<std::string> paths = AbsolutePathsOf(event);
    if (paths.empty()) {
        reply.result = paramErr;
        return {};
    }
    return [this, paths] {
        for (const std::string& path : paths)
            PrintDocument(OBFileSpec(path));
    };
}

void OMOmbrelApp::PrintDocument(const OBFileSpec& file)
{
    // Remembered before opening, so that only a document opened for the printing is closed
    // afterwards, while one the user already had open stays.
    const bool wasOpen = DocumentOf(file) != nullptr;
    if (!wasOpen)
        OpenDocuments({file});
    // OpenDocuments returns nothing and tells failures itself, so the document is looked up again;
    // null means the file did not open and there is nothing to print.
    OMDocument* document = DocumentOf(file);
    if (!document)
        return;
    document->ObeyCommand(kCmdPrint, nullptr);
    if (!wasOpen)
        document->AttemptClose();
}

OMDocument* OMOmbrelApp::DocumentOf(const OBFileSpec& file) const
{
    // However the path is spelt, through links or "..", the file is the same when its device and inode are.
    const std::optional<OBFileIdentity> wanted = OBFileIdentity::OfPath(file.GetPath());
    for (OMDocument* document : DocumentsAs<OMDocument>()) {
        const std::string own = document->GetFileSpec().GetPath();
        // The same spelling is enough by itself, even when the file has gone from the disk since
        // and has no identity left to compare.
        if (own == file.GetPath())
            return document;
        // A document not yet saved has no path and so no identity, and is passed over.
        const std::optional<OBFileIdentity> theirs = own.empty() ? std::nullopt : OBFileIdentity::OfPath(own);
        if (wanted && theirs && theirs->IsSameFile(*wanted))
            return document;
    }
    return nullptr;
}

void OMOmbrelApp::Reopen()
{
    const std::vector<LWindow*> windows = DocumentWindows();
    // Only a single, collapsed document window is expanded again. With no document, with several,
    // or with one that is not collapsed, a new document is made.
    if (windows.size() == 1 && IsWindowCollapsed(windows.front()->GetMacWindow()))
        CollapseWindow(windows.front()->GetMacWindow(), false);
    else
        NewDocumentCommand();
    BringDocumentForward();
}

void OMOmbrelApp::UpdateMenus()
{
    OMApp::UpdateMenus();
    OMDocumentWindow::UpdateAllToolbars();
}

void OMOmbrelApp::BringDocumentForward()
{
    const std::vector<LWindow*> windows = DocumentWindows();
    if (!windows.empty())
        SelectWindow(windows.back()->GetMacWindow());
}

AppleEventWork OMOmbrelApp::CustomAppleEventHandler(const AppleEvent& event, AppleEventReply& reply)
{
    // Text events are offered first and need no open document here; the program's own events below
    // do.
    if (OMTextEventHandlers::Handles(event, kSignature))
        return OMTextEventHandlers::Handle(event, reply);
    // The answer unless a case below changes it: it holds for a foreign event class, for an
    // unknown event ID, and when no document is open.
    reply.result = errAEEventNotHandled;
    if (event.eventClass != kSignature || !HasFrontDocument())
        return {};
    if (event.eventID == FourCC("CNTP")) {
        reply.result = noErr;
        // The two bytes are the 16-bit number 1, high byte first. The length is given because the
        // text begins with a zero byte, which would otherwise end it before it starts.
        reply.directObject = {typeSInt16, std::string("\0\1", 2)};
        return {};
    }
    if (event.eventID == FourCC("NDOC")) {
        reply.result = noErr;
        return [this] { ObeyCommand(kCmdNew, nullptr); };
    }
    return {};
}

void OMOmbrelApp::ShowAboutBox()
{
    OMSplashScreen splash(this);
    if (splash.IsMade())
        splash.ShowUntilDismissed();
}

void OMOmbrelApp::LaunchAdviceBrowser()
{
    // The folder path and the program's name are joined without a separator, so the path has to
    // end in a slash.
    const std::string program = OBDirectoryFactory::Get().GetExecutableFolder().GetPath() + kAdviceBrowser;
    if (!OBApplicationLauncher::Get().LaunchProgram(program))
        ShowError(OBGetResString({"Additional Strings", 432}));
}

void OMOmbrelApp::RegisterClasses()
{
    RegisterDialogClasses();
    // Ties the class ID found in a layout to the function that makes the pane from the layout's
    // data; without it a layout holding this text pane could not be built.
    URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
    OMSinglePanelWindow::RegisterClasses();
    OMSPWindow::RegisterClasses();
    OMSmartTypeWindow::RegisterClasses();
    OMScriptNoteWindow::RegisterClasses();
}

void OMOmbrelApp::ShowError(const std::string& message)
{
    OBShowAlert(message, {}, 0, OBDialogTypeStop);
}

void OMOmbrelApp::CatchException(const OBException& exception)
{
    ShowError("Exception caught in Ombrel.\r Error Code: " + std::to_string(exception.GetCode()) + "\r" +
             exception.GetMessage() + "\r" +
             "Please record this error message, what you were doing at the time, and contact Technical Support");
}

void OMOmbrelApp::NewScriptDocument()
{
    MakeNewScript({});
}

void OMOmbrelApp::MakeNewScript(const OBFileSpec& stationery)
{
    // Read before Make, because afterwards the new window could itself be the front one.
    const LWindow* front = FrontDocumentWindow();
    OMSPDocument* document = OMSPDocument::Make(this, stationery, OMDocument::OpenAs::NewDocument);
    // The untouched start-up document gives its place to the new one rather than a step of the cascade.
    const std::vector<LWindow*> windows = DocumentWindows();
    // Make may have closed the start-up document and its window with it, so the earlier pointer is
    // first compared with the windows still open and used only if it is among them.
    if (document && std::find(windows.begin(), windows.end(), front) != windows.end())
        OMPlaceAfter(*document->GetOMWindow(), *front);
}

void OMOmbrelApp::JoinCollaboration()
{
    // The writer's window stays until the join succeeds: a join refused or cancelled leaves it as it was.
    OMSPDocument* document = OMSPDocument::Make(this, {}, OMDocument::OpenAs::Beside);
    // Both the document and its script window are needed to join; without them the method ends and
    // asks nothing.
    OMSPWindow* window = document ? document->GetSPWindow() : nullptr;
    if (!window)
        return;
    document->SetUniqueTitle(OBStringResource(kCollabScriptTitle).GetString());
    window->SetSplitViewState(OBSplitViewState());
    // Opened beside the others, the new script takes the start-up document's place only now that
    // the join has succeeded. Otherwise the script made for the join is closed again.
    if (window->ChangeCollaborationControl(false))
        document->TakePlaceOfStartUpDocument();
    else
        document->DoClose();
}

LWindow* OMOmbrelApp::FrontDocumentWindow() const
{
    const std::vector<LWindow*> windows = DocumentWindows();
    // The last visible window in the order of the document list, which is not looked up in the
    // window list on screen. Hidden windows are skipped, and null means that no document can be
    // seen.
    const auto shown = std::find_if(windows.rbegin(), windows.rend(), [](const LWindow* window) { return window->IsVisible(); });
    return shown == windows.rend() ? nullptr : *shown;
}

void OMOmbrelApp::UpdateStartWindow()
{
    // While the program quits its documents close, and without this test the start window would
    // appear as soon as the last one had gone.
    if (!mStartWindow || IsQuitting())
        return;
    const bool documentShown = FrontDocumentWindow() != nullptr;
    // Acts only when the state has changed. IdleTime calls this again and again, and selecting the
    // start window at each call would keep pulling it to the front.
    if (documentShown && mStartWindow->IsVisible()) {
        mStartWindow->Hide();
    } else if (!documentShown && !mStartWindow->IsVisible()) {
        mStartWindow->Show();
        mStartWindow->Select();
    }
}
