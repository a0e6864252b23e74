#include "TxeText/Macintosh/OMTxeTextPP.h"

#include "TxeText/Common/editing/OBKeyHandlerFactory.h"
#include "TxeText/Common/editing/OBTxeMouseListener.h"
#include "TxeText/Common/editing/OMNavigationKeyHandlerFactory.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "Core/Macintosh/graphics/OMPaintSurface.h"
#include "Core/Macintosh/controls/OMScrollWheelAttachment.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StGuestDrawing.h"
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"
#include "TxeText/Macintosh/OMKeyRedraw.h"
#include "TxeText/Macintosh/OMTextPaneDragAndDrop.h"
#include "platform/toolbox/Cursors.h"
#include "platform/framework/LScrollerView.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Lines of text one step of the wheel scrolls.
constexpr int kLinesPerWheelStep = 3;
// How far, in pixels, a press may lie from the one before and still count with it.
constexpr int kDoubleClickDistance = 4;

class PaneWheel : public OMScrollWheelAttachment {
public:
    explicit PaneWheel(OMTxeTextPP& pane) : mPane(pane) {}

protected:
    void ExecuteSelf(MessageT message, void* parameter) override
    {
        // A scroller around the pane takes the wheel itself, through its bars.
        if (dynamic_cast<LScrollerView*>(mPane.GetSuperView())) {
            SetExecuteHost(true);
            return;
        }
        OMScrollWheelAttachment::ExecuteSelf(message, parameter);
    }
    void ScrollWheel(bool vertical, int delta) override { mPane.ScrollWheel(vertical, delta); }

private:
    OMTxeTextPP& mPane;
};

// While a pane draws in an update, the part of the port the update covers; one pane draws at a time.
struct UpdateClip {
    const OMTxeTextPP* pane = nullptr;
    const Drawing::Region* clip = nullptr;
} gUpdateClip;

class StUpdateClip {
public:
    StUpdateClip(const OMTxeTextPP& pane, const Drawing::Region& clip) : mSaved(gUpdateClip)
    {
        gUpdateClip = {&pane, &clip};
    }
    ~StUpdateClip() { gUpdateClip = mSaved; }
    StUpdateClip(const StUpdateClip&) = delete;
    StUpdateClip& operator=(const StUpdateClip&) = delete;

private:
    UpdateClip mSaved;
};

OBKeyEvent MakeKeyEvent(const EventRecord& event, const OBKey& key)
{
    return OBKeyEvent((event.modifiers & cmdKey) != 0, (event.modifiers & shiftKey) != 0,
                      (event.modifiers & optionKey) != 0, OBClock::Current(), key);
}

} // namespace

OMTxeTextPP::OMTxeTextPP(LStream& stream) : OMTxeTextPP(stream.RequireFrame(), nullptr, stream.ReadPaneID()) {}

OMTxeTextPP::OMTxeTextPP(const Drawing::Rect& frame, LCommander* superCommander, PaneIDT paneID)
    : LView(frame, paneID),
      LCommander(superCommander),
      mMouseTracker(std::make_shared<OMMouseTracker>()),
      mDragAndDrop(std::make_unique<OMTextPaneDragAndDrop>(*this))
{
    AddAttachment(std::make_unique<PaneWheel>(*this));
    SetKeyHandlerFactory(std::make_unique<OBKeyHandlerFactory>(std::make_unique<OMNavigationKeyHandlerFactory>()));
}

OMTxeTextPP::~OMTxeTextPP()
{
    Plug(nullptr);
}

void OMTxeTextPP::Plug(OBTxeText* text)
{
    if (OBTxeText* old = Text(); old && old != text) {
        if (old->DrawPrepMgr() == this)
            old->SetDrawPrepMgr(nullptr);
        old->Unplug(*this);
    }
    if (text)
        text->PlugInto(*this);
    else
        SetPlug(nullptr);
}

void OMTxeTextPP::SetPlug(OBTxeText* text)
{
    OBSocket<OBTxeText>::SetPlug(text);
    SetMouseListener(text ? std::make_shared<OBTxeMouseListener>(*text) : nullptr);
    WatchText(text);
    InstallDropArea();
}

void OMTxeTextPP::Display(OBTxeText& text)
{
    Plug(&text);
    text.SetVisibleArea(LocalFrame());
    FocusDraw();
    Refresh();
}

