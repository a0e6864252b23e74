// A fresh tagging application for each test: its preferences and information file in a private folder, a
// main window that records what the shell asks of it, and scripted answers to every question.
#pragma once

#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include "platform/rbframework/FolderItem.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"
#include "tagging/shell/MainWindowCommands.h"

#include <functional>
#include <string>
#include <vector>

// Carries out the File commands as the main window does, as far as the menu state goes.
class FakeMainWindow : public MainWindowCommands {
public:
    explicit FakeMainWindow(App& app) : mApp(app) {}

    void OpenOBXDocument() override { calls.push_back("OpenOBXDocument"); }
    void OpenDroppedFile(const FolderItem& item) override
    {
        // The call is recorded first and the hook runs next, so onOpen still sees the old document
        // and menu state.
        calls.push_back("OpenDroppedFile " + item.Path());
        if (onOpen)
            onOpen();
        mApp.SetDoc(std::make_unique<Document>());
        mApp.GetMenu().SetTag({"FileImportTagFile", "FileSaveAs"}, Menu::kEnable);
        mApp.GetMenu().SetTag({"FileOpenOBX"}, Menu::kDisable);
        EnableMenus(false);
    }
    bool SaveOBXDocument() override
    {
        calls.push_back("SaveOBXDocument");
        if (onSave)
            onSave();
        // A failed save leaves the document modified, and the caller learns of it from the result.
        if (saveSucceeds)
            mApp.Doc().SetDirty(false);
        return saveSucceeds;
    }
    bool SaveOBXDocumentAs() override { return true; }
    bool CloseFile() override
    {
        calls.push_back("CloseFile");
        // Undoes the menu state set by opening. The new document is then marked clean, so that
        // closing leaves nothing to ask about.
        mApp.GetMenu().SetTag({"FileImportTagFile", "FileClose", "FileSaveAs"}, Menu::kDisable);
        mApp.GetMenu().SetTag({"FileOpenOBX"}, Menu::kEnable);
        EnableMenus(true);
        mApp.SetDoc(std::make_unique<Document>());
        mApp.Doc().SetDirty(false);
        return true;
    }
    void ImportTagFile() override { calls.push_back("ImportTagFile"); }
    void ExportToZAZ(Document& /*document*/) override { calls.push_back("ExportToZAZ"); }
    void PreferencesTrigger() override { calls.push_back("PreferencesTrigger"); }
    void DocumentDirtyDidChange(bool /*dirty*/) override {}
    int WindowLeft() const override { return left; }
    int WindowTop() const override { return top; }

    // Holds the calls in order, under the method's name. OpenDroppedFile adds a space and the
    // path, while SaveOBXDocumentAs and DocumentDirtyDidChange leave no entry.
    std::vector<std::string> calls;
    bool saveSucceeds = true;
    int left = 140;
    int top = 90;
    // The hooks run in the middle of a save or an opening, so a test can look at the application's
    // state at that moment. An empty one is skipped.
    std::function<void()> onSave;
    std::function<void()> onOpen;

private:
    // True means that no document is open, so it disables the items and false enables them.
    void EnableMenus(bool noDocument)
    {
        mApp.GetMenu().SetTag({"FileClose", "FileExportToZAZ", "PrintSceneReport", "PrintElementReport"},
                              noDocument ? Menu::kDisable : Menu::kEnable);
    }

    App& mApp;
};

// The order of the members matters: the application is built from the folder's path, and the main
// window keeps a reference to the application. They are destroyed in reverse, so neither outlives
// what it uses.
class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        // The application already exists when this file is written, so its version text has to be
        // read later than its constructor.
        folder.Write("Info.json", R"({"LongVersion": "2.5 Build 7"})");
        // The window is handed over as a function because it is reached through this object when
        // the shell asks for it.
        app.SetMainWindow([this]() -> MainWindowCommands& { return mainWindow; });
    }

    FolderItem PreferencesFile() const { return app.PreferencesFile(); }

    TemporaryFolder folder;
    ScriptedResponder user;
    App app{FolderItem(folder.Path() + "Info.json"), FolderItem(folder.Path())};
    FakeMainWindow mainWindow{app};
};
