/*
 * Stores a scene summary as an embedded object: the base fields come first, then the summary
 * string, then the reserved part, and ReadFrom takes the first two in the same order, so both
 * methods must change together.
 */
#include "Common/script-text/scenes/OBSceneSummaryEmbedRef.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

OBSceneSummaryEmbedRef::OBSceneSummaryEmbedRef(std::string summary)
    : OBEmbeddedRef(kType, 0, 0), mSummary(std::move(summary))
{
}

OBSceneSummaryEmbedRef::OBSceneSummaryEmbedRef(txeMemory item) : OBEmbeddedRef(item)
{
    // The base read its own fields only: this object's were not made yet.
    BindItem();
}

void OBSceneSummaryEmbedRef::ReadFrom(OBIStream& stream)
{
    OBEmbeddedRef::ReadFrom(stream);
    std::string summary;
    stream.ReadString(summary);
    mSummary = std::move(summary);
}

void OBSceneSummaryEmbedRef::WriteTo(OBOStream& stream) const
{
    OBEmbeddedRef::WriteTo(stream);
    stream.WriteString(mSummary);
    WriteReserved(stream);
}