bool OMTxeTextPP::MovesCaret(const OBKey& key)
{
    return key.IsArrowKey() || key.IsPageKey() || key.GetKeyID() == OBKey::kEsc;
}

bool OMTxeTextPP::AcceptsKey(const OBKey& key)
{
    const auto character = static_cast<std::int8_t>(key.GetCharacter() & 0xFF);
    return !key.IsCharacterKey() || character > 31 || character < 0;
}

bool OMTxeTextPP::HandleKeyPress(const EventRecord& keyEvent)
{
    OBKey key(static_cast<std::int8_t>(GetEventCharacter(keyEvent)), static_cast<std::int8_t>(GetEventKeyCode(keyEvent)));
    key.SetUnmodifiedCharacter(GetEventUnmodifiedCharacter(keyEvent));
    if (mPassTab && key.GetCharacter() == '\t')
        return LCommander::HandleKeyPress(keyEvent);
    OBTxeText* text = Text();
    if (!text || !AcceptsKey(key))
        return false;
    const OBKeyEvent event = MakeKeyEvent(keyEvent, key);
    FocusDraw();
    const OMKeyRedraw redraw(*this, *text);
    const bool handled = HandleKey(event);
    if (MovesCaret(key))
        EndUndoRun();
    LCommander::SetUpdateCommandStatus(true);
    if (!handled)
        HandleFunctionKeys(event);
    TellRulerOfTheCaretsParagraph();
    redraw.Refresh(Text());
    return handled;
}

void OMTxeTextPP::TellRulerOfTheCaretsParagraph()
{
    // A key or command may give the caret's paragraph another element once the selection has moved into it.
    OBNotificationCenter::Instance().Post(kParagraphStyleChanged, static_cast<OBRulerClient*>(this));
}

void OMTxeTextPP::HandleFunctionKeys(const OBKeyEvent& keyEvent)
{
    const std::int32_t key = keyEvent.GetKey().GetKeyID();
    if (!keyEvent.GetKey().IsFunctionKey())
        return;
    if (key == OBKey::kF1) {
        LCommander* target = GetTarget();
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = noMark;
        std::string name;
        if (target)
            target->ProcessCommandStatus(kCmdUndo, enabled, usesMark, mark, name);
        if (enabled)
            target->ProcessCommand(kCmdUndo);
        return;
    }
    const CommandT commands[] = {kCmdCut, kCmdCopy, kCmdPaste};
    const std::int32_t index = key - OBKey::kF1 - 1;
    if (index >= 0 && index < 3)
        ObeyCommand(commands[index], nullptr);
}

void OMTxeTextPP::SetCommandHandler(std::unique_ptr<OMTextPaneCommandHandler> handler)
{
    mCommandHandler = std::move(handler);
}

bool OMTxeTextPP::ObeyCommand(CommandT command, void* parameter)
{
    OBTxeText* text = Text();
    if (!text)
        return LCommander::ObeyCommand(command, parameter);
    if (command == kCmdUndo || command == kCmdRedo) {
        // Redone here as undone, so that the pane shows what came back.
        if (command == kCmdUndo ? CanUndo(*text) : CanRedo(*text)) {
            FocusDraw();
            command == kCmdUndo ? text->GetUndoMgr()->Undo() : text->GetUndoMgr()->Redo();
            SelectionMayHaveChanged();
        }
        LCommander::SetUpdateCommandStatus(true);
        TellRulerOfTheCaretsParagraph();
        Refresh();
        return true;
    }
    EndUndoRun();
    FocusDraw();
    if (!OBTextDisplay::ObeyCommand(command) &&
        !(mCommandHandler && mCommandHandler->ObeyCommand(command, parameter)))
        return LCommander::ObeyCommand(command, parameter);
    SelectionMayHaveChanged();
    LCommander::SetUpdateCommandStatus(true);
    TellRulerOfTheCaretsParagraph();
    Refresh();
    return true;
}

