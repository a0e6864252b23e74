// The panel view around one text pane: the pane in its scroller, the ruler above it, the zoom pop-up and the page
// indicator. It keeps the zoom and page labels in step with the text and hides or shows the ruler.
#pragma once

#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Macintosh/script-window/OMView.h"
#include "platform/framework/LBroadcaster.h"

#include <chrono>
#include <memory>

class LBevelButton;
class LCmdBevelButton;
class OBIdlePagination;
class OBMultiPageText;
class OBTxeText;
class OMDocumentWindow;
class OMRuler;
class OMTxeTextPP;

class OMTextView : public OMView, public OBObserver, public LListener {
public:
    static constexpr PaneIDT kTextPaneID = 2;
    static constexpr PaneIDT kRulerID = FourCC("RulR");
    // The view that holds the scroller and pane; it grows and shrinks with the ruler.
    static constexpr PaneIDT kTextAreaID = -4;
    static constexpr PaneIDT kZoomButtonID = FourCC("ZOOM");
    static constexpr PaneIDT kPageButtonID = FourCC("PAGE");
    static constexpr SInt16 kZoomMenuID = 140;
    // Shown by the page indicator while the text is not laid out in pages.
    static constexpr std::int32_t kNoPagesString = 238;
    static constexpr std::int32_t kPageOfString = 239;

    explicit OMTextView(LStream& stream);
    ~OMTextView() override;

    // Null when the view has no such pane.
    OMTxeTextPP* GetTextPane();
    void RefreshPane();
    // Any notification the view hears brings its controls up to date.
    void Notify(const OBNotification& notification) override;
    // A choice from the zoom pop-up (the message is its menu's number) works as the same choice from the menu bar:
    // the target takes the item's command.
    void ListenToMessage(MessageT message, void* parameter) override;
    virtual bool HasTabWell() = 0;
    virtual void ObserveText();

    // Shows the text in the pane; the view does not own it.
    void SetText(OBTxeText& text);
    OBTxeText* GetText() const { return mText; }
    OMDocumentWindow* GetDocumentWindow() const;
    OMRuler* GetRuler();
    // Serves the pane with the ruler, and shows or hides it as the user last chose.
    void AttachRuler();
    bool IsRulerShown() const { return mRulerShown; }

    void UpdateControls() override;
    // The pane and the area around it give the ruler its height back when it hides, and take it when it shows.
    void SetRulerVisible(bool shown) override;
    OBDisplayPane* GetDisplayPane() override;
    void Refresh() override { RefreshPane(); }

protected:
    // How often a text view's time handler runs: 25 ticks of 1/60 second.
    static constexpr auto kTickPeriod =
        std::chrono::duration_cast<OBClock::Time>(std::chrono::duration<int, std::ratio<25, 60>>(1));

    void FinishCreateSelf() override;
    // Where the format bar reads the page and scene: the selection start while it shows in the target pane, else
    // the middle of what shows; the pane's selection while another pane is the target.
    std::int32_t ReferenceOffset();
    // Counting the pages lays out all of the text, which is too slow for every key in a long one. A view that
    // answers true here has the rest of its text laid out at idle and counts the pages each time that is done after
    // a change, or after RecountPages (at its ticks); meanwhile the indicator keeps the count it has, unless the
    // page shown lies beyond it. Before the first whole count it shows the pages laid out so far, marked partial.
    virtual bool CountsPagesAtTicks() const { return false; }
    void RecountPages();

private:
    void UpdatePageButton();
    std::int32_t IndicatorPageCount(OBMultiPageText& pages, std::int32_t page);
    void PagesLaidOut();
    void UpdateZoomButton();

    OBTxeText* mText = nullptr;
    LCmdBevelButton* mPageButton = nullptr;
    LBevelButton* mZoomButton = nullptr;
    bool mRulerShown = true;
    // The page count the indicator shows; 0 until counted.
    std::int32_t mPageCount = 0;
    // The text has been laid out to its end once, so the count is whole.
    bool mPagesCounted = true;
    std::unique_ptr<OBIdlePagination> mIdlePagination;
};
