/*
 * Handles the kind at the front of an embedded record. O4HeaderEmbeddedRef calls these methods
 * before treating its own field, which keeps the kind readable through the base class alone.
 */
#include "Common/file-formats/older-binary/O4EmbeddedRef.h"

#include "Common/file-formats/older-binary/O4Fields.h"
#include "text-engine/txeFileFormat.h"

#include <array>

namespace {

constexpr std::size_t kReserveBytes = 44;

} // namespace

std::unique_ptr<O4PackObject> O4EmbeddedRef::NewInstance() const
{
    return std::make_unique<O4EmbeddedRef>();
}

void O4EmbeddedRef::WriteFields(txeFileWalker* walker) const
{
    O4WriteShort(walker, kind);
}

void O4EmbeddedRef::ReadFields(txeFileWalker* walker)
{
    kind = O4ReadShort(walker);
}

// Adds one run of 44 zero bytes; O4HeaderEmbeddedRef's reader stops before it.
void O4EmbeddedRef::WriteReserve(txeFileWalker* walker)
{
    const std::array<std::uint8_t, kReserveBytes> reserve{};
    txePackBytes(walker, reserve.data(), static_cast<std::int32_t>(reserve.size()));
}
