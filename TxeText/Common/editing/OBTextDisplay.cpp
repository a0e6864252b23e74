/*
 * Keeps one display's selection and typing font in step with a text that other displays may share.
 * After a key or mouse event the text's selection leads: SelectionMayHaveChanged compares it with
 * mSelection and records a difference. When the display is attached or prepares to draw,
 * mSelection leads and is written back into the text. While mBusy is set, preparing to draw leaves
 * the text's selection alone, so an event in progress is not undone. Scrolling moves the text
 * first, then its position is copied to the pane and the scroll bars are updated.
 */
#include "TxeText/Common/editing/OBTextDisplay.h"

#include "TxeText/Common/editing/OBKeyHandlerFactory.h"
#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/text/OBScrollable.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

const std::string kTextPaneDestroyed = "Text Pane Destroyed";

} // namespace

OBTextDisplay::OBTextDisplay() : mCommandFactory(std::make_unique<OBTextPaneCommandFactory>()) {}

OBTextDisplay::~OBTextDisplay()
{
    mCommandFactory.reset();
    // The platform half of the object is already destroyed at this point, so a receiver of this
    // notice must not call the functions it supplied, such as GetTxeText, which are pure virtual
    // here.
    Post(kTextPaneDestroyed);
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

OBTextInterface* OBTextDisplay::GetTextInterface()
{
    return GetTxeText();
}

OBScrollable* OBTextDisplay::GetScrollable()
{
    return GetTxeText();
}

void OBTextDisplay::PassKeyToText(OBKeyEvent& event)
{
    if (OBTxeText* text = GetTxeText())
        text->HandleKey(event);
}

void OBTextDisplay::Post(const std::string& name)
{
    // With several base classes, a pointer to this object can differ from base to base. Sending as
    // the OBDisplayPane part gives the notices posted here one sender identity.
    OBNotificationCenter::Instance().Post(name, static_cast<OBDisplayPane*>(this));
}

void OBTextDisplay::SetSelection(const OBRangeSpec& spec, std::int16_t drawMode)
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return;
    // Unless the display is busy, preparing puts mSelection back into the text, so it has to come
    // before the spec is resolved: a spec that depends on the selection then means this display's
    // own.
    if (drawMode != 0)
        PrepareToDraw();
    // Resolved to plain offsets before the selection changes, so the text and mSelection get the
    // same range even from a spec that depends on the selection.
    const OBGenericRange<int> range = text->RangeOf(spec);
    text->SetSelection(OBRangeSpec(range), drawMode);
    RecordSelection(range);
}

void OBTextDisplay::SelectAndReveal(const OBGenericRange<int>& range)
{
    SetSelection(OBRangeSpec(range), 0);
    SelectAndReveal(0, OBRangeSpec(range));
}

void OBTextDisplay::SelectAndReveal(std::int32_t placement, const OBRangeSpec& spec)
{
    if (OBTxeText* text = GetTxeText())
        text->ScrollToRange(placement, text->RangeOf(spec));
    RevealSelection();
    UpdateScrollBars();
}

void OBTextDisplay::RecordSelection(const OBGenericRange<int>& range)
{
    const OBGenericRange<int> previous = mSelection;
    // Stored before anyone is told, so observers and the SelectionChanged hook already find the
    // new range in GetSelectionPair; the hook receives the old one as its argument.
    mSelection = range;
    // Reads the font at the text's own selection, so callers set the selection in the text before
    // they record it here.
    RefreshFontDesc();
    Post(kSelectionChanged);
    SelectionChanged(previous);
}

void OBTextDisplay::SelectionMayHaveChanged()
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return;
    const OBGenericRange<int> current = text->RangeOf(gSelectionRangeSpec);
    if (current == mSelection)
        return;
    // Measured before RecordSelection overwrites mSelection. Going from {5, 12} to {8, 8}, the
    // length falls from 7 to 0 and the pane is refreshed; from {5, 5} to {9, 9} it stays 0 and is
    // not. The unset selection has a negative length, so leaving it is no narrowing.
    const int previousLength = mSelection.mEnd - mSelection.mStart;
    RecordSelection(current);
    if (current.mEnd - current.mStart < previousLength) {
        Refresh();
        UpdateScrollBars();
    }
}

