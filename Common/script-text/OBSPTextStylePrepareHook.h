// The engine's preparation of the style that inserted text takes: in a script, typed text takes its paragraph's
// element style and the revision stamp of the moment.
#pragma once

#include "text-engine/txeRecords.h"

// Nonzero when the record changed. New text never keeps the zigzag mark; in a script it is stamped with the
// current revision set's ID in revision mode and with 0 otherwise, even inside revised text.
std::int32_t OBSPTextStylePrepareHook(txeDocument* document, txeStyleRecord* style, std::int32_t offset);
