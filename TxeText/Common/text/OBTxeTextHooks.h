// The engine hooks through which a styled text shapes its own document: line heights follow the text's leading,
// invisible characters take its colour, the area around the page its background, and stored ranges follow edits.
//
// Each hook reaches its text through the document's owner reference (txeDocument::owner) and does only the engine's
// own work when the owner is missing or not a styled text. In the engine's hook table they fill LineBuiltHook (line
// heights), DrawExtrasHook (invisible characters), DrawPageAreaHook (around each page) and OffsetsShiftedHook (after
// each insertion or deletion).
#pragma once

#include "text-engine/txeRecords.h"

class OBTxeText;

// The page's rectangle as the view shows it, zoomed.
txeRect OBTxePageInView(txeDocument* document, txeMemory pageAreas, std::int32_t pageIndex);
// The text whose hooks the document carries, or null.
OBTxeText* OBTxeTextOf(txeDocument* document);
// A wrapper going away is no longer the text of any document.
void OBForgetTxeTextOwner(const void* owner);

void OBTxeTextLineHook(txeDocument* document, txeLayoutState* state, txeLineRecord* first, std::int32_t count,
                       txeRect* line, txeParRecord* paragraph);
void OBTxeTextInvisiblesHook(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                             std::int32_t start, std::int32_t length, txeDrawInfo* info);
// Nothing while the document prints.
void OBTxeTextPageHook(txeDocument* document, txeMemory pageAreas, std::int32_t count, std::int32_t pageIndex,
                       const txePoint* origin, std::int16_t drawMode, std::int32_t lastPage);
void OBTxeTextShiftHook(txeDocument* document, std::int32_t offset, std::int32_t delta);

// Puts the four hooks into the table.
void OBInstallTxeTextHooks(txeHookTable* hooks);
