/*
 * Stores a macro as its name, the seven strings and a long. Both directions loop over the same
 * array, so its size is part of the stored form.
 */
#include "Common/file-formats/older-binary/O4MacroName.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4MacroName::WriteFields(txeFileWalker* walker) const
{
    O4WriteString(walker, GetName());
    for (const std::string& text : strings)
        O4WriteString(walker, text);
    O4WriteLong(walker, value);
}

void O4MacroName::ReadFields(txeFileWalker* walker)
{
    O4ReadName(walker, this);
    for (std::string& text : strings)
        O4ReadString(walker, kO4StringBuffer, &text);
    value = O4ReadLong(walker);
}
