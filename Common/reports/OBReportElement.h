// The format of one kind of report line: its kind, its paragraph format and its font.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"

#include <cstdint>

class OBReportElement {
public:
    // The default element: kind 0, nothing of its paragraph format valid, the default font.
    OBReportElement() = default;
    OBReportElement(std::int32_t kind, const OBParagraphDesc& paragraphDesc, const OBFontSpec& fontSpec);
    virtual ~OBReportElement() = default;

    std::int32_t GetKind() const { return mKind; }
    const OBParagraphDesc& GetParagraphDesc() const { return mParagraphDesc; }
    const OBFontSpec& GetFontSpec() const { return mFontSpec; }

    // Takes only the fields valid in the desc, each with its flag; the others keep value and flag.
    void ApplyParagraphDesc(const OBParagraphDesc& desc);
    // An equal font leaves the element as it is.
    void SetFontSpec(const OBFontSpec& spec);

private:
    std::int32_t mKind = 0;
    OBParagraphDesc mParagraphDesc;
    OBFontSpec mFontSpec = OBFontDesc();
};
