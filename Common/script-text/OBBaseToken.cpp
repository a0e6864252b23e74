/*
 * Writes a token as its name alone, leaving its value out.
 */
#include "Common/script-text/OBBaseToken.h"

#include "Core/Common/streams/OBOStream.h"

void OBBaseToken::Write(OBOStream& stream) const
{
    stream.WriteString(mName);
}
