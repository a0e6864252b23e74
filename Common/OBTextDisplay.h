// What the go-to finders need of a view that shows a text: the text, and a way to select a range and bring it into
// view.
#pragma once

#include "Core/Common/OBGenericRange.h"

class OBTxeText;

class OBTextDisplay {
public:
    virtual ~OBTextDisplay() = default;

    virtual OBTxeText& DisplayedText() = 0;
    virtual void SelectAndReveal(const OBGenericRange<int>& range) = 0;
};
