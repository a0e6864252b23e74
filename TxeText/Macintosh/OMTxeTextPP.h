// The pane that shows one styled text in a window and edits it: the platform half of a text display. It turns the
// framework's keys, clicks, drawing, focus, commands and resizing into calls on the display and the text, which
// draws itself. Several panes may show one text, each with its own selection; the text's frame follows the pane
// that is the target.
//
// Invariant: every operation that needs the text does nothing (or answers "not handled") while none is plugged.
#pragma once

#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/text-services/spelling/OBSpellCheckedTextPane.h"
#include "Core/Common/values/OBGenericRange.h"
#include "TxeText/Common/ruler/OBRulerClient.h"
#include "TxeText/Common/text/OBSocket.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LView.h"
#include "platform/framework/URegistrar.h"

#include <functional>
#include <memory>
#include <string>

class OBKey;
class OBKeyEvent;
class OBMouseEvent;
class OBRangeSpec;
class OBTxeScrapBase;
class OBTxeText;
class OMMouseTracker;
class OMTextPaneCommandHandler;
class OMTextPaneDragAndDrop;

class OMTxeTextPP : public LView,
                    public LCommander,
                    public OBSocket<OBTxeText>,
                    public OBRulerClient,
                    public OBTextDisplay,
                    public OBSpellCheckedTextPane {
public:
    static constexpr ClassIDT class_ID = FourCC("OMpt");

    explicit OMTxeTextPP(LStream& stream);
    OMTxeTextPP(const Drawing::Rect& frame, LCommander* superCommander, PaneIDT paneID = 0);
    ~OMTxeTextPP() override;

    OBTxeText* Text() const { return GetPlug(); }
    // Plugs the pane into the text, or unplugs it for null; the pane's mouse listener then acts on that text.
    void Plug(OBTxeText* text);
    void SetPlug(OBTxeText* text) override;
    // Plugs the text and shows it over the whole pane.
    void Display(OBTxeText& text);

    // While a drag of the pane's own selection runs.
    bool IsDraggingSelf() const { return mDraggingSelf; }
    // Drops the scrap, or the text without one, at the offset, as the display does; a drag of the pane's own
    // selection dropped onto itself changes nothing.
    void InsertDroppedAt(std::int32_t offset, bool copy, OBTxeScrapBase* scrap, const std::string& text);

    // Drags over the pane go to this handler from now on, in place of the pane's own.
    void SetDragAndDrop(std::unique_ptr<OMTextPaneDragAndDrop> dragAndDrop);

    // Tab then goes up the commander chain instead of into the text (a field that hands on the focus).
    void SetPassTab(bool passTab) { mPassTab = passTab; }
    // Commands the display's factory does not answer go to the handler, which the pane owns, before the commander
    // chain.
    void SetCommandHandler(std::unique_ptr<OMTextPaneCommandHandler> handler);
    // Tests replace the tracker that reads the mouse while a click is held.
    void SetMouseTracker(std::shared_ptr<OMMouseTracker> tracker) { mMouseTracker = std::move(tracker); }
    OMMouseTracker& MouseTracker() const { return *mMouseTracker; }

    bool HandleKeyPress(const EventRecord& keyEvent) override;
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

    // The target pane gives the text its new frame as visible area; other panes leave the text's frame alone.
    void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh) override;
    void AdjustMouseSelf(Drawing::Point localPoint) override;
    // Scrolls the text by wheel steps along one axis.
    void ScrollWheel(bool vertical, int delta);

    OBGenericRect<int> LocalFrame() const;
    OBGenericPoint<int> ScrollOrigin() const { return mScrollOrigin; }
    // While another pane has the keys: the offset the text's anchor had when this pane last drew it from its own
    // scroll position and selection; -1 before that.
    std::int32_t DrawnAnchor() const { return mDrawnAnchor; }
    // Posts "Scroll Position Changed".
    void SetScrollOrigin(const OBGenericPoint<int>& origin);

    // Scrolls the text by one scroll-bar part (1 unit back, 2 unit forward, 3 page back, 4 page forward) along one
    // axis.
    void ScrollAxisByPart(std::int32_t part, bool vertical);
    // Scrolls the text to a position along one axis, keeping the other.
    void ScrollAxisTo(std::int32_t position, bool vertical);
    // The largest scroll position of the text; (0, 0) without one.
    OBGenericPoint<int> ScrollExtent();
    // The frame's size in scroll positions, which a long text scales down from pixels.
    OBGenericPoint<int> ScrollViewSize();
    // Tells an enclosing scroller that what the pane shows, or how far it is scrolled, changed.
    void ImageChanged();

    // The ruler's client: the text's indents and tabs at the selection, its page area on the window's port, and
    // the guide line. The text's selection, paragraph and scroll changes are posted again from here for the ruler.
    std::int32_t DisplayScale() override;
    OBParagraphSpec ParagraphFormat(const OBRangeSpec& spec) override;
    void SetParagraphFormat(const OBParagraphDesc& desc, const OBRangeSpec& spec) override;
    OBGenericRect<int> PageAreaRect() override;
    std::vector<OBValueTriple> Tabs(const OBRangeSpec& spec) override;
    void SetTabs(const OBValueTriple& tab, const OBRangeSpec& spec) override;
    double ParagraphMeasure(const OBRangeSpec& spec) override;
    OBGenericPoint<int> ScrollPosition() override;
    // The vertical line a ruler shows while a tab or margin is dragged, at a port coordinate; -1 when none.
    void ShowGuideLine(std::int32_t x) override;
    void HideGuideLine() override;
    void GuideLineMoved(std::int32_t /*doubleClicked*/) override {}
    bool IsActive() override;
    bool IsLocked() override;
    OBUndoMgr* GetUndoMgr() override;
    std::unique_ptr<OBUndoObject> MakeUndoGroup(std::int32_t action) override;
    int GuideLine() const { return mGuideLine; }
    void Notify(const OBNotification& notification) override;

    // The display's platform operations.
    OBTxeText* GetTxeText() override { return Text(); }
    // Where the text draws: this pane of its window, at the scroll origin.
    OBPaintSurface MakePaintSurface() override;
    void Refresh() override { LView::Refresh(); }
    // The window draws the rows of the pane, in its local coordinates, again at its next update.
    void RefreshRows(const OBGenericRange<int>& rows) const;
    // Tells an enclosing scroller.
    void UpdateScrollBars() override { ImageChanged(); }
    void SetScrollPosition(const OBGenericPoint<int>& position) override { SetScrollOrigin(position); }
    // Gives the text this pane's surface, so that it draws here.
    void FocusDraw() override;
    bool IsTarget() override { return LCommander::IsTarget(); }
    // The target, or the pane its super-commander makes the target again when its window comes back.
    bool IsFrontDisplay() override { return GetSuperCommander() && GetSuperCommander()->GetLatentSub() == this; }
    void ActivateWindow() override;

    // Blinks the caret while the pane is the target and no click is held; the pane's caret timer calls it.
    void Idle();
    void Perform() override { Idle(); }

    bool FillsFrame() const override;

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;
    // The presses counted for the last click: 2 for a double click.
    std::int32_t GetClickCount() const { return mClickCount; }
    void FinishCreateSelf() override;
    void BeTarget() override;
    void DontBeTarget() override;

