/*
 * Moves the bytes through a fixed stack buffer, so memory use does not grow with count.
 */
#include "Core/Common/streams/OBStreamCopy.h"

#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <algorithm>

void OBStreamCopy(OBIStream& input, OBOStream& output, std::int32_t count)
{
    // Checking first makes a short input fail before the output has received a byte.
    if (count > input.GetRemaining())
        OBThrowCorruptedFile();
    constexpr std::int32_t kPiece = 1024;
    std::uint8_t buffer[kPiece];
    while (count > 0) {
        // A count of 2500 goes as 1024, 1024 and 452.
        const std::int32_t piece = std::min(count, kPiece);
        input.ReadBytes(buffer, piece);
        output.WriteBytes(buffer, piece);
        count -= piece;
    }
}
