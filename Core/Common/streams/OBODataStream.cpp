/*
 * Lays out a document as a magic word and a link word, followed by records that each hold a link,
 * an identifier and a length-framed object. Links are filled in late: mLastLink keeps the place of
 * the newest one until the next identified record is written.
 */
#include "Core/Common/streams/OBODataStream.h"

#include "Core/Common/streams/OBDocumentMagic.h"
#include "Core/Common/streams/OBStreamObject.h"

OBODataStream::OBODataStream(OBMemObject& memory) : OBOStream(memory)
{
    Reset();
}

OBODataStream::OBODataStream(OBFileStream& file) : OBOStream(file)
{
    Reset();
}

void OBODataStream::WriteHeader(std::uint32_t magic)
{
    OBOStream::Reset();
    WriteULong(magic);
    mLastLink = GetPosition();
    WriteLong(-1);
}

void OBODataStream::Reset()
{
    WriteHeader(kOBDocumentMagic);
}

void OBODataStream::Clear()
{
    WriteHeader(kOBLockedDocumentMagic);
}

void OBODataStream::WriteObject(const OBStreamObject& object)
{
    const std::int32_t id = object.GetID();
    if (id != -1) {
        // The header takes bytes 0 to 7 with its link at 4, so a first identified record at 8
        // writes 8 there. An object with identifier -1 is stored but not linked.
        const std::int32_t record = GetPosition();
        SetPosition(mLastLink);
        WriteLong(record);
        SetPosition(record);
        mLastLink = record;
    }
    WriteLong(-1);
    WriteLong(id);
    OBOStream::WriteObject(object);
}
