// The graphic device: the record that stands for a port the engine draws into, set up with its defaults.
#pragma once

#include "text-engine/txeRecords.h"

// Special device arguments of document creation.
inline constexpr txePlatformPort kTxeCurrentPort = 0;
inline constexpr txePlatformPort kTxeGlobalsDevice = 0xFFFFFFFF;

void txeSetupGraphicDevice(txeGlobals* globals, txePlatformPort port, txeGraphicDevice* device);
void txeDisposeGraphicDevice(txeGraphicDevice* device);
void txeCopyScaleToDevice(txeDocument* document);
// -1 when the desktop writes right to left, else 1.
std::int32_t txeSystemDirection();
