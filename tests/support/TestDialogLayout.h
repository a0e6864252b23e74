// The tests' view resources (tests/data/layouts/layouts/ViewResources.json) as the ones in use,
// with the dialog layer's classes and two recording dialogs registered: 'TDlg', a framework
// dialog that notes what it hears, and 'TTab', a dialog with tab panels.
#pragma once

#include "Macintosh/sheets-dialogs/OMDialog.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "Macintosh/sheets-dialogs/OMTabPanelHandler.h"
#include "platform/framework/LView.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/framework/UReanimator.h"
#include "tests/support/TestLayoutBundle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Loads dialogs from the tests' view resources and records what reaches them. The fixture
// registers the stream-built classes once per suite, then opens the layout for each test and puts
// it in use, so Make can build a window by its ID. Tests drive that window through Pane and Press
// and read the recorded vectors. RecordingDialog notes a message without passing it on, but hands
// each key to OMDialog after noting it.
class RecordingDialog : public OMDialog {
public:
    using OMDialog::OMDialog;

    void ListenToMessage(MessageT message, void* /*parameter*/) override { mMessages.push_back(message); }
    bool HandleKeyPress(const EventRecord& keyEvent) override
    {
        mKeys.push_back(GetEventCharacter(keyEvent));
        return OMDialog::HandleKeyPress(keyEvent);
    }

    std::vector<MessageT> mMessages;
    std::vector<unsigned char> mKeys;
};

class TabDialog : public LDialogBox, public OMTabPanelHandler {
public:
    static constexpr PaneIDT kArrowsInFirstPanel = 31;

    // The dialog base is listed first and so is built first; the handler receives a reference to a
    // finished LDialogBox.
    explicit TabDialog(LStream& stream) : LDialogBox(stream), OMTabPanelHandler(static_cast<LDialogBox&>(*this)) {}

    void ListenToMessage(MessageT message, void* parameter) override
    {
        // Noted before the handler acts, so a message that switches panels is in the list by the
        // time PanelShown runs.
        mMessages.push_back(message);
        OMTabPanelHandler::ListenToMessage(message, parameter);
    }

    std::vector<MessageT> mMessages;
    std::vector<PaneIDT> mShown;
    int mWillChange = 0;

protected:
    void PanelWillChange() override { ++mWillChange; }
    // Fills the panel as a dialog does; what filling broadcasts must not come back.
    void PanelShown() override
    {
        mShown.push_back(GetPanel()->GetPaneID());
        // A panel without this pane is left alone. Each showing adds one, so a value starting at 4
        // reads 6 after two showings.
        if (auto* arrows = dynamic_cast<LControlPane*>(GetPanel()->FindPaneByID(kArrowsInFirstPanel)))
            arrows->SetValue(arrows->GetValue() + 1);
    }
};

class DialogLayoutTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDialogClasses();
        URegistrar::RegisterClass(FourCC("TDlg"), &CreateFromStream<RecordingDialog>);
        URegistrar::RegisterClass(FourCC("TTab"), &CreateFromStream<TabDialog>);
    }

    DialogLayoutTest()
    {
        CreateNibReferenceWithCFBundle(TestLayoutBundle(), CFSTR("ViewResources"), &mNib);
        UReanimator::UseLayout(mNib);
    }
    ~DialogLayoutTest() override
    {
        // The layout is taken out of use before its nib is disposed of, so that UReanimator is not
        // left with a dead reference.
        UReanimator::UseLayout(nullptr);
        DisposeNibReference(mNib);
        RunLoop::Instance().RunUntilIdle();
    }

    template <class T>
    std::unique_ptr<T> Make(ResIDT viewID)
    {
        std::unique_ptr<LWindow> window = UReanimator::CreateWindow(viewID, nullptr);
        // The cast also yields null when no window was made. On failure the unique_ptr still owns
        // the window and destroys it; ownership moves to the caller only after the check.
        if (!dynamic_cast<T*>(window.get())) {
            ADD_FAILURE() << "view " << viewID << " is no dialog of the class asked for";
            return nullptr;
        }
        return std::unique_ptr<T>(static_cast<T*>(window.release()));
    }

    template <class T>
    static T& Pane(LView& view, PaneIDT paneID)
    {
        auto* pane = dynamic_cast<T*>(view.FindPaneByID(paneID));
        EXPECT_NE(pane, nullptr);
        return *pane;
    }

    static void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        // Delivery is synchronous and takes no ownership, so the event can live on the stack.
        QApplication::sendEvent(widget, &event);
    }

    IBNibRef mNib = nullptr;
};
