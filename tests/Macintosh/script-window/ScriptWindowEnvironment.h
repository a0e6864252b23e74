// Tests of a script's window as the program makes it: the engine started as at start-up, the user just active,
// settings in memory and the window's classes registered. A test registers its own pane classes, then makes its
// document.
#pragma once

#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/MemoryPrefs.h"

class ScriptWindowEnvironment : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        Scheduler::Instance().NoteUserActivity();
        InstallMemoryPrefs();
        RegisterDialogClasses();
        OMSPWindow::RegisterClasses();
    }
    // After the test has closed its documents.
    void TearDown() override
    {
        RunLoop::Instance().RunUntilIdle();
        RemoveMemoryPrefs();
        MacEngineFixture::TearDown();
    }
};
