// The content of a script window: one panel, or two panels above each other or side by side with a splitter band
// between them that the user drags. It keeps at most two views of each panel type, hiding a view that leaves and
// showing it again when that type comes back, and answers the View menu's panel, split and swap commands.
// Invariant: a second panel exists exactly while split; the splitter position lies within the split extent.
#pragma once

#include "Common/split-view/OBSplitView.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Macintosh/script-window/OMSplitterClient.h"
#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LView.h"
#include "platform/framework/URegistrar.h"

#include <array>
#include <cstdint>
#include <memory>

class OBSplitViewState;
class OMSplitterDragTracker;
class OMView;

// Broadcast when a panel leaves the view, with that panel's view as parameter.
constexpr MessageT msg_PanelRemoved = 50204;

class OMSplitView : public LView,
                    public LBroadcaster,
                    public LCommander,
                    public OBSplitView,
                    public OMSplitterClient,
                    public OBObserver {
public:
    static constexpr ClassIDT class_ID = FourCC("SPsv");

    // Flags of a split, only ever added.
    static constexpr std::uint32_t kNoSplitterBand = 0x10;
    static constexpr std::uint32_t kSnapToEdges = 0x40;
    static constexpr std::uint32_t kInsetForFocusRing = 0x800;

    explicit OMSplitView(LStream& stream);
    explicit OMSplitView(const Drawing::Rect& frame, PaneIDT paneID = 0);
    ~OMSplitView() override;

    OBView* GetFirstPanel() override;
    OBView* GetSecondPanel() override;
    OBView* GetActivePanel() override;
    void SetActivePanel(OBView* panel) override;
    OBPanel GetActivePanelIndex() override;
    bool SetPanel(OBPanel which, int panelType, int displayMode) override;
    std::int16_t GetSplitMode() override { return mSplitMode; }
    void SetSplitMode(std::int16_t mode) override;
    void SwapPanels() override;
    std::int16_t GetSplitterPosition() override { return mSplitterPosition; }
    // A position beyond the split extent stops at its edge.
    void SetSplitterPosition(std::int16_t position, bool layout) override;

    // A requested position of 0 is the middle, a negative one counts from the far edge.
    bool Split(std::int16_t mode, OMView* first, OMView* second, std::int16_t requested, std::uint32_t flags);
    bool SplitStacked(OMView* first, OMView* second, std::int16_t requested, std::uint32_t flags);
    bool SplitSideBySide(OMView* first, OMView* second, std::int16_t requested, std::uint32_t flags);
    // Null removes the second panel; removing the first makes the second the first. False for a view that is no
    // panel.
    bool Unsplit(OMView* panel);
    // Hides that panel and unsplits without it; nothing when not split.
    void CollapsePanel(OBPanel which);
    // Gives the panel the focus; false for null.
    bool SelectPanel(OMView* view);
    // An invalid state changes nothing.
    void RestoreState(const OBSplitViewState& state);

    OMView* GetActivePanelView();
    OMView* GetInactivePanelView();
    OBPanel GetInactivePanelNumber();

    // The active panel finishes what its user was editing before the document is saved or closed.
    void PrepareActivePanelForSave();
    void PrepareActivePanelForClose();

    void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh) override;
    void Click(const EventRecord& event, Drawing::Point portPoint) override;
    void AdjustMouseSelf(Drawing::Point localPoint) override;

    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

    void Notify(const OBNotification& notification) override;

    WindowRef GetTrackingPort() override;
    std::int16_t PositionFromPoint(std::int32_t horizontal, std::int32_t vertical) override;
    void MoveSplitter(std::int16_t oldPosition, std::int16_t newPosition) override;

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;
    void FinishCreateSelf() override;

private:
    // Null for a type that has no panel view.
    OMView* MakePanel(int panelType);
    OMView*& PanelAt(OBPanel which) { return which == OBPanel::kSecond ? mSecondPanel : mFirstPanel; }
    void ReplacePanel(OBPanel which, OMView& view, int displayMode);

    void LayoutPanels(bool refresh);
    void PlacePanel(OMView& panel, const Drawing::Rect& frame);
    int GetPanelInset() const;
    // The view's height when stacked, else its width.
    int GetSplitExtent() const;
    int NormalizePosition(int position) const;
    // Throws OBAssert for a position outside the extent. Within a panel's minimum of an edge the position snaps to
    // that edge when asked, else stops at the minimum.
    int ClampPosition(int position, bool snap) const;
    // The band in local coordinates; -1 for the current position.
    Drawing::Rect GetSplitterRect(int position = -1) const;
    bool IsInSplitter(Drawing::Point localPoint) const;
    int PositionOfLocalPoint(Drawing::Point localPoint) const;
    // Keeps the position within the panels' limits while split.
    void TakePosition(int position);
    void DrawNow();

    void DrawPanelFrames();
    void DrawSplitter(Drawing::Port& port) const;
    static void DrawGrip(Drawing::Port& port, const Drawing::Rect& band);

    std::array<OMView*, 6> mPanelCache{};
    OMView* mFirstPanel = nullptr;
    OMView* mSecondPanel = nullptr;
    std::int16_t mSplitMode = kNotSplit;
    std::uint32_t mSplitFlags = 0;
    std::int16_t mSplitterPosition = 0;
    bool mSnapToEdges = true;
    bool mErasePending = false;
    std::unique_ptr<OMSplitterDragTracker> mTracker;
};
