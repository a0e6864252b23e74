/*
 * Streams the paragraph format as named fields, in the same order both ways, with alignment
 * carried as a 32-bit number.
 */
#include "Core/Common/values/OBParagraphSpec.h"

#include "Core/Common/streams/OBNamedField.h"

void OBParagraphSpec::Read(OBIStream& stream)
{
    // Starts from the current alignment, so if the stream declines the field, the old value is
    // written back below.
    auto alignment = static_cast<std::int32_t>(mAlignment);
    stream >> OBField("StyleSheetID", static_cast<OBStreamObject&>(mStyleSheetID)) >>
        OBField("FirstIndent", mFirstIndent) >> OBField("LeftIndent", mLeftIndent) >>
        OBField("SpaceAfter", mRightIndent) >> OBField("SpaceBefore", mSpaceBefore) >>
        OBField("Spacing", mSpacing) >> OBField("Alignment", alignment) >> OBField("NewPage", mNewPage) >>
        OBField("Leading", mLeading);
    // The enum's underlying type is int32, so a number outside the named values survives the cast.
    mAlignment = static_cast<OBAlignment>(alignment);
}

void OBParagraphSpec::Write(OBOStream& stream) const
{
    const auto alignment = static_cast<std::int32_t>(mAlignment);
    stream << OBField("StyleSheetID", static_cast<const OBStreamObject&>(mStyleSheetID))
           << OBField("FirstIndent", mFirstIndent) << OBField("LeftIndent", mLeftIndent)
           << OBField("SpaceAfter", mRightIndent) << OBField("SpaceBefore", mSpaceBefore)
           << OBField("Spacing", mSpacing) << OBField("Alignment", alignment) << OBField("NewPage", mNewPage)
           << OBField("Leading", mLeading);
}
