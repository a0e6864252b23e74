/*
 * The name is the record's whole content, kept in the base record rather than in a field here.
 */
#include "Common/file-formats/older-binary/O4NameObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4NameObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteString(walker, GetName());
}

void O4NameObject::ReadFields(txeFileWalker* walker)
{
    O4ReadName(walker, this);
}
