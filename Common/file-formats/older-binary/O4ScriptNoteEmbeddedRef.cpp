/*
 * Adds a byte image with its length, three numbers and a rectangle to the fields of the base
 * reference, which come first in both directions.
 */
#include "Common/file-formats/older-binary/O4ScriptNoteEmbeddedRef.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

// Without this override, a prototype of this class could not hand out records that have the fields
// added here.
std::unique_ptr<O4PackObject> O4ScriptNoteEmbeddedRef::NewInstance() const
{
    return std::make_unique<O4ScriptNoteEmbeddedRef>();
}

void O4ScriptNoteEmbeddedRef::WriteFields(txeFileWalker* walker) const
{
    O4EmbeddedRef::WriteFields(walker);
    O4WriteLong(walker, static_cast<std::int32_t>(image.size()));
    txePackBytes(walker, image.data(), static_cast<std::int32_t>(image.size()));
    O4WriteShort(walker, c);
    O4WriteLong(walker, d);
    O4WriteLong(walker, e);
    txePackLongRect(walker, bounds);
    WriteReserve(walker);
}

void O4ScriptNoteEmbeddedRef::ReadFields(txeFileWalker* walker)
{
    O4EmbeddedRef::ReadFields(walker);
    const std::int32_t length = O4ReadLong(walker);
    // A zero length skips the read and leaves the image as it was, empty in a new record.
    if (length != 0)
        image = O4ReadBytes(walker, length);
    c = O4ReadShort(walker);
    d = O4ReadLong(walker);
    e = O4ReadLong(walker);
    txeUnpackLongRect(walker, &bounds);
}
