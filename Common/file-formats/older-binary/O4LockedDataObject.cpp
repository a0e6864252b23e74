/*
 * Packs a locked page as a long page start and then the shorts a and b, and reads them back in
 * that order.
 */
#include "Common/file-formats/older-binary/O4LockedDataObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4LockedDataObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteLong(walker, pageStart);
    O4WriteShort(walker, a);
    O4WriteShort(walker, b);
}

void O4LockedDataObject::ReadFields(txeFileWalker* walker)
{
    pageStart = O4ReadLong(walker);
    a = O4ReadShort(walker);
    b = O4ReadShort(walker);
}
