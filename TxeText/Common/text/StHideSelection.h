// Hides a text's caret or highlight while it lives, for callers that redraw the text themselves, and marks the
// engine document meanwhile so that its hooks know the selection is away.
#pragma once

class OBTxeText;

class StHideSelection {
public:
    explicit StHideSelection(OBTxeText& text);
    ~StHideSelection();
    StHideSelection(const StHideSelection&) = delete;
    StHideSelection& operator=(const StHideSelection&) = delete;

private:
    OBTxeText& mText;
    bool mWasShown;
};
