/*
 * Stores the block's start as a single long, written and read through the same pair of field
 * helpers.
 */
#include "Common/file-formats/older-binary/O4DualDialogObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4DualDialogObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteLong(walker, offset);
}

void O4DualDialogObject::ReadFields(txeFileWalker* walker)
{
    offset = O4ReadLong(walker);
}
