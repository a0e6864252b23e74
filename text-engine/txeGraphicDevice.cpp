#include "text-engine/txeGraphicDevice.h"

#include "text-engine/txeMemory.h"

namespace {

constexpr std::int16_t kScreenResolution = 72;
constexpr std::int16_t kStateStackExtra = 4;

} // namespace

void txeSetupGraphicDevice(txeGlobals* globals, txePlatformPort port, txeGraphicDevice* device)
{
    *device = txeGraphicDevice{};
    device->port = port;
    device->portOfRecord = port;
    device->backgroundColor = globals->defaultBackground;
    device->changeFlags = 0xFFFFFFFF;
    device->resolutionV = kScreenResolution;
    device->resolutionH = kScreenResolution;
    device->stateStack = txeAllocMemory(globals->memory, sizeof(txePortState), 0, kStateStackExtra, false);
    txeSetPurgePriority(device->stateStack, kTxeNeverPurged, false);
}

void txeDisposeGraphicDevice(txeGraphicDevice* device)
{
    txeDisposeMemoryIfAny(device->stateStack);
    device->stateStack = kTxeNoMemory;
}

void txeCopyScaleToDevice(txeDocument* document)
{
    document->device.scaleCopy = document->scaling;
}

std::int32_t txeSystemDirection()
{
    return 1;
}
