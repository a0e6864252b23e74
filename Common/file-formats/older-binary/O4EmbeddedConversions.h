// What the objects an older file embedded in its texts become: script notes and header fields turn into the
// program's own objects in the same place. Damaged object data raises the corrupted-file error.
#pragma once

#include <vector>

class O4HeaderText;
class OBNoteMarker;
class OBSPText;
class OBTxeText;

// Notes inside notes convert too, as deep as the program's own files let objects nest; deeper ones are damage. Each
// note takes the ID of the definition showing its marker.
void ConvertEmbeddedNotes(OBTxeText& text, const std::vector<OBNoteMarker>& definitions);
void ConvertHeaderFields(OBTxeText& text);
// The header, its fields converted and its paragraphs moved in from both sides.
void ConvertHeaderText(OBSPText& text, const O4HeaderText& record);
