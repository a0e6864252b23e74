// What a change of a script's text length does to its locked pages and deletion points.
#pragma once

#include <cstdint>

class OBDeletionMgr;
class OBLockedPageMgr;
class OBRevisionMgr;

// The locked pages move first; then the deletion points, and text removed in revision mode leaves a point in the
// current set.
void OBSPTextTrackEdit(OBLockedPageMgr& lockedPages, OBDeletionMgr& deletions, OBRevisionMgr& revisions,
                       std::int32_t position, std::int32_t delta);
