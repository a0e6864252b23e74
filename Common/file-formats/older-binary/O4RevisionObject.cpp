/*
 * Packs a record as its name, a colour, two shorts and a long, and reads them back in the same
 * order. The two shorts are alike in size, so swapping them would go unnoticed.
 */
#include "Common/file-formats/older-binary/O4RevisionObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4RevisionObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteString(walker, GetName());
    txePackColor(walker, colour);
    O4WriteShort(walker, unused);
    O4WriteShort(walker, identifier);
    O4WriteLong(walker, value);
}

void O4RevisionObject::ReadFields(txeFileWalker* walker)
{
    O4ReadName(walker, this);
    txeUnpackColor(walker, &colour);
    unused = O4ReadShort(walker);
    identifier = O4ReadShort(walker);
    value = O4ReadLong(walker);
}
