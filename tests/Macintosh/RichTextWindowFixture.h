// Tests of the views of a rich-text window: the window as the application's layout describes it, a text of a
// hundred lines wider than the pane shown in it, and a mouse that the test moves while the hand clock runs.
#pragma once

#include "Core/Common/base/OBClock.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/documents/OMTextView.h"
#include "Macintosh/script-window/OMRuler.h"
#include "Macintosh/script-window/OMTxeScrollerPP.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/framework/UReanimator.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/Core/Macintosh/ScriptedMouse.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QWidget>

#include <deque>
#include <memory>
#include <string>

// Each test gets a window built from the layout resource, showing a text filled with numbered
// lines and an empty undo history. Setup registers the pane classes, builds the window, fills the
// text, and only then joins the two and draws. The pane and the ruler share one scripted mouse, so
// a test plays a press or drag by queuing points and sending a click through the window. Teardown
// goes the other way, since the window refers to the text.
class RichTextWindowFixture : public MacEngineFixture {
protected:
    static constexpr ResIDT kRichTextWindow = 4500;
    static constexpr int kLines = 100;

    void SetUp() override
    {
        MacEngineFixture::SetUp();
        RegisterDialogClasses();
        URegistrar::RegisterClass(OMTxeTextPP::class_ID, &CreateFromStream<OMTxeTextPP>);
        OMSinglePanelWindow::RegisterClasses();
        // A ruler setting left by an earlier test would otherwise decide how this window opens.
        OBPreference().Remove(OMDocumentWindow::kRulerShownKey);
        std::unique_ptr<LWindow> made = UReanimator::CreateWindow(kRichTextWindow, &mApp);
        // The cast is unchecked, so the layout's window must be of this class.
        mWindow.reset(static_cast<OMSinglePanelWindow*>(made.release()));
        mText = std::make_unique<OBTxeText>(&mUndo, nullptr);
        mText->SetFrame({0, 0, 1200, 2000});
        std::string lines;
        for (int line = 0; line < kLines; ++line)
            lines += "Line " + std::to_string(line) + "\r";
        mText->InsertString(lines, gDocumentStartSpec);
        mText->SetSelection(OBRangeSpec(0), 0);
        // Filling the text may leave undo steps, and tests should find only their own.
        mUndo.Clear();
        Pane().SetMouseTracker(mMouse);
        Ruler().SetMouseTracker(mMouse);
        mWindow->Show();
        mWindow->GetTextView()->SetText(*mText);
        mWindow->GetTextView()->AttachRuler();
        LCommander::SwitchTarget(&Pane());
        mText->PageCount(true);
        mWindow->DrawPanes();
    }
    void TearDown() override
    {
        // The port belongs to the window, so it has to be forgotten while the window still exists.
        mGraphics.ForgetPort(*mWindow->GetPort());
        mWindow.reset();
        mText.reset();
        mUndo.Clear();
        MacEngineFixture::TearDown();
    }

    OMTxeTextPP& Pane() const { return *mWindow->GetTextPane(); }
    OMRuler& Ruler() const { return *mWindow->GetRuler(); }
    // The pane must sit directly in its scroller; the cast's result is used without a check.
    OMTxeScrollerPP& Scroller() const { return *dynamic_cast<OMTxeScrollerPP*>(Pane().GetSuperView()); }
    QWidget* Widget() const { return GetWindowWidget(mWindow->GetMacWindow()); }
    // A press at a local point of the pane, the mouse then going through the moves before the release.
    void PressAt(LPane& pane, OBGenericPoint<int> local, std::deque<OBGenericPoint<int>> moves = {},
                 EventModifiers modifiers = 0)
    {
        // The moves are queued before the click is sent, because the tracking that consumes them
        // runs inside that call.
        for (const auto& move : moves)
            mMouse->moves.push_back(GlobalOf(pane, move));
        mMouse->now = GlobalOf(pane, local);
        mWindow->ClickInContent(EventRecord{mouseDown, 0, 0, mMouse->now, modifiers});
    }
    static Point GlobalOf(LPane& pane, OBGenericPoint<int> local)
    {
        const OBGenericPoint<int> global = pane.PortToGlobal(pane.LocalToPort(local));
        // A Point takes the vertical value first: a global x of 40 and y of 25 become {25, 40}.
        return {static_cast<SInt16>(global.mY), static_cast<SInt16>(global.mX)};
    }

    ScriptedResponder mResponder;
    // The application is declared before the window that is created with it, so it is destroyed
    // after it.
    LApplication mApp;
    OBUndoMgr mUndo;
    std::shared_ptr<ScriptedMouse> mMouse = std::make_shared<ScriptedMouse>();
    std::unique_ptr<OMSinglePanelWindow> mWindow;
    std::unique_ptr<OBTxeText> mText;
};
