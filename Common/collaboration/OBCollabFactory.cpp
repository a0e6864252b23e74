#include "Common/collaboration/OBCollabFactory.h"

#include <bit>

namespace {

std::uint32_t SwappedOnLittleEndian(std::uint32_t number)
{
    if constexpr (std::endian::native == std::endian::big)
        return number;
    return ((number & 0xFFu) << 24) | ((number & 0xFF00u) << 8) | ((number >> 8) & 0xFF00u) | (number >> 24);
}

} // namespace

std::uint32_t OBCollabFactory::ToWireOrder(std::uint32_t number)
{
    return SwappedOnLittleEndian(number);
}

std::uint32_t OBCollabFactory::FromWireOrder(std::uint32_t number)
{
    return SwappedOnLittleEndian(number);
}
