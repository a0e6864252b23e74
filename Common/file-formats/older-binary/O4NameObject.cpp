#include "Common/file-formats/older-binary/O4NameObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

void O4NameObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteString(walker, GetName());
}

void O4NameObject::ReadFields(txeFileWalker* walker)
{
    std::string name;
    O4ReadString(walker, kO4StringBuffer, &name);
    SetName(name);
}
