// A new script in its window, with the program's dialogs and sheets, for the windows a script opens.
#pragma once

#include "Common/script-document/OBSPDocument.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMSPDocumentSheets.h"
#include "Macintosh/documents/OMSaveAsFormatPromptFactory.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/framework/URegistrar.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>

// SetUp installs what a script window needs and makes the script last; TearDown closes the
// documents first and only then takes the sheets and preferences away. The program object is a
// member, so it exists before SetUp and outlives TearDown. Tests reach the script through Script()
// and feed it commands and keys with the static helpers.
class ScriptDocumentFixture : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        InstallMemoryPrefs();
        // The factory is held by its own Instance(), not by the fixture, and TearDown leaves it in
        // place. A later test in the same process finds it and makes no second one.
        if (OBSaveAsFormatPromptFactory::Instance() == nullptr)
            new OMSaveAsFormatPromptFactory;
        URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
        RegisterDialogClasses();
        OMSPWindow::RegisterClasses();
        OMSinglePanelWindow::RegisterClasses();
        OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
        mDocument = OMSPDocument::Make(&mApp, {});
    }
    void TearDown() override
    {
        for (OBDocument* document : OBDocument::GetDocumentList())
            document->Close();
        // Work the closes left in the queue runs while the sheets and preferences are still
        // installed.
        RunLoop::Instance().RunUntilIdle();
        OMSPDocumentDialogs::Install(nullptr);
        RemoveMemoryPrefs();
        MacEngineFixture::TearDown();
    }

    OBSPDocument& Script() const { return *mDocument->GetSPDocument(); }
    static bool Enabled(LCommander& commander, CommandT command)
    {
        // Starts false, so a commander that leaves the flag alone counts as disabled.
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        commander.ProcessCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }
    static void Type(LWindow& window, char letter)
    {
        // Qt's codes for letter keys are those of the capitals: 'a' goes out as code 65 with the
        // text "a".
        QKeyEvent press(QEvent::KeyPress, QChar(letter).toUpper().unicode(), Qt::NoModifier, QString(QChar(letter)));
        QApplication::sendEvent(GetWindowWidget(window.GetMacWindow()), &press);
    }
    static std::string Whole(OBTxeText& text) { return text.GetText(gDocumentRangeSpec, false, false); }

    ScriptedResponder mResponder;
    LApplication mApp;
    OMSPDocument* mDocument = nullptr;
};
