/*
 * Packs a record as its name, a short, a long and a short, and reads them back in that order, so a
 * change to one method needs its match in the other.
 */
#include "Common/file-formats/older-binary/O4NoteMarker.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4NoteMarker::WriteFields(txeFileWalker* walker) const
{
    O4WriteString(walker, GetName());
    O4WriteShort(walker, marker);
    O4WriteLong(walker, active);
    O4WriteShort(walker, unused);
}

void O4NoteMarker::ReadFields(txeFileWalker* walker)
{
    O4ReadName(walker, this);
    marker = O4ReadShort(walker);
    active = O4ReadLong(walker);
    unused = O4ReadShort(walker);
}
