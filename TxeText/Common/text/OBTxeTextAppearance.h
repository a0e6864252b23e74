// A styled text as the application's display settings see it.
#pragma once

#include "Core/Common/graphics/OBTextAppearance.h"

class OBTxeText;

class OBTxeTextAppearance : public OBTextAppearance {
public:
    // The text must outlive this object.
    explicit OBTxeTextAppearance(OBTxeText& text) : mText(text) {}

    void SetSmartQuotes(bool smart) override;
    void SetTextColor(const OBColor& color) override;
    void SetBackgroundColor(const OBColor& color) override;

private:
    OBTxeText& mText;
};
