#include "Common/script-document/OBFourFileReader.h"

#include "Core/Common/streams/OBIDataStream.h"

bool OBFourFileReader::Probe(OBIDataStream& stream)
{
    stream.Rewind();
    return false;
}
