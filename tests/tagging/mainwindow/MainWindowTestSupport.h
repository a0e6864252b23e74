// A fresh tagging application for each test, with its preferences in a private folder, scripted answers to
// its questions and a main window whose save succeeds or fails as the test says, made on first use as the
// program makes it.
#pragma once

#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include "platform/toolbox/RunLoop.h"
#include "platform/rbframework/FolderItem.h"
#include "platform/rbframework/Listbox.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"

#include <memory>
#include <string>

class ScriptedSaveWindow : public MainWindow {
public:
    bool SaveOBXDocument() override
    {
        ++saves;
        if (savesToDisk)
            return MainWindow::SaveOBXDocument();
        if (saveSucceeds)
            App::Current().Doc().SetDirty(false);
        return saveSucceeds;
    }

    bool saveSucceeds = true;
    // The window's own save, still counted.
    bool savesToDisk = false;
    int saves = 0;
};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        folder.Write("Info.json", R"({"LongVersion": "1.0"})");
        app.SetMainWindow([this]() -> MainWindowCommands& {
            if (!window) {
                window = std::make_unique<ScriptedSaveWindow>();
                window->Show();
            }
            return *window;
        });
        app.AutoQuit = false;
    }
    ~MainWindowTest() override
    {
        app.AutoQuit = false;
        window.reset();
    }

    // The program's start-up: the application's, then the window's.
    ScriptedSaveWindow& Start()
    {
        app.Event_Open();
        app.AutoQuit = false;
        RunLoop::Instance().RunUntilIdle();
        return *window;
    }
    template <typename T>
    T& Named(std::string_view name) const
    {
        T* control = window->Find<T>(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    TemporaryFolder folder;
    ScriptedResponder user;
    App app{FolderItem(folder.Path() + "Info.json"), FolderItem(folder.Path())};
    std::unique_ptr<ScriptedSaveWindow> window;
};
