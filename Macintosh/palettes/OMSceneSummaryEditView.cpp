/*
 * Runs the small text editor inside a host view, turning the view's events into editor calls.
 * mEnabled gates keys, presses, drags and edit commands. Focus changes arrive through
 * HostFocusChanged, which activates or deactivates the editor and posts the begin or end
 * notification. The editor is built on the view, so the view is made first and outlives it.
 */
#include "Macintosh/palettes/OMSceneSummaryEditView.h"

#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/graphics/OBGraphicsValues.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "TxeText/Common/text/OBScrollable.h"
#include "TxeText/Common/text/OBTxeText.h"


namespace {

constexpr std::int32_t kScrollLineBack = 1;
constexpr std::int32_t kScrollLineForward = 2;
constexpr int kFocusRingWidth = 2;

// Answers whether the editor enables a command, leaving unanswered ones as they were.
class EditorStatus : public OBCommandUIObjectImp {
public:
    EditorStatus(CommandT command, bool& enabled) : mCommand(command), mEnabled(enabled) {}
    void SetText(const std::string&) override {}
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    void SetChecked(bool) override {}
    std::int32_t GetCommand() const override { return mCommand; }

private:
    CommandT mCommand;
    bool& mEnabled;
};

// Relies on the command numbers from kCmdCut to kCmdSelectAll being consecutive; another command
// numbered between them would count as an edit command.
bool IsEditCommand(CommandT command)
{
    return command >= kCmdCut && command <= kCmdSelectAll;
}

} // namespace

OMSceneSummaryEditView::OMSceneSummaryEditView(QWidget& parent, const Drawing::Rect& frame)
    : mView(std::make_unique<HostView>(parent, frame))
{
    mEditor = std::make_unique<OMCocoaTxeTextEdit>(*mView);
    // The client is set last, so no callback can find mEditor still empty.
    mView->SetClient(this);
}

OMSceneSummaryEditView::~OMSceneSummaryEditView()
{
    // Stops callbacks before the members go; mEditor is then destroyed ahead of the view it was
    // built on.
    mView->SetClient(nullptr);
}

bool OMSceneSummaryEditView::IsFocused() const
{
    return mView->IsWindowKey() && mView->IsFirstResponder();
}

void OMSceneSummaryEditView::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    // Stored before the focus is given up: if ending the edit leads back here with the same value,
    // the test above stops the repeat.
    mEnabled = enabled;
    mView->SetNeedsDisplay();
    mView->SetFocusable(enabled);
    // Losing the keys ends the edit, which may fill the inspector again.
    if (!enabled)
        mView->ResignFirstResponder();
}

bool OMSceneSummaryEditView::ObeyEditCommand(CommandT command)
{
    if (!IsEditCommand(command) || !mEnabled)
        return false;
    OBTxeText& text = mEditor->Text();
    // Cut copies first and then goes on to the delete below, since the selected text would be gone
    // the other way round.
    if (command == kCmdCut || command == kCmdCopy)
        text.CopyToClipboard(gSelectionRangeSpec);
    if (command == kCmdCut || command == kCmdClear)
        mEditor->TypeKey(OBKey("Delete"));
    else if (command == kCmdSelectAll)
        text.SetSelection(gDocumentRangeSpec, 1);
    else if (command == kCmdPaste)
        mEditor->ObeyCommand(kCmdPaste);
    mView->SetNeedsDisplay();
    return true;
}

bool OMSceneSummaryEditView::EditCommandStatus(CommandT command, bool& enabled)
{
    if (!IsEditCommand(command))
        return false;
    // The result says whether the command is an edit command; enabled carries the answer and
    // starts false, which is also what a disabled view reports.
    enabled = false;
    if (!mEnabled)
        return true;
    OBCommandUIObject target(std::make_unique<EditorStatus>(command, enabled));
    if (mEditor->FindCommandStatus(target))
        return true;
    const OBGenericRange<int> selection = mEditor->Text().RangeOf(gSelectionRangeSpec);
    switch (command) {
    case kCmdPaste: enabled = !OBClipboard::GetText().empty(); break;
    case kCmdSelectAll: enabled = mEditor->Text().TextLength() > 0; break;
    // Cut, copy and clear need a selection: 3 to 7 enables them, a caret at 3 to 3 does not.
    default: enabled = selection.mEnd > selection.mStart; break;
    }
    return true;
}