void OMTxeTextPP::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    OBTxeText* text = Text();
    if (text && (command == kCmdUndo || command == kCmdRedo)) {
        const bool undo = command == kCmdUndo;
        enabled = undo ? CanUndo(*text) : CanRedo(*text);
        // The item names the step it takes back or again.
        if (enabled)
            name = undo ? text->GetUndoMgr()->GetUndoText() : text->GetUndoMgr()->GetRedoText();
        return;
    }
    if (OBCommandUIObject target(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
        text && OBTextDisplay::FindCommandStatus(target))
        return;
    if (!mCommandHandler || !mCommandHandler->FindCommandStatus(command, enabled, usesMark, mark, name))
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMTxeTextPP::EndUndoRun()
{
    if (OBTxeText* text = Text(); text && text->GetUndoMgr())
        text->GetUndoMgr()->CloseTopEntry();
}

bool OMTxeTextPP::CanUndo(OBTxeText& text)
{
    return text.GetUndoMgr() && text.GetUndoMgr()->CanUndo();
}

bool OMTxeTextPP::CanRedo(OBTxeText& text)
{
    return text.GetUndoMgr() && text.GetUndoMgr()->CanRedo();
}

void OMTxeTextPP::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    LView::ResizeFrameBy(widthDelta, heightDelta, refresh);
    OBTxeText* text = Text();
    if (!text || !IsTarget())
        return;
    if (OBDrawPrepMgr* manager = text->DrawPrepMgr())
        manager->PrepareToDraw();
    text->SetScrollPosition(mScrollOrigin);
    text->SetVisibleArea(LocalFrame());
    text->RevealAnchor();
}

void OMTxeTextPP::AdjustMouseSelf(Drawing::Point localPoint)
{
    OBTxeText* text = Text();
    if (!text || !IsTarget())
        return;
    FocusDraw();
    text->CursorAt({localPoint.h, localPoint.v});
}

void OMTxeTextPP::ScrollWheel(bool vertical, int delta)
{
    // The engine moves the text by the delta: a wheel turned toward the user (negative) shows what lies below.
    ScrollOwnView([&](OBTxeText& text) {
        const int pixels =
            delta * kLinesPerWheelStep * (vertical ? text.VerticalScrollUnit() : text.HorizontalScrollUnit());
        text.ScrollByPixels(vertical ? 0 : pixels, vertical ? pixels : 0);
    });
}

OBGenericRect<int> OMTxeTextPP::LocalFrame() const
{
    return {0, 0, GetFrame().Width(), GetFrame().Height()};
}

void OMTxeTextPP::SetScrollOrigin(const OBGenericPoint<int>& origin)
{
    mScrollOrigin = origin;
    ImageChanged();
    OBNotificationCenter::Instance().Post(kScrollPositionChanged, static_cast<OBSurfacePane*>(this));
}

void OMTxeTextPP::RefreshRows(const OBGenericRange<int>& rows) const
{
    LWindow* window = GetWindow();
    if (!window || !IsVisible() || rows.IsEmpty())
        return;
    const Drawing::Rect frame = CalcPortFrameRect();
    const int top = std::max(static_cast<int>(frame.top), LocalToPort({0, rows.mStart}).mY);
    const int bottom = std::min(static_cast<int>(frame.bottom), LocalToPort({0, rows.mEnd}).mY);
    if (bottom > top)
        window->InvalidateRect(OBGenericRect<int>(frame.left, top, frame.right, bottom));
}

void OMTxeTextPP::ShowGuideLine(std::int32_t x)
{
    HideGuideLine();
    mGuideLine = x;
    Refresh();
}

void OMTxeTextPP::HideGuideLine()
{
    if (mGuideLine == -1)
        return;
    mGuideLine = -1;
    Refresh();
}

OBPaintSurface OMTxeTextPP::MakePaintSurface()
{
    return OBPaintSurface(std::make_unique<OMPaintSurface>(GetWindow(), this, LocalFrame(), mScrollOrigin, 1.0));
}

void OMTxeTextPP::FocusDraw()
{
    OBTxeText* text = Text();
    if (!text)
        return;
    // The text draws its caret and highlight straight into the port, outside any update.
    FocusPort();
    if (LWindow* window = GetWindow(); gUpdateClip.pane == this && window && window->GetPort())
        window->GetPort()->SetClip(*gUpdateClip.clip);
    text->SetPaintSurface(MakePaintSurface());
}

void OMTxeTextPP::Idle()
{
    OBTxeText* text = Text();
    if (!text || !IsTarget() || mMouseTracker->StillDown())
        return;
    FocusDraw();
    const bool wasVisible = text->IsCaretVisible();
    text->Idle();
    // The blink is drawn into the port outside an update; a redraw would show the caret again at once.
    if (LWindow* window = GetWindow(); window && text->IsCaretVisible() != wasVisible)
        window->ShowPort();
}

