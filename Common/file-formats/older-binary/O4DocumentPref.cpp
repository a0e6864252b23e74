/*
 * Reads eleven shorts, an optional nested navigator record and a closing short; a byte run
 * standing where that short would be marks the navigator.
 */
#include "Common/file-formats/older-binary/O4DocumentPref.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4DocumentPref::ReadFields(txeFileWalker* walker)
{
    txeUnpackValues(walker, values.data(), static_cast<std::int32_t>(values.size()));
    // Older writers had no navigator.
    if (O4NextIsBytes(walker))
        O4ReadRecord(walker, &navigator);
    last = O4ReadShort(walker);
}
