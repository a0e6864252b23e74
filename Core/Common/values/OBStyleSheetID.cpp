/*
 * Holds an element style id with a paragraph style id, streams both with the consistency flag, and
 * compares paragraph styles by magnitude.
 */
#include "Core/Common/values/OBStyleSheetID.h"

#include "Core/Common/streams/OBNamedField.h"

#include <cstdlib>

OBStyleSheetID::OBStyleSheetID(std::int32_t styleID, std::int32_t paragraphStyleID, bool consistent)
    : mConsistent(consistent), mStyleID(styleID), mParagraphStyleID(paragraphStyleID)
{
}

// Ids 5 and -5 match, and 0 matches only 0; mStyleID and mConsistent have no say.
bool OBStyleSheetID::SameParagraphStyle(const OBStyleSheetID& other) const
{
    // Widened so that the most negative id has a magnitude too.
    return std::llabs(mParagraphStyleID) == std::llabs(other.mParagraphStyleID);
}

void OBStyleSheetID::Read(OBIStream& stream)
{
    stream >> OBField("StyleID", mStyleID) >> OBField("ParagraphStyleID", mParagraphStyleID) >>
        OBField("Consistent", mConsistent);
}

void OBStyleSheetID::Write(OBOStream& stream) const
{
    stream << OBField("StyleID", mStyleID) << OBField("ParagraphStyleID", mParagraphStyleID)
           << OBField("Consistent", mConsistent);
}