void OBTextDisplay::RefreshFontDesc()
{
    if (OBTxeText* text = GetTxeText())
        mFontDesc = text->GetFontDesc(gSelectionRangeSpec);
}

void OBTextDisplay::SetSelectedRanges(const std::vector<OBGenericRange<int>>& ranges)
{
    if (ranges.empty())
        return;
    SetSelection(OBRangeSpec(ranges.front()), 0);
    SelectAndReveal(0, gSelectionRangeSpec);
}

void OBTextDisplay::ScrollToCaret()
{
    // The base class scrolls only the text; the pane's position and the scroll bars have to be
    // brought after it.
    OBTextPane::ScrollToCaret();
    RevealSelection();
    UpdateScrollBars();
}

void OBTextDisplay::ScrollBy(std::int32_t horizontal, std::int32_t vertical)
{
    OBTextPane::ScrollBy(horizontal, vertical);
    RevealSelection();
    UpdateScrollBars();
}

void OBTextDisplay::RevealSelection()
{
    if (OBTxeText* text = GetTxeText())
        SetScrollPosition(text->ScrollPosition());
}

void OBTextDisplay::RefreshAfterChange()
{
    SelectionMayHaveChanged();
    RevealSelection();
    Refresh();
}

int OBTextDisplay::CaretTopOffset()
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return 0;
    const std::int32_t start = text->RangeOf(gSelectionRangeSpec).mStart;
    return text->CaretRect(start).Top() - text->VisibleAreaBounds().Top();
}

void OBTextDisplay::RestoreSelection(OBTxeText& text)
{
    // The unset selection has its start above its end, so a display that has not recorded one yet
    // leaves the text's selection as it is.
    if (mSelection.mStart > mSelection.mEnd || text.RangeOf(gSelectionRangeSpec) == mSelection)
        return;
    // Setting it prepares the text's display, which is this one: the text's selection must count meanwhile.
    const StEventFlag restoring(*this);
    text.SetSelection(OBRangeSpec(mSelection), 0);
}

void OBTextDisplay::AttachText()
{
    OBTxeText* text = GetTxeText();
    if (text == nullptr)
        return;
    text->SetDrawPrepMgr(this);
    text->SetPaintSurface(MakePaintSurface());
    // Has to come before the font is compared and set, since both happen at the text's selection.
    // That step is for a caret only; the unset selection, whose ends differ, skips it as well.
    RestoreSelection(*text);
    // Giving the text back the typing font it already has would tell its document of an edit.
    if (mSelection.mStart == mSelection.mEnd && !(text->GetFontDesc(gSelectionRangeSpec) == mFontDesc))
        text->SetFontDesc(mFontDesc, gSelectionRangeSpec, false);
}

void OBTextDisplay::Activate()
{
    if (OBTxeText* text = GetTxeText()) {
        // Lives to the end of this block, so attaching and activating share one update bracket,
        // which is closed before kPaneActivated goes out.
        const OBTextUpdateGuard bracket(*text, 0);
        AttachText();
        text->SetActive(true);
    }
    Post(kPaneActivated);
}

void OBTextDisplay::ObserveText()
{
    OBTextInterface* text = GetTextInterface();
    // The text is looked up once, at this call, so the pane must already have the text it is to
    // observe.
    for (const std::string& name : {kSelectionChanged, kScrollPositionChanged, kParagraphStyleChanged, kFontChanged,
                                    kTextChanged})
        OBNotificationCenter::Instance().AddObserver(this, name, text);
}

void OBTextDisplay::PrepareToDraw()
{
    OBTxeText* text = GetTxeText();
    // While a key or click runs, the text's selection is ahead of mSelection; restoring the
    // recorded one now would undo what the event just did.
    if (mBusy || text == nullptr) {
        FocusDraw();
        return;
    }
    const bool target = IsTarget();
    // A display without the keys draws the text inactive and leaves it so. The target makes it
    // active again at the end, because another display of the same text may have switched it off
    // for its own drawing.
    if (!target)
        text->SetActive(false);
    FocusDraw();
    RestoreSelection(*text);
    if (target)
        text->SetActive(true);
}

