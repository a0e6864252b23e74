// A navigation key that only scrolls the view, leaving the selection where it is.
#pragma once

#include "TxeText/Common/editing/OBTextNavigatorImp.h"

#include <cstdint>

class OMDocScroller : public OBTextNavigatorImp {
public:
    // One of the pane's vertical scroll codes.
    OMDocScroller(OBTextPane& pane, std::int32_t scrollCode) : OBTextNavigatorImp(pane), mScrollCode(scrollCode) {}

protected:
    bool Navigate() override;

private:
    std::int32_t mScrollCode;
};
