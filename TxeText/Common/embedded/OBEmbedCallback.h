// The engine's embedded-object callback for every text: the program's own objects (kind 12) go to the owner
// text's message handler when it handles their type, everything else to the engine's default.
#pragma once

#include "text-engine/txeRecords.h"

inline constexpr std::int32_t kOBEmbedItemKind = 12;

std::int32_t OBEmbedCallback(txeDocument* document, txeEmbedObject* item, std::int32_t kind, std::int16_t message,
                             std::uint32_t reference, void* first, void* second);
