// A new script-note definition for a working list of definitions: a marker, an ID and a name that no definition of
// the list has, so that notes and the document file keep the definitions apart.
#pragma once

#include "Common/script-text/notes/OBNoteMarker.h"

#include <cstdint>
#include <string>
#include <vector>

// One more than the largest ID; IDs of 0 and below count as 0.
std::int32_t GetNextNoteMarkerID(const std::vector<OBNoteMarker>& definitions);
// The first character of the program's marker alphabet that no definition uses; 'X' when all are in use.
char GetFreeNoteMarkerChar(const std::vector<OBNoteMarker>& definitions);
// The base name when free, else the base name followed by the smallest free number; names compare exactly.
std::string GetFreeNoteMarkerName(const std::vector<OBNoteMarker>& definitions);
// Appends a definition whose marker, ID and name are chosen against the list as it was.
void AddNewNoteMarker(std::vector<OBNoteMarker>& definitions);
