// The format of one kind of report line: its kind, its paragraph format and its font.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"

#include <cstdint>

class OBReportElement {
public:
    // Kinds 1 to 8 are the lines of a report's element preferences: 1 the title, 7 the page header, 8 the footer.
    static constexpr std::int32_t kDefaultKind = 0;

    // The default element: kind 0, nothing of its paragraph format valid, the default font at 12 points, plain.
    OBReportElement() = default;
    // Kind 0 ignores the formats given and is the default element; any other kind takes them, its background
    // made the reports' shared one.
    OBReportElement(std::int32_t kind, const OBParagraphDesc& paragraphDesc, const OBFontSpec& fontSpec);
    virtual ~OBReportElement() = default;

    // What a report's lines are drawn on.
    static OBColor SharedBackgroundColor() { return OBColor::White(); }

    std::int32_t GetKind() const { return mKind; }
    const OBParagraphDesc& GetParagraphDesc() const { return mParagraphDesc; }
    const OBFontSpec& GetFontSpec() const { return mFontSpec; }

    // Takes only the fields valid in the desc, each with its flag; the others keep value and flag.
    void MergeParagraphDesc(const OBParagraphDesc& desc);
    // An equal font leaves the element as it is.
    void SetFont(const OBFontSpec& spec);

private:
    std::int32_t mKind = kDefaultKind;
    OBParagraphDesc mParagraphDesc;
    OBFontSpec mFontSpec = OBFontDesc();
};
