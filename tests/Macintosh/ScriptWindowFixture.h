// A new script document's window in front, its script pane the target, typed into with the user's keys as Qt
// delivers them to the window.
#pragma once

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Macintosh/script-window/ScriptWindowEnvironment.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <string>

class ScriptWindowFixture : public ScriptWindowEnvironment {
protected:
    // Made by the test, once what the document reads at its making is set.
    void OpenDocument()
    {
        mDocument = OMSPDocument::Make(&mApp, {});
        LCommander::SwitchTarget(Pane());
    }
    void TearDown() override
    {
        if (mDocument != nullptr)
            mDocument->Close();
        ScriptWindowEnvironment::TearDown();
    }

    OBSPText& Text() const { return *mDocument->GetSPDocument()->GetSPText(); }
    OMTxeTextPP* Pane() const { return mDocument->GetSPWindow()->GetActiveTextView(); }
    QWidget* ScriptWidget() const { return GetWindowWidget(mDocument->GetSPWindow()->GetMacWindow()); }
    // The text of the last paragraph.
    std::string Last() const
    {
        const OBGenericRange<int> paragraph = Text().ParagraphWithoutReturn(Text().TextLength());
        return Text().GetText(OBRangeSpec(paragraph.mStart, paragraph.mEnd), false, false);
    }
    std::string All() const { return Text().GetText(gDocumentRangeSpec, false, false); }
    void SendKey(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(ScriptWidget()->windowHandle(), &press);
        RunLoop::Instance().RunUntilIdle();
    }
    // Plain letters, digits, spaces and Returns.
    void Type(const std::string& keys)
    {
        for (const char key : keys) {
            if (key == '\r')
                SendKey(Qt::Key_Return, "\r");
            else
                SendKey(QChar(key).toUpper().unicode(), QString(QChar(key)));
        }
    }
    // The script holds these paragraphs, the caret at the end of the last.
    void Paragraphs(const ScriptParagraphList& paragraphs)
    {
        SetScriptParagraphs(Text().Script(), paragraphs);
        Pane()->SetSelection(OBRangeSpec(Text().TextLength()), 0);
    }

    ScriptedResponder mResponder;
    LApplication mApp;
    OMSPDocument* mDocument = nullptr;
};
