/*
 * Joins a pane, a commander and a platform-neutral text edit into one editor that lies over a
 * field. Keys, clicks, commands and wheel turns arrive through the framework's methods, are handed
 * to the text edit, and the pane is then redrawn. Showing the editor takes the keyboard target,
 * and hiding it gives the target to the super commander. Hide and DontBeTarget can each lead to
 * the other, so both set mLosingFocus to keep the target from being switched twice.
 */
#include "Macintosh/scene-panes/OMSceneSummaryEdit.h"

#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "Core/Macintosh/graphics/OMPaintSurface.h"
#include "Macintosh/scene-panes/OMVerticalWheel.h"
#include "TxeText/Common/text/OBScrollable.h"
#include "TxeText/Common/text/OBTabKeyMessage.h"
#include "platform/toolbox/Cursors.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LWindow.h"

namespace {

constexpr int kEditorTabCharacter = 9;
constexpr int kEditorEscapeCharacter = 27;
// Scroll-bar part codes of a text: one unit back, one unit forward.
constexpr std::int32_t kLineBack = 1;
constexpr std::int32_t kLineForward = 2;

} // namespace

OMSceneSummaryEdit::OMSceneSummaryEdit() : LPane(Drawing::Rect{0, 0, 0, 0}), OBTxeTextEdit(nullptr)
{
    // Hides the pane alone; this class's own Hide would also deactivate the text and deal with the
    // keyboard target.
    LPane::Hide();
    AddAttachment(std::make_unique<OMVerticalWheel>([this](int delta) { ScrollWheel(delta); }));
}

void OMSceneSummaryEdit::ShowAndTarget()
{
    Show();
    Activate();
    if (!IsTarget())
        SwitchTarget(this);
}

void OMSceneSummaryEdit::Hide()
{
    if (!IsVisible())
        return;
    LPane::Hide();
    Deactivate();
    // While the keys are leaving already, the target is being switched.
    if (IsTarget() && !mLosingFocus) {
        // SwitchTarget takes the target from this editor, which runs DontBeTarget; the flag makes
        // that return at once, so a deliberate Hide does not also report lost focus.
        mLosingFocus = true;
        SwitchTarget(GetSuperCommander());
        mLosingFocus = false;
    }
}

OBPaintSurface OMSceneSummaryEdit::MakePaintSurface()
{
    const Drawing::Rect frame = GetFrame();
    return OBPaintSurface(std::make_unique<OMPaintSurface>(GetWindow(), this,
                                                           OBGenericRect<int>{0, 0, frame.Width(), frame.Height()},
                                                           OBGenericPoint<int>{0, 0}, 1.0));
}

void OMSceneSummaryEdit::PlaceFrame(const OBGenericRect<int>& frame)
{
    // The pane is placed in the super view, while the text edit keeps the frame in image
    // coordinates. With the image's origin at h 10, v 20, a field at left 5, top 30 puts the pane
    // at left 15, top 50.
    LPane::SetFrame({mImageOrigin.v + frame.Top(), mImageOrigin.h + frame.Left(), mImageOrigin.v + frame.Bottom(),
                     mImageOrigin.h + frame.Right()});
    OBTxeTextEdit::SetFrame(frame);
}

void OMSceneSummaryEdit::StoreFrame(const OBGenericRect<int>&)
{
    LPane::Refresh();
}

OBGraphics OMSceneSummaryEdit::MeasuringGraphics()
{
    return OBGraphics(std::make_unique<OMGraphicsImp>());
}

OBGenericRect<int> OMSceneSummaryEdit::ToTextRect(const OBGenericRect<int>& rect) const
{
    // Only the size of the rectangle counts, because the text is laid out from the pane's own
    // corner: 100 by 40 with an inset of 3 gives 3, 3, 97, 37.
    return {mTextInset, mTextInset, rect.mDimension.mWidth - mTextInset, rect.mDimension.mHeight - mTextInset};
}

bool OMSceneSummaryEdit::HandleKeyPress(const EventRecord& keyEvent)
{
    OBKey key(static_cast<std::int8_t>(GetEventCharacter(keyEvent)), static_cast<std::int8_t>(GetEventKeyCode(keyEvent)));
    const bool command = (keyEvent.modifiers & cmdKey) != 0;
    const bool shift = (keyEvent.modifiers & shiftKey) != 0;
    // Handled before the Command test further down, so that arrows and page keys work with Command
    // held and carry their modifiers to the text edit.
    if (key.IsArrowKey() || key.IsPageKey()) {
        OBKeyEvent event(command, shift, (keyEvent.modifiers & optionKey) != 0, OBClock::Current(), key);
        HandleKeyEvent(event);
        LPane::Refresh();
        LCommander::SetUpdateCommandStatus(true);
        return true;
    }
    const int character = GetEventCharacter(keyEvent);
    if (character == kEditorTabCharacter) {
        // The scene pane decides where Tab leads, not the window's focus chain.
        OBTabKeyMessage message(shift ? OBTabDirection::Backward : OBTabDirection::Forward);
        Dispatch(message);
    } else if (character == kEditorEscapeCharacter) {
        EscapeKeyPressed();
    } else if (!command) {
        TypeKey(key);
        LPane::Refresh();
    }
    // Handled even when a Command key typed nothing, so the key goes no further.
    return true;
}

bool OMSceneSummaryEdit::ObeyCommand(CommandT command, void* parameter)
{
    // The text edit has the first say; what it declines goes to the commander's own handling.
    // FindCommandStatus asks in the same order, so a command is enabled by the half that will obey
    // it.
    if (OBTxeTextEdit::ObeyCommand(command)) {
        LPane::Refresh();
        return true;
    }
    return LCommander::ObeyCommand(command, parameter);
}

void OMSceneSummaryEdit::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                           std::string& name)
{
    OBCommandUIObject target(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
    if (!OBTxeTextEdit::FindCommandStatus(target))
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMSceneSummaryEdit::ScrollWheel(int delta)
{
    Scrollable()->ScrollByParts(0, delta > 0 ? kLineBack : kLineForward);
    LPane::Refresh();
}

void OMSceneSummaryEdit::DrawSelf(Drawing::Port& port)
{
    OBGraphics graphics(std::make_unique<OMGraphicsImp>(port));
    OBTxeTextEdit::Draw(graphics, true);
}

void OMSceneSummaryEdit::ClickSelf(const EventRecord& event, Drawing::Point localPoint)
{
    const OBGenericPoint<int> point{localPoint.h, localPoint.v};
    const bool second = event.when - mLastClickTicks <= GetDblTime();
    // Zero after a double click makes a third quick click count as a first one. With a
    // double-click time of 30, clicks at 1000, 1020 and 1030 give ClickAt, SelectWordAt and
    // ClickAt again.
    mLastClickTicks = second ? 0 : event.when;
    if (second)
        SelectWordAt(point);
    else
        ClickAt(point);
    if (!IsTarget())
        SwitchTarget(this);
    LPane::Refresh();
}

void OMSceneSummaryEdit::BeTarget()
{
    Activate();
}

void OMSceneSummaryEdit::DontBeTarget()
{
    if (mLosingFocus || !IsVisible())
        return;
    // Set over both calls, because the target is already on its way elsewhere and Hide must not
    // switch it again. LoseFocus comes first, while the editor still shows.
    mLosingFocus = true;
    LoseFocus();
    Hide();
    mLosingFocus = false;
}
