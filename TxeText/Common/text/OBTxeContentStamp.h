// A stamp of a styled text's characters and formats: it differs after every edit, undone and redone ones too, so
// that what is worked out from the text alone still holds while the stamp stays the same.
#pragma once

#include <cstdint>

class OBTxeWrapper;

std::uint64_t OBTxeContentStamp(const OBTxeWrapper& text);
// The engine takes an undone edit back off its count of changes, so undoing and redoing are counted apart.
void OBTxeNoteUndoPerformed();
