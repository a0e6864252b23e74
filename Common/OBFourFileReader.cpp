/*
 * Answers false for any stream and leaves it rewound to its start.
 */
#include "Common/OBFourFileReader.h"

#include "Core/Common/Streams/OBIDataStream.h"

bool OBFourFileReader::Probe(OBIDataStream& stream)
{
    stream.Rewind();
    return false;
}
