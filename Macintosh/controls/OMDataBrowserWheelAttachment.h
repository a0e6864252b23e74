// The mouse wheel over a list: each step moves its rows by three, up when the wheel turns away from the user.
#pragma once

#include "Core/Macintosh/controls/OMScrollWheelAttachment.h"

class LDataBrowser;

class OMDataBrowserWheelAttachment : public OMScrollWheelAttachment {
public:
    explicit OMDataBrowserWheelAttachment(LDataBrowser& browser) : mBrowser(browser) {}

protected:
    void ScrollWheel(bool vertical, int delta) override;

private:
    LDataBrowser& mBrowser;
};
