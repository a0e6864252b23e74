/*
 * Writes a token to a stream as its name string alone.
 */
#include "Common/OBBaseToken.h"

#include "Core/Common/Streams/OBOStream.h"

void OBBaseToken::Write(OBOStream& stream) const
{
    stream.WriteString(mName);
}
