/*
 * Stores a font as its name, a one-byte run, size, style bits, colour, alignment and a closing
 * zero. The reader steps over the one-byte run and drops the closing short.
 */
#include "Common/file-formats/older-binary/O4FontPackObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4FontPackObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteString(walker, fontName);
    // Must stay, because the reader skips one run here before it takes pointSize.
    txePackBytes(walker, "", 1);
    O4WriteShort(walker, pointSize);
    O4WriteLong(walker, styleBits);
    txePackColor(walker, colour);
    O4WriteShort(walker, alignment);
    O4WriteShort(walker, 0);
}

void O4FontPackObject::ReadFields(txeFileWalker* walker)
{
    O4ReadString(walker, kO4StringBuffer, &fontName);
    O4SkipBytes(walker);
    pointSize = O4ReadShort(walker);
    styleBits = O4ReadLong(walker);
    txeUnpackColor(walker, &colour);
    alignment = O4ReadShort(walker);
    O4ReadShort(walker);
}
