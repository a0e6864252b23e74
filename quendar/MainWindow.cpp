/*
 * Carries out the File commands on the application's document and keeps menus, title and autosave
 * timer in step with it. The state lives in App: OBXFile is set only while a script is open, and
 * both the title and the save commands go by it. Opening a script first closes the one before
 * through CloseFile, which may be refused. ExitProgram carries the user's agreement to lose or
 * leave a changed script from the confirm window back to the callers here.
 */
#include "quendar/MainWindow.h"

#include "platform/rbframework/FileDialog.h"
#include "tagging/files/FileTypes.h"
#include "tagging/files/OBXFileIO.h"
#include "tagging/files/ScheduleExporter.h"
#include "tagging/files/TagFileIO.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"
#include "tagging/shell/ConfirmExitWindow.h"

#include <memory>

MainWindow::MainWindow()
{
    App& app = App::Current();
    SetMenuBar(&app.GetMenu());
    SetMinimumSize(app.MainWindowMinWidth, app.MainWindowMinHeight);
    SetWidth(app.Prefs().MainWindowWidth);
    SetHeight(app.Prefs().MainWindowHeight);
    // A saved position of 0 or less is passed over, so the window keeps the place it has; left and
    // top are judged apart.
    if (app.Prefs().MainWindowLeft > 0)
        SetLeft(app.Prefs().MainWindowLeft);
    if (app.Prefs().MainWindowTop > 0)
        SetTop(app.Prefs().MainWindowTop);
    ShowTitle();
}

MainWindow& MainWindow::Shared()
{
    auto& window = Window::Instance<MainWindow>();
    window.Show();
    return window;
}

void MainWindow::Open()
{
    App& app = App::Current();
    if (app.ExitProgram)
        return;
    // Gives the application an empty document, so that commands which ask for Doc() find one
    // before a script is opened.
    app.SetDoc(std::make_unique<Document>());
    app.OBXFile.reset();
    EnableMenus(true);
}

// Returns true to keep the window open. A clean document sets ExitProgram itself and so gives
// false; for a changed one the answer depends on what the confirm window left in ExitProgram. When
// the whole application is quitting nothing is asked here.
bool MainWindow::CancelClose(bool appQuitting)
{
    App& app = App::Current();
    if (appQuitting)
        return false;
    if (!app.ExitProgram) {
        if (app.Doc().FileDirty())
            ConfirmExitWindow::ShowModal(false);
        else
            app.ExitProgram = true;
    }
    return !app.ExitProgram;
}

void MainWindow::Closed()
{
    App& app = App::Current();
    if (app.AutoQuit)
        app.Quit();
}

void MainWindow::OpenOBXDocument()
{
    FileDialog dialog(FileDialog::Purpose::Open);
    dialog.mTitle = "Open";
    dialog.mFilters = {FileTypes::OmbrelDocumentObx()};
    if (const auto chosen = dialog.ShowModal()) {
        OpenDroppedFile(*chosen);
        // Runs after the attempt whether or not a script was opened, and sets the timer from the
        // preferences.
        PreferencesTrigger();
    }
}

void MainWindow::OpenDroppedFile(const FolderItem& item)
{
    App& app = App::Current();
    // Refusing to close the open script stops the opening before the new file is touched.
    if (app.OBXFile && !CloseFile())
        return;
    // The script is read into a document and a reader of its own, and the application gets them
    // only after success. By then the script before has been closed, so after a failed reading the
    // empty document from CloseFile stays.
    auto document = std::make_unique<Document>();
    auto reader = std::make_unique<OBXFileIO>(app.Progress(), OBXFileIO::InstalledStationery());
    if (!reader->LoadXML(item, *document))
        return;
    app.OBXFile = std::move(reader);
    app.SetDoc(std::move(document));
    app.GetMenu().SetTag({"FileImportTagFile", "FileSaveAs"}, Menu::kEnable);
    app.GetMenu().SetTag({"FileOpenOBX"}, Menu::kDisable);
    EnableMenus(false);
    ShowTitle();
}

