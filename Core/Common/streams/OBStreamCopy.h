// Copies bytes from an input stream to an output stream in small pieces.
#pragma once

#include <cstdint>

class OBIStream;
class OBOStream;

// Throws "Corrupted file" when the input holds fewer than count bytes before its limit.
void OBStreamCopy(OBIStream& input, OBOStream& output, std::int32_t count);