private:
    // Scrolls the text from this pane's own position, as the guest of a pane of the same text that has the keys,
    // whose position stays; then this pane shows it from where it went.
    void ScrollOwnView(const std::function<void(OBTxeText&)>& scroll);
    static bool AcceptsKey(const OBKey& key);
    static bool MovesCaret(const OBKey& key);
    // Typing after a caret move, a command or a switch to another pane is a step of its own in the undo history.
    void EndUndoRun();
    // Undo and redo of the text, which the pane answers itself.
    static bool CanUndo(OBTxeText& text);
    static bool CanRedo(OBTxeText& text);
    void HandleFunctionKeys(const OBKeyEvent& keyEvent);
    void TellRulerOfTheCaretsParagraph();
    // Leaves the port focused elsewhere.
    void DrawText(OBTxeText& text, Drawing::Port& port);
    // Hears the plugged text's changes that the ruler and an enclosing scroller follow.
    void WatchText(OBTxeText* text);
    void TrackSelection(OBMouseEvent& mouseEvent);
    // Counts presses that follow each other within the double-click time and distance, past two as well.
    std::int32_t CountClick(const EventRecord& event);
    // A press on the selection that moves before the release drags the selection out; true when it did.
    bool TrackSelectionDrag(const EventRecord& event, Drawing::Point localPoint);
    // Once the pane shows a text in a window.
    void InstallDropArea();
    OBGenericPoint<int> LocalMouse();

    std::unique_ptr<OMTextPaneCommandHandler> mCommandHandler;
    std::shared_ptr<OMMouseTracker> mMouseTracker;
    std::unique_ptr<OMTextPaneDragAndDrop> mDragAndDrop;
    bool mDraggingSelf = false;
    OBGenericPoint<int> mScrollOrigin{0, 0};
    int mGuideLine = -1;
    std::int32_t mDrawnAnchor = -1;
    bool mPassTab = false;
    std::int32_t mClickCount = 0;
    UInt32 mLastClickTime = 0;
    Point mLastClickPoint{0, 0};
};