void OMTxeTextPP::DrawSelf(Drawing::Port& port)
{
    if (OBTxeText* text = Text()) {
        const Drawing::PortState saved = port.GetState();
        DrawText(*text, port);
        port.SetState(saved);
    }
    if (mGuideLine == -1)
        return;
    // Drawn over the text each time, so that moving it is a redraw rather than an inverted line.
    const OBGenericPoint<int> local = PortToLocal({mGuideLine, mGuideLine});
    port.SetForeColor(Drawing::kBlack);
    port.MoveTo({local.mX, 0});
    port.LineTo({local.mX, GetFrame().Height() - 1});
}

bool OMTxeTextPP::FillsFrame() const
{
    return Text() && Text()->FillsSurface();
}

void OMTxeTextPP::DrawText(OBTxeText& text, Drawing::Port& port)
{
    // Focusing would clip to the whole frame: an update of a few rows draws only those. Read before a guest
    // drawing focuses the host pane, which sets the port to that pane's frame.
    const Drawing::Region clip = port.GetClip();
    // Another pane on the same text may be the one it draws through: this pane draws it from its own scroll
    // position with its own selection, and gives that pane its own back after.
    const StGuestDrawing guest(text, *this, GetSelectionPair());
    const StUpdateClip updateClip(*this, clip);
    FocusDraw();
    OBGraphics graphics(std::make_unique<OMGraphicsImp>(port));
    text.DrawOn(graphics);
    // What the other pane's format bar cannot ask the text, which is bound to this one only while it draws.
    if (!IsTarget())
        mDrawnAnchor = text.AnchorOffsetForScroll();
    // Drawing lays the text out, which may have made it longer or shorter.
    ImageChanged();
}

void OMTxeTextPP::ClickSelf(const EventRecord& event, Drawing::Point localPoint)
{
    if (!Text())
        return;
    if (!IsTarget())
        SwitchTarget(this);
    EndUndoRun();
    FocusDraw();
    if (TrackSelectionDrag(event, localPoint))
        return;
    OBMouseEvent mouseEvent((event.modifiers & cmdKey) != 0, (event.modifiers & shiftKey) != 0,
                            (event.modifiers & optionKey) != 0, OBClock::Current(), CountClick(event),
                            {localPoint.h, localPoint.v});
    TrackSelection(mouseEvent);
}

std::int32_t OMTxeTextPP::CountClick(const EventRecord& event)
{
    const bool soon = mClickCount > 0 && event.when - mLastClickTime <= GetDblTime();
    const bool near = std::abs(event.where.h - mLastClickPoint.h) <= kDoubleClickDistance &&
                      std::abs(event.where.v - mLastClickPoint.v) <= kDoubleClickDistance;
    mClickCount = soon && near ? mClickCount + 1 : 1;
    mLastClickTime = event.when;
    mLastClickPoint = event.where;
    return mClickCount;
}

OBGenericPoint<int> OMTxeTextPP::LocalMouse()
{
    const Point global = mMouseTracker->GetMouse();
    return PortToLocal(GlobalToPort({global.h, global.v}));
}

void OMTxeTextPP::TrackSelection(OBMouseEvent& mouseEvent)
{
    // The text's selection counts until the release, however the loop ends.
    const StEventFlag busy(*this);
    MouseDown(mouseEvent);
    while (mMouseTracker->StillDown()) {
        mMouseTracker->AwaitMouse();
        // The events let through may have taken the text away.
        if (!Text())
            return;
        FocusDraw();
        mouseEvent.SetLocation(LocalMouse());
        MouseDragged(mouseEvent);
        Text()->RevealAnchor();
        Refresh();
    }
    MouseUp(mouseEvent);
    TellRulerOfTheCaretsParagraph();
    Refresh();
}

void OMTxeTextPP::FinishCreateSelf()
{
    mGuideLine = -1;
    mPassTab = false;
}

void OMTxeTextPP::ActivateWindow()
{
    if (LWindow* window = GetWindow())
        window->Select();
}

void OMTxeTextPP::BeTarget()
{
    if (Text()) {
        FocusDraw();
        Activate();
    }
    Refresh();
}

void OMTxeTextPP::DontBeTarget()
{
    EndUndoRun();
    if (OBTxeText* text = Text()) {
        FocusDraw();
        text->Activate(false);
        if (text->DrawPrepMgr() == this)
            text->SetDrawPrepMgr(nullptr);
    }
}
