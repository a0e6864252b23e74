/*
 * Packs a font record, a string and a rectangle, and reads them back in the same order, the string
 * through a bounded buffer size.
 */
#include "Common/file-formats/older-binary/O4TitlePageObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4TitlePageObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteRecord(walker, font);
    O4WriteString(walker, text);
    txePackLongRect(walker, bounds);
}

void O4TitlePageObject::ReadFields(txeFileWalker* walker)
{
    O4ReadRecord(walker, &font);
    O4ReadString(walker, kO4StringBuffer, &text);
    txeUnpackLongRect(walker, &bounds);
}
