// The platform-neutral half of a pane that shows and edits a styled text. Several displays may show one text, which
// has a single selection: each display keeps its own selection and typing font and puts them back into the text
// when it becomes active or draws. Keys, clicks and menu commands reach the text through it.
#pragma once

#include "TxeText/Common/editing/OBDisplayPane.h"
#include "TxeText/Common/editing/OBTextPane.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/graphics/OBPaintSurface.h"
#include "TxeText/Common/text/OBDrawPrepMgr.h"

#include <memory>
#include <string>

class OBCommandUIObject;
class OBTextPaneCommandFactory;
class OBTxeScrapBase;
class OBTxeText;

class OBTextDisplay : public OBDrawPrepMgr, public OBDisplayPane, public OBObserver, public OBTextPane {
public:
    // Start above end: no selection recorded yet.
    static constexpr OBGenericRange<int> kUnsetSelection{0x7fffffff, 0};

    OBTextDisplay();
    ~OBTextDisplay() override;

    // --- What the platform pane supplies ---
    // Null while the pane shows no text.
    virtual OBTxeText* GetTxeText() = 0;
    virtual OBPaintSurface MakePaintSurface() = 0;
    // Invalidates the whole pane.
    virtual void Refresh() = 0;
    virtual void UpdateScrollBars() = 0;
    // The pane shows the text from this point on.
    virtual void SetScrollPosition(const OBGenericPoint<int>& position) = 0;
    // Prepares the pane for drawing.
    virtual void FocusDraw() = 0;
    bool IsTarget() override = 0;
    // The display whose selection and scroll are its text's: the target, or while the keys are in another window,
    // the display that had them last in its own.
    virtual bool IsFrontDisplay() { return IsTarget(); }

    // The text of a display that shows one; the finders use it.
    OBTxeText& DisplayedText() { return *GetTxeText(); }
    OBTextInterface* GetTextInterface() override;
    OBScrollable* GetScrollable() override;
    void PassKeyToText(OBKeyEvent& event) override;

    // --- Selection ---
    // Also records the range as this display's own.
    void SetSelection(const OBRangeSpec& spec, std::int16_t drawMode) override;
    OBGenericRange<int> GetSelectionPair() const { return mSelection; }
    // Selects the range and brings it into view.
    virtual void SelectAndReveal(const OBGenericRange<int>& range);
    // Scrolls the range into view (placement 0: only as far as needed) without changing the selection.
    void SelectAndReveal(std::int32_t placement, const OBRangeSpec& spec);
    void RecordSelection(const OBGenericRange<int>& range);
    // Takes up the text's selection when it differs from the recorded one; a narrower one refreshes the pane.
    void SelectionMayHaveChanged();
    void RefreshFontDesc();
    void CopyFontState(const OBTextDisplay& other) { mFontDesc = other.mFontDesc; }
    std::vector<OBGenericRange<int>> GetSelectedRanges() override { return {mSelection}; }
    // Only the first range counts; an empty list changes nothing.
    void SetSelectedRanges(const std::vector<OBGenericRange<int>>& ranges) override;
    void ScrollToCaret() override;
    void ScrollBy(std::int32_t horizontal, std::int32_t vertical) override;
    void RevealSelection();
    void RefreshAfterChange();
    // How far below the top of the visible area the selection start's line stands, on the device; 0 without a text.
    int CaretTopOffset();

    // --- The shared text ---
    // Makes this display the text's current one, with its own selection and typing font; nothing without a text.
    void AttachText();
    void Activate() override;
    void ObserveText();
    // Before the text draws: this display's selection counts unless a key or click of its own is running.
    void PrepareToDraw() override;
    void FinishDrawing() override {}
    void Notify(const OBNotification& notification) override;

    // --- Keys, clicks and commands ---
    bool HandleKey(const OBKeyEvent& event);
    bool MouseDown(const OBMouseEvent& event) override;
    void MouseDragged(const OBMouseEvent& event) override;
    void MouseUp(const OBMouseEvent& event) override;
    // False when the factory has no command for the number, so the request goes on to the next handler.
    bool FindCommandStatus(OBCommandUIObject& target);
    bool ObeyCommand(std::int32_t number);
    // Takes ownership; the previous factory is deleted.
    void SetCommandFactory(std::unique_ptr<OBTextPaneCommandFactory> factory);

    // --- Editing; a locked text is left as it is ---
    // One undo step.
    void ReplaceSelection(const std::string& text);
    // Deletes the selection widened by the smart word rule; true when it was widened.
    bool DeleteSelectionSmart();
    // A drop at the offset: a move inside this text first deletes the dragged selection. The scrap wins over the
    // text when given.
    void InsertDropped(std::int32_t offset, bool fromThisText, bool copy, OBTxeScrapBase* scrap,
                       const std::string& text);

    // Marks the display busy for its lifetime, as a key or click does.
    class StEventFlag {
    public:
        explicit StEventFlag(OBTextDisplay& display) : mDisplay(display) { mDisplay.mBusy = true; }
        ~StEventFlag() { mDisplay.mBusy = false; }
        StEventFlag(const StEventFlag&) = delete;
        StEventFlag& operator=(const StEventFlag&) = delete;

    private:
        OBTextDisplay& mDisplay;
    };

protected:
    virtual void ScrollPositionChanged() {}
    virtual void SelectionChanged(const OBGenericRange<int>&) {}
    virtual void TextChanged() {}

private:
    // Puts this display's selection back into the text when the text's differs.
    void RestoreSelection(OBTxeText& text);
    bool IsEditable();
    void Post(const std::string& name);

    OBGenericRange<int> mSelection = kUnsetSelection;
    bool mBusy = false;
    std::unique_ptr<OBTextPaneCommandFactory> mCommandFactory;
    OBFontDesc mFontDesc;
};
