// The engine's standard write and read handlers of every item key, and the handler list the file drivers use.
//
// Write handlers are called as (document, key, txeMemory* item buffer, int32* in/out parameter, data argument,
// int32* out size); read handlers as (document, key, txeReadArguments*, int32* in/out parameter, item length,
// int32* round). Both return non-zero when done. An application's sub-document handler (key 18) is called as a read
// handler whose data is a txeMemory* to fill with the document that receives the items.
#pragma once

#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeRecords.h"

inline constexpr std::int16_t kTxeSubDocumentKey = 18;
inline constexpr std::int16_t kTxeEmbedKey = 20;
inline constexpr std::int16_t kTxeSettingsKey = 19;

// What a read handler receives besides the parameter: the item's data and the driver's extra argument (the
// settings copy for key 19, else a word that lasts from item to item).
struct txeReadArguments {
    txeMemory buffer = kTxeNoMemory;
    void* extra = nullptr;
};

std::int32_t txeStdWriteHandler(txeDocument* document, std::int16_t key, void* data, void* parameters,
                                std::int32_t value, std::int32_t* counter);

// A copy of the registry (or of the listed keys) whose standard slots hold the standard handlers.
txeMemory txeBuildHandlerList(txeGlobals* globals, const std::int16_t* keys, std::int32_t count);
// A record for a key outside the registry (the opening and closing items).
txeFileHandler txeStandardHandlerFor(std::int16_t key);