bool MainWindow::SaveOBXDocument()
{
    App& app = App::Current();
    // With no script open there is nothing to save and the answer is true, whereas
    // SaveOBXDocumentAs answers false.
    return !app.OBXFile || app.OBXFile->SaveXML(app.Doc());
}

bool MainWindow::SaveOBXDocumentAs()
{
    App& app = App::Current();
    if (!app.OBXFile)
        return false;
    FileDialog dialog(FileDialog::Purpose::Save);
    dialog.mSuggestedFileName = app.Doc().FileName;
    dialog.mFilters = {FileTypes::OmbrelDocumentObx()};
    const auto chosen = dialog.ShowModal();
    // A cancelled dialog and a failed save both end here with the title unchanged.
    if (!chosen || !app.OBXFile->SaveXMLAs(*chosen, app.Doc()))
        return false;
    ShowTitle();
    return true;
}

// Returns false only when a changed script is kept open. Otherwise the menus go back to their
// state without a script, and the reader and document are replaced.
bool MainWindow::CloseFile()
{
    App& app = App::Current();
    if (app.Doc().FileDirty()) {
        ConfirmExitWindow::ShowModal(true);
        if (!app.ExitProgram)
            return false;
    }
    app.GetMenu().SetTag({"FileImportTagFile", "FileClose", "FileSaveAs"}, Menu::kDisable);
    app.GetMenu().SetTag({"FileOpenOBX"}, Menu::kEnable);
    EnableMenus(true);
    app.OBXFile.reset();
    app.SetDoc(std::make_unique<Document>());
    app.Doc().SetDirty(false);
    // The agreement covered this script only: quitting later asks again about the next one.
    app.ExitProgram = false;
    // Comes after OBXFile is reset, as ShowTitle then falls back to "Quendar".
    ShowTitle();
    return true;
}

void MainWindow::ImportTagFile()
{
    App& app = App::Current();
    FileDialog dialog(FileDialog::Purpose::Open);
    dialog.mFilters = {FileTypes::QuendarDocument()};
    if (const auto chosen = dialog.ShowModal()) {
        // The importer stays in the application after the import, until the next one replaces it.
        app.TagFile = std::make_unique<TagFileIO>(app.Progress(), app.TagFileType);
        app.TagFile->Import(*chosen, app.Doc());
    }
}

void MainWindow::ExportToZAZ(Document& document)
{
    App& app = App::Current();
    // The exporter is held by the application only while Export runs.
    app.SE = std::make_unique<ScheduleExporter>();
    app.SE->Export(document);
    app.SE.reset();
}

// Autosave other than 1 turns the timer off; Autosave 1 with AutosaveType 1 makes it repeat at the
// set interval. With any other type neither branch runs and the timer stays as it was.
void MainWindow::PreferencesTrigger()
{
    App& app = App::Current();
    const PreferenceClass& prefs = app.Prefs();
    if (prefs.Autosave != 1) {
        app.AutosaveTimer().SetMode(Timer::Mode::Off);
    } else if (prefs.AutosaveType == 1) {
        app.AutosaveTimer().SetPeriod(prefs.AutosaveInterval);
        app.AutosaveTimer().SetMode(Timer::Mode::Multiple);
    }
}

void MainWindow::EnableMenus(bool noDocument)
{
    Menu& menu = App::Current().GetMenu();
    // The flag is true when no document is open. Open, import and save-as are not set here:
    // OpenDroppedFile and CloseFile switch them.
    menu.SetTag({"FileClose", "FileExportToZAZ", "PrintSceneReport", "PrintElementReport"},
                noDocument ? Menu::kDisable : Menu::kEnable);
    menu.SetTag({"FileQuit", "PreferenceMenu"}, Menu::kEnable);
}

void MainWindow::ShowTitle()
{
    const App& app = App::Current();
    SetTitle(app.OBXFile ? app.Doc().FileName : std::string("Quendar"));
}
