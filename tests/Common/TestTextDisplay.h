// A text display over a text with no window behind it: it draws nowhere and counts its refreshes.
#pragma once

#include "TxeText/Common/editing/OBTextDisplay.h"
#include "TxeText/Common/text/OBTxeText.h"

class TestTextDisplay : public OBTextDisplay {
public:
    explicit TestTextDisplay(OBTxeText& text) : mText(text) {}

    OBTxeText* GetTxeText() override { return &mText; }
    OBPaintSurface MakePaintSurface() override { return mText.PaintSurface(); }
    void Refresh() override { ++mRefreshes; }
    void UpdateScrollBars() override {}
    void SetScrollPosition(const OBGenericPoint<int>&) override {}
    void FocusDraw() override {}
    bool IsTarget() override { return mTarget; }

    OBTxeText& mText;
    bool mTarget = true;
    int mRefreshes = 0;
};
