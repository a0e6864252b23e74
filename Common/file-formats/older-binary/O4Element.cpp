/*
 * Packs an element as a nested font record, two strings and ten shorts, and unpacks them in that
 * same order; the element's own name comes before returnName.
 */
#include "Common/file-formats/older-binary/O4Element.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4Element::WriteFields(txeFileWalker* walker) const
{
    O4WriteRecord(walker, font);
    O4WriteString(walker, GetName());
    O4WriteString(walker, returnName);
    txePackValues(walker, values.data(), kValueCount);
}

void O4Element::ReadFields(txeFileWalker* walker)
{
    O4ReadRecord(walker, &font);
    O4ReadName(walker, this);
    O4ReadString(walker, kO4StringBuffer, &returnName);
    txeUnpackValues(walker, values.data(), kValueCount);
}
