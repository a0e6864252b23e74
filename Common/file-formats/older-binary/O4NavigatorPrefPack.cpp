/*
 * Reads a nested font, a row of shorts, a rectangle and a closing short, strictly in that order; a
 * missing font run leaves the font as constructed.
 */
#include "Common/file-formats/older-binary/O4NavigatorPrefPack.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4NavigatorPrefPack::ReadFields(txeFileWalker* walker)
{
    O4ReadRecord(walker, &font);
    txeUnpackValues(walker, values.data(), static_cast<std::int32_t>(values.size()));
    txeUnpackLongRect(walker, &bounds);
    last = O4ReadShort(walker);
}