void OMSceneSummaryEditView::DrawHost()
{
    mEditor->Draw(true);
    if (IsFocused())
        DrawFocusRing();
}

void OMSceneSummaryEditView::DrawFocusRing()
{
    OBGraphics graphics(std::make_unique<OMGraphicsImp>(mView->GetPort()));
    const Drawing::Rect bounds = mView->GetBounds();
    OBBrush noFill(OBColor::HighlightColor(), OBPattern::Solid);
    // The ring goes over text already drawn, so the brush must not fill the frame.
    noFill.mFillKind = OBBrush::kSolidFill + 1;
    const OBPen ring({kFocusRingWidth, kFocusRingWidth}, OBColor::HighlightColor(), OBPattern::Solid);
    graphics.DrawRect({bounds.left, bounds.top, bounds.right, bounds.bottom}, ring, noFill);
}

void OMSceneSummaryEditView::HostKeyDown(const EventRecord& record)
{
    if (!mEnabled)
        return;
    OBEvent::SetLastActionTicks(OBClock::Current());
    OBKeyEvent event((record.modifiers & cmdKey) != 0, (record.modifiers & shiftKey) != 0,
                     (record.modifiers & optionKey) != 0, OBClock::Current(),
                     OBKey(GetEventCharacter(record), GetEventKeyCode(record)));
    mEditor->HandleKeyDown(event);
    mView->SetNeedsDisplay();
}

OBMouseEvent OMSceneSummaryEditView::MouseEvent(const EventRecord& record, Drawing::Point at, int clickCount) const
{
    return {(record.modifiers & cmdKey) != 0, (record.modifiers & shiftKey) != 0,
            (record.modifiers & optionKey) != 0, OBClock::Current(), clickCount, {at.h, at.v}};
}

void OMSceneSummaryEditView::HostMouseDown(const EventRecord& record, Drawing::Point at, int clickCount)
{
    if (!mEnabled)
        return;
    mView->BecomeFirstResponder();
    if (clickCount == 1)
        mEditor->MouseDown(MouseEvent(record, at, 1));
    else if (clickCount == 2)
        mEditor->SelectWordAt({at.h, at.v});
    mView->SetNeedsDisplay();
}

void OMSceneSummaryEditView::HostMouseDragged(Drawing::Point at)
{
    if (!mEnabled)
        return;
    // A drag brings no event record, so the modifiers are given as up and the count as 1.
    mEditor->MouseTracked(OBMouseEvent(false, false, false, OBClock::Current(), 1, {at.h, at.v}));
    mView->SetNeedsDisplay();
}

void OMSceneSummaryEditView::HostMouseUp(const EventRecord& record, Drawing::Point at)
{
    // Not gated by mEnabled, so a press begun before the view was disabled still gets its release.
    mEditor->MouseUp(MouseEvent(record, at, 1));
}

void OMSceneSummaryEditView::HostWheel(int steps)
{
    if (steps == 0)
        return;
    // The sign alone counts: 3 steps and 1 step both scroll one line back.
    mEditor->Scrollable()->ScrollByParts(0, steps > 0 ? kScrollLineBack : kScrollLineForward);
    mView->SetNeedsDisplay();
}

void OMSceneSummaryEditView::HostFocusChanged(bool focused)
{
    if (focused) {
        if (!mEnabled)
            return;
        mEditor->Activate();
        OBNotificationCenter::Instance().Post(kDidBeginEditing, this);
    } else {
        // Posted while the editor is still active, so observers are told before Deactivate and
        // LoseFocus act on it.
        OBNotificationCenter::Instance().Post(kDidEndEditing, this);
        mEditor->Deactivate();
        mEditor->LoseFocus();
    }
    mView->SetNeedsDisplay();
}