void OBTextDisplay::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    // Without the keys, only notices from this display's own text count: a text change repaints
    // the pane, and a scroll goes on to the branches below if this is the front display and
    // drawing is not suppressed.
    if (!IsTarget()) {
        if (notification.GetSender() != GetTextInterface())
            return;
        // Another pane, or a panel in front such as the spelling one, changed the text this one shows too.
        if (name == kTextChanged)
            Refresh();
        // Such a panel scrolled the text: the display that had the keys last in its window shows it from there,
        // drawn whole again, since the text drew it without this display's preparation. The selection it leaves
        // to the text, which draws it, as this display's own would be taken for the user's choice.
        if (name != kScrollPositionChanged || !IsFrontDisplay() || GetTxeText()->IsDrawingSuppressed())
            return;
        Refresh();
    }
    if (name == kSelectionChanged)
        SelectionMayHaveChanged();
    else if (name == kFontChanged)
        RefreshFontDesc();
    else if (name == kScrollPositionChanged) {
        // A pane of the same text scrolling it as its guest, from its own position, leaves this one's alone.
        if (const OBTxeText* text = GetTxeText(); text && text->DrawPrepMgr() && text->DrawPrepMgr() != this)
            return;
        // The hook runs before RevealSelection hands the text's new position to the pane.
        ScrollPositionChanged();
        RevealSelection();
        UpdateScrollBars();
    } else if (name == kParagraphStyleChanged)
        Post(kParagraphStyleChanged);
    else if (name == kTextChanged && notification.GetSender() == GetTextInterface()) {
        // An edit made elsewhere (an idle processor, say) moved the caret with the text: the next drawing must not
        // put it back where it was.
        SelectionMayHaveChanged();
        TextChanged();
    }
}

bool OBTextDisplay::HandleKey(const OBKeyEvent& event)
{
    // Covers the whole key, because mSelection lags behind the text until SelectionMayHaveChanged
    // runs below.
    const StEventFlag busy(*this);
    const bool handled = HandleKeyWithFactory(event);
    OBNotificationCenter::Instance().Post(kCheckMaxScrollChanged, GetTextInterface());
    SelectionMayHaveChanged();
    return handled;
}

bool OBTextDisplay::MouseDown(const OBMouseEvent& event)
{
    // Set directly rather than through StEventFlag, as it must outlast this call: a drag also
    // moves the text's selection ahead of mSelection. The flag in MouseUp clears it. Being busy
    // already, PrepareToDraw on the next line only focuses the pane.
    mBusy = true;
    PrepareToDraw();
    const bool handled = GetMouseListener().MouseDown(event);
    SelectionMayHaveChanged();
    return handled;
}

void OBTextDisplay::MouseDragged(const OBMouseEvent& event)
{
    GetMouseListener().MouseDragged(event);
    SelectionMayHaveChanged();
}

void OBTextDisplay::MouseUp(const OBMouseEvent& event)
{
    const StEventFlag busy(*this);
    GetMouseListener().MouseUp(event);
    SelectionMayHaveChanged();
}

bool OBTextDisplay::FindCommandStatus(OBCommandUIObject& target)
{
    // The factory is asked anew for each status query and each execution, so one put in by
    // SetCommandFactory counts from the next request on.
    OBCommand command = mCommandFactory->MakeCommand(target.GetCommand(), *this);
    return !command.IsEmpty() && command.UpdateStatus(target);
}

bool OBTextDisplay::ObeyCommand(std::int32_t number)
{
    OBCommand command = mCommandFactory->MakeCommand(number, *this);
    return !command.IsEmpty() && command.Execute();
}

void OBTextDisplay::SetCommandFactory(std::unique_ptr<OBTextPaneCommandFactory> factory)
{
    mCommandFactory = std::move(factory);
}
