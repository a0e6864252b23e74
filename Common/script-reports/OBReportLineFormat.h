// The format a report writes a line with: a line format of its preferences, as the report adjusted it, and a hanging
// indent (left at 0 by every report here).
#pragma once

#include "Common/reports/OBReportElement.h"

#include <cstdint>

class OBReportLineFormat {
public:
    OBReportLineFormat() = default;
    explicit OBReportLineFormat(const OBReportElement& element) : mElement(element) {}

    // Takes the element's kind and formats; the hanging indent stays.
    OBReportLineFormat& operator=(const OBReportElement& element)
    {
        mElement = element;
        return *this;
    }

    OBReportElement& Element() { return mElement; }
    const OBReportElement& Element() const { return mElement; }
    const OBFontSpec& Font() const { return mElement.GetFontSpec(); }
    std::int32_t LeftIndent() const { return mElement.GetParagraphDesc().GetLeftIndent(); }
    std::int32_t RightIndent() const { return mElement.GetParagraphDesc().GetRightIndent(); }
    std::int32_t HangingIndent() const { return mHangingIndent; }

private:
    OBReportElement mElement;
    std::int32_t mHangingIndent = 0;
};
