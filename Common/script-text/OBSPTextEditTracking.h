// What a change of a script's text length does to its locked pages and deletion points.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>

class OBDeletionMgr;
class OBRevisionMgr;

// The locked pages of a screenplay text follow the edit; the document of any other text is left alone.
void OBSPTextShiftLockedPages(txeMemory document, std::int32_t position, std::int32_t delta);
// The deletion points follow the edit, and text removed in revision mode leaves a point in the current set.
void OBSPTextTrackEdit(OBDeletionMgr& deletions, OBRevisionMgr& revisions, std::int32_t position, std::int32_t delta);
