/*
 * Packs a deletion as a long offset followed by a short revision; reading must take the two in
 * that same order.
 */
#include "Common/file-formats/older-binary/O4DeletionDataObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4DeletionDataObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteLong(walker, offset);
    O4WriteShort(walker, revision);
}

void O4DeletionDataObject::ReadFields(txeFileWalker* walker)
{
    offset = O4ReadLong(walker);
    revision = O4ReadShort(walker);
}
