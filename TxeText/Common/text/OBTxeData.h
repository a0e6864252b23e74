// The settings a styled text stores behind its engine data: colours, frame settings, line spacing and the
// spell-check ignore lists. The field order is part of the file formats.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/text-services/spelling/OBSpellCheckDocData.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>

// How much every laid-out line's height changes: Tight one point less, Normal none, Loose one point more,
// VeryTight two points less.
enum class OBDocumentLeading : std::uint32_t { Tight = 0, Normal = 1, Loose = 2, VeryTight = 0xFFFFFFFF };

// Points a leading adds to each line; 0 for a value no writer uses. Inline, as every line built asks.
constexpr std::int32_t OBLeadingAdjustment(OBDocumentLeading leading)
{
    switch (leading) {
    case OBDocumentLeading::Tight:
        return -1;
    case OBDocumentLeading::Loose:
        return 1;
    case OBDocumentLeading::VeryTight:
        return -2;
    case OBDocumentLeading::Normal:
        break;
    }
    return 0;
}

class OBTxeData : public OBStreamObject {
public:
    OBColor mForegroundColor = OBColor::Black();
    OBColor mInvisiblesColor = OBColor::MidGray();
    bool mFillSurface = false;
    bool mCenterHorizontally = false;
    OBDocumentLeading mDocumentLeading = OBDocumentLeading::Normal;
    // Kept for the writers that use it; the text itself does not.
    bool mReservedFlag = false;
    OBSpellCheckDocData mSpellCheckDocData;

    // Fields a newer writer appended are left to the caller's frame to skip.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;
};
