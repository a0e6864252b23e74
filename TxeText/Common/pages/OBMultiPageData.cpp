/*
 * Moves the page settings between memory and a stream. Read and Write take the same six fields in
 * the same order, so a change to one needs the same change in the other.
 */
#include "TxeText/Common/pages/OBMultiPageData.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBMultiPageData::Read(OBIStream& stream)
{
    stream.ReadBool(mPageView);
    stream.ReadObject(mHeaderMgr);
    stream.ReadLong(mTopMargin);
    stream.ReadLong(mBottomMargin);
    stream.ReadLong(mHeaderMargin);
    stream.ReadLong(mFooterMargin);
}

void OBMultiPageData::Write(OBOStream& stream) const
{
    stream.WriteBool(mPageView);
    stream.WriteObject(mHeaderMgr);
    stream.WriteLong(mTopMargin);
    stream.WriteLong(mBottomMargin);
    stream.WriteLong(mHeaderMargin);
    stream.WriteLong(mFooterMargin);
}
