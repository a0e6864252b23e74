/*
 * Wraps one styled text for in-place editing and leaves the frame, the paint surface and the
 * measuring to a platform subclass. A new text goes in first, then PlaceFrame leads the subclass
 * to SetFrame, which sizes the page and gives the text its surface. Keys, clicks and pastes are
 * handed to the text, and named messages go out through the dispatcher. A one-line editor differs
 * in that its page follows the measured width of the text and it drops typed returns.
 */
#include "TxeText/Common/text/OBTxeTextEdit.h"

#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeModes.h"

#include <algorithm>

namespace {

// Entries of the "Core" list naming what cannot be undone or redone.
constexpr std::int32_t kCantUndoIndex = 13;
constexpr std::int32_t kCantRedoIndex = 14;
// The carriage return, ASCII 13, as a key delivers it.
constexpr std::int32_t kReturnCharacter = 13;

} // namespace

// The text starts without the two objects its constructor can take; ApplyFrame later gives it a
// page and a surface.
OBTxeTextEdit::OBTxeTextEdit(void* owner) : mText(std::make_unique<OBTxeText>(nullptr, nullptr)), mOwner(owner) {}

// Defaulted here because the header only declares OBTxeText, and the unique_ptr needs the complete
// type to delete it.
OBTxeTextEdit::~OBTxeTextEdit() = default;

OBTextInterface* OBTxeTextEdit::TextInterface() const
{
    return mText.get();
}

OBScrollable* OBTxeTextEdit::Scrollable() const
{
    return mText.get();
}

void OBTxeTextEdit::RevealSelectionStart()
{
    mText->ScrollToSelectionStart();
}

void OBTxeTextEdit::ClickAt(const OBGenericPoint<int>& point)
{
    mText->ClickAt(point);
}

std::string OBTxeTextEdit::GetText() const
{
    return mText->GetText(gDocumentRangeSpec, false, false);
}

void OBTxeTextEdit::SetText(const std::string& text)
{
    mText->InsertText(text, gDocumentRangeSpec, false, false);
    mText->SetSelection(OBRangeSpec(0), 0);
}

// The mode and text are set before the frame is placed, because ApplyFrame reads the mode and, for
// one line, measures the text.
void OBTxeTextEdit::SetTextAndMode(const OBGenericRect<int>& frame, const std::string& text, bool multiLine)
{
    mMultiLine = multiLine;
    SetText(text);
    PlaceFrame(frame);
}

void OBTxeTextEdit::SetFont(const OBFontDesc& font)
{
    mText->SetFontDesc(font, gDocumentRangeSpec, false);
}

// The subclass stores the frame before ApplyFrame asks it for the text rectangle and a new
// surface. The guard spans all the steps, and the scroll comes last, when the page has its new
// size.
void OBTxeTextEdit::SetFrame(const OBGenericRect<int>& frame)
{
    const OBTextUpdateGuard guard(*mText, 1);
    StoreFrame(frame);
    ApplyFrame(frame);
    RevealSelectionStart();
}

int OBTxeTextEdit::OneLineWidth()
{
    const OBFontDesc font = mText->GetFontDesc(gDocumentRangeSpec);
    return MeasuringGraphics().GetTextDimension(GetText(), font).mWidth;
}

void OBTxeTextEdit::ApplyFrame(const OBGenericRect<int>& frame)
{
    OBGenericRect<int> page = ToTextRect(frame);
    // The line's width replaces the frame's: a 300 wide text gets a page of 1000, a 1200 wide one
    // a page of 1200.
    if (!mMultiLine)
        page.SetRight(page.Left() + std::max(OneLineWidth(), kMinimumOneLineWidth));
    mText->SetFrame(page);
    mText->SetPaintSurface(MakePaintSurface());
    OBNotificationCenter::Instance().Post(kCheckMaxScrollChanged, static_cast<OBTextInterface*>(mText.get()));
}

// Only grows the page: 1040 of text on a page of 1000 makes it 1040, and deleting characters
// afterwards does not shrink it.
void OBTxeTextEdit::WidenToFit()
{
    const int width = OneLineWidth();
    OBGenericRect<int> page = mText->PageAreaBounds();
    if (width <= page.mDimension.mWidth)
        return;
    page.SetRight(page.Left() + width);
    mText->SetFrame(page);
}

void OBTxeTextEdit::Activate()
{
    mText->Activate(true);
    mText->SetDrawPrepMgr(this);
}

// Undoes Activate in reverse order, so the text no longer refers to this object as its draw
// manager when it is deactivated.
void OBTxeTextEdit::Deactivate()
{
    mText->SetDrawPrepMgr(nullptr);
    mText->Activate(false);
}

void OBTxeTextEdit::Draw(OBGraphics& graphics, bool full)
{
    const OBGenericRect<int> frame = mText->SurfaceBounds();
    if (full) {
        graphics.FillRect(frame, OBColor::White());
        mText->DrawOn(graphics);
    }
    // Drawn last so that neither the white fill nor the text covers the frame.
    graphics.DrawEditTextFrame(frame, full ? 1 : 0);
}

bool OBTxeTextEdit::HandleKeyEvent(OBKeyEvent& event)
{
    mText->HandleKey(event);
    return event.IsHandled();
}

// A return in a one-line editor is dropped before anything happens, without a message. Otherwise
// the font is read before the key and put back over the whole text after it, not undoably. The
// page is widened last, when the new character and the restored font can be measured.
void OBTxeTextEdit::TypeKey(const OBKey& key)
{
    if (!mMultiLine && key.GetCharacter() == kReturnCharacter)
        return;
    OBKeyEvent event(false, false, false, OBClock::Current(), key);
    const OBFontDesc font = mText->GetFontDesc(gDocumentRangeSpec);
    mText->HandleKey(event);
    mText->SetFontDesc(font, gDocumentRangeSpec, false);
    if (!mMultiLine)
        WidenToFit();
    SendMessage(kModified);
}

void OBTxeTextEdit::SendMessage(const std::string& name)
{
    OBGenericMessage message(name);
    Dispatch(message);
}

void OBTxeTextEdit::MouseTracked(const OBMouseEvent& event)
{
    mText->TrackClick(event.GetLocation(), kTxeMouseStillDown, OBTxeText::kClickDragging);
}

void OBTxeTextEdit::SelectWordAt(const OBGenericPoint<int>& point)
{
    const OBRangeSpec caret(mText->OffsetAtSurfacePoint(point));
    mText->SetSelection(OBWordRangeSpec(caret, OBWordRangeSpec::kAnyCaret), 1);
}

// The start is read first, because typing moves the selection. The end is worked out from the
// clipboard's byte count: three bytes typed at 4 give 4 to 7.
OBGenericRange<int> OBTxeTextEdit::Paste()
{
    const std::string text = OBClipboard::GetText();
    const std::int32_t start = mText->RangeOf(gSelectionRangeSpec).mStart;
    mText->TypeText(text);
    RevealSelectionStart();
    return {start, start + static_cast<int>(text.size())};
}

bool OBTxeTextEdit::ObeyCommand(std::int32_t command)
{
    if (command != kCmdPaste)
        return false;
    Paste();
    return true;
}

// For any other command the target is left untouched and false lets the caller ask elsewhere.
bool OBTxeTextEdit::FindCommandStatus(OBCommandUIObject& target) const
{
    const std::int32_t command = target.GetCommand();
    if (command != kCmdUndo && command != kCmdRedo)
        return false;
    target.SetEnabled(false);
    target.SetText(OBGetResString({"Core", command == kCmdUndo ? kCantUndoIndex : kCantRedoIndex}));
    return true;
}
