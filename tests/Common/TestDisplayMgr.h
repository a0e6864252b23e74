// A display manager whose active display is whichever a test names.
#pragma once

#include "Common/script-pane/OBDisplayMgr.h"

class TestDisplayMgr : public OBDisplayMgr {
public:
    OBTextDisplay* GetActiveDisplay() override { return mDisplay; }
    OBTextDisplay* mDisplay = nullptr;
};
