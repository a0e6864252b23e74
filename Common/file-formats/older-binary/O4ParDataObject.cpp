/*
 * Packs two longs, three strings and a last long. Writing puts the strings out whole, while
 * reading shortens them.
 */
#include "Common/file-formats/older-binary/O4ParDataObject.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

#include <algorithm>

namespace {

constexpr std::size_t kKeptCharacters = 32;

} // namespace

void O4ParDataObject::WriteFields(txeFileWalker* walker) const
{
    O4WriteLong(walker, start);
    O4WriteLong(walker, end);
    for (const std::string* text : {&first, &second, &third})
        O4WriteString(walker, *text);
    O4WriteLong(walker, value);
}

void O4ParDataObject::ReadFields(txeFileWalker* walker)
{
    start = O4ReadLong(walker);
    end = O4ReadLong(walker);
    O4ReadString(walker, kO4StringBuffer, &first);
    O4ReadString(walker, kO4StringBuffer, &second);
    // Older writers stopped before the third string.
    if (O4NextIsBytes(walker))
        O4ReadString(walker, kO4StringBuffer, &third);
    // When the third string is absent, this long is the next field.
    value = O4ReadLong(walker);
    // The smaller size is taken so that resize cuts but never pads: 40 bytes become 32, and 10
    // stay 10.
    for (std::string* text : {&first, &second, &third})
        text->resize(std::min<std::size_t>(text->size(), kKeptCharacters));
}
