// The in-place editor of a scene pane's fields: a pane laid over the field being edited (a card's summary or
// heading) and hidden otherwise, the keyboard target while it shows. Tab, Escape and losing the keys or the window
// are told to the scene pane as the editor's messages, which store the text.
#pragma once

#include "TxeText/Common/text/OBTxeTextEdit.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LPane.h"

class OMSceneSummaryEdit : public LPane, public LCommander, public OBTxeTextEdit {
public:
    // Text insets: a card's summary, and one-line headings and titles.
    static constexpr int kSummaryInset = 3;
    static constexpr int kHeadingInset = 1;

    // Hidden until a field's edit begins.
    OMSceneSummaryEdit();

    void SetTextInset(int inset) { mTextInset = inset; }
    int GetTextInset() const { return mTextInset; }
    // Field frames are in the table's image, whose top-left lies here in the editor's super view.
    void SetImageOrigin(Drawing::Point origin) { mImageOrigin = origin; }
    // Shows the editor and gives it the keys.
    void ShowAndTarget();

    // --- The text edit's host ---
    void Hide() override;
    bool IsShown() const override { return IsVisible(); }
    OBPaintSurface MakePaintSurface() override;
    void Refresh() override { LPane::Refresh(); }
    void PlaceFrame(const OBGenericRect<int>& frame) override;
    void StoreFrame(const OBGenericRect<int>& frame) override;
    OBGraphics MeasuringGraphics() override;
    // The text lies inside the pane by the inset.
    OBGenericRect<int> ToTextRect(const OBGenericRect<int>& rect) const override;

    // --- Keys and commands ---
    bool HandleKeyPress(const EventRecord& keyEvent) override;
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    // One line towards the start for a positive delta, towards the end otherwise.
    void ScrollWheel(int delta);

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;
    void BeTarget() override;
    // Losing the keys (another pane, another window) stores the field and hides the editor.
    void DontBeTarget() override;

private:
    int mTextInset = 0;
    Drawing::Point mImageOrigin{0, 0};
    bool mLosingFocus = false;
    // A second click within the double-click time selects a word.
    UInt32 mLastClickTicks = 0;
};
