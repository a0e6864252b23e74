/*
 * Reads and writes the settings in one fixed order without names or tags, so both methods must
 * change together.
 */
#include "TxeText/Common/text/OBTxeData.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBTxeData::Read(OBIStream& stream)
{
    mForegroundColor.Read(stream);
    mInvisiblesColor.Read(stream);
    stream.ReadBool(mFillSurface);
    stream.ReadBool(mCenterHorizontally);
    // The leading travels as a plain 32-bit number, so VeryTight is stored as 0xFFFFFFFF. A value
    // with no enumerator is kept and written back as it came; OBLeadingAdjustment gives 0 for it.
    auto leading = static_cast<std::uint32_t>(mDocumentLeading);
    stream.ReadULong(leading);
    mDocumentLeading = static_cast<OBDocumentLeading>(leading);
    stream.ReadObject(mSpellCheckDocData);
    stream.ReadBool(mReservedFlag);
}

void OBTxeData::Write(OBOStream& stream) const
{
    mForegroundColor.Write(stream);
    mInvisiblesColor.Write(stream);
    stream.WriteBool(mFillSurface);
    stream.WriteBool(mCenterHorizontally);
    stream.WriteULong(static_cast<std::uint32_t>(mDocumentLeading));
    stream.WriteObject(mSpellCheckDocData);
    stream.WriteBool(mReservedFlag);
}
