// Brackets a batch of text changes so that the text redraws once, when the batch ends.
#pragma once

class OBTextInterface;

class OBTextUpdateGuard {
public:
    // endFlag 1 refreshes the display when the bracket closes.
    OBTextUpdateGuard(OBTextInterface& text, int endFlag);
    ~OBTextUpdateGuard();
    OBTextUpdateGuard(const OBTextUpdateGuard&) = delete;
    OBTextUpdateGuard& operator=(const OBTextUpdateGuard&) = delete;

private:
    OBTextInterface& mText;
    int mEndFlag;
};
