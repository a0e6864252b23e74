// What the application's display settings change on the text of a window as it is shown. The text layer answers
// it, so that the settings need not know the text.
#pragma once

#include "Core/Common/values/OBColor.h"

class OBTextAppearance {
public:
    virtual ~OBTextAppearance() = default;

    virtual void SetSmartQuotes(bool smart) = 0;
    // The colour text takes where it has none of its own.
    virtual void SetTextColor(const OBColor& color) = 0;
    virtual void SetBackgroundColor(const OBColor& color) = 0;
};
