// Printing a document one page at a time, and the page decorations drawn through the DrawPageHook.
#pragma once

#include "text-engine/txeRecords.h"

// Raised when not even the first line from the start offset fits the page rectangle.
inline constexpr txeErrorCode kTxePageTooSmall = 524;

// Draws the text from the start offset that fits the page rectangle of the device (none: the document's); the offset
// where the next page begins, or 0 when the text end was drawn.
std::int32_t txePrintPage(txeMemory document, txeGraphicDevice* device, std::int32_t start, const txeRect* page,
                          txeDrawMode drawMode);
// Calls the DrawPageHook for every page rectangle from the first page to the last (each page index; -1 for none),
// the first page's top and the last page's bottom replaced when given.
void txeDrawPageDecorations(txeDocument* document, const txeScaling* scaling, const txePoint* origin,
                            std::int32_t firstPage, const std::int32_t* firstTop, std::int32_t lastPage,
                            const std::int32_t* lastBottom);
// Calls the DrawPageHook once for the page rectangle at the index, with its page offset plus the given offset as the
// origin.
void txeDrawPageDecoration(txeDocument* document, std::int32_t index, const txePoint* offset, std::int16_t phase,
                           const txeScaling* scaling, void* clip);
// The default DrawPageHook: fills the page part with the background colour in phase 2.
void txeDefaultDrawPage(txeDocument* document, std::int32_t pageNumber, const txeRect* page,
                        const txeScaling* scaling, const txePoint* origin, std::int16_t phase, void* clip);
