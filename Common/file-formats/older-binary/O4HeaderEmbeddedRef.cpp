/*
 * Adds a field name to the embedded record: the base methods treat the kind first, then the name
 * follows. The reserve written last is left unread.
 */
#include "Common/file-formats/older-binary/O4HeaderEmbeddedRef.h"

#include "Common/file-formats/older-binary/O4Fields.h"

std::unique_ptr<O4PackObject> O4HeaderEmbeddedRef::NewInstance() const
{
    return std::make_unique<O4HeaderEmbeddedRef>();
}

void O4HeaderEmbeddedRef::WriteFields(txeFileWalker* walker) const
{
    O4EmbeddedRef::WriteFields(walker);
    O4WriteString(walker, fieldName);
    WriteReserve(walker);
}

void O4HeaderEmbeddedRef::ReadFields(txeFileWalker* walker)
{
    O4EmbeddedRef::ReadFields(walker);
    O4ReadString(walker, kO4StringBuffer, &fieldName);
}
