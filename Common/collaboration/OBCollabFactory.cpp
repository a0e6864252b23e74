/*
 * Converts packet numbers to and from big-endian and keeps the one session controller.
 * GetController makes the controller on demand, while the static questions go through
 * ExistingController and so never create one merely by asking.
 */
#include "Common/collaboration/OBCollabFactory.h"

#include <bit>

namespace {

std::uint32_t SwappedOnLittleEndian(std::uint32_t number)
{
    if constexpr (std::endian::native == std::endian::big)
        return number;
    // On a little-endian machine 0x00000102 becomes 0x02010000, which lies in memory as 00 00 01
    // 02. Swapping twice restores the number, so both directions share this function.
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

OBCollabSession& OBCollabFactory::GetController()
{
    if (!mController)
        mController = MakeController();
    return *mController;
}

const OBCollabSession* OBCollabFactory::ExistingController()
{
    const OBCollabFactory* factory = Instance();
    return factory ? factory->mController.get() : nullptr;
}

bool OBCollabFactory::IsEditingAllowed()
{
    // Without a factory there is no session either, and editing is allowed.
    const OBCollabFactory* factory = Instance();
    if (factory && factory->IsQuitting())
        return false;
    return !IsSessionActive();
}

bool OBCollabFactory::IsSessionActive()
{
    const OBCollabSession* controller = ExistingController();
    return controller && controller->IsActive();
}

bool OBCollabFactory::IsSessionDocument(const OBDocument& document)
{
    const OBCollabSession* controller = ExistingController();
    return controller && controller->IsSessionDocument(document);
}
