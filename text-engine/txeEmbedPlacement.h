// Embedded objects in a document's text: inserting one as its two characters, finding the one under a point together
// with the rectangle it occupies on screen, and giving clicks to objects.
#pragma once

#include "text-engine/txeRecords.h"

// Inserts [ and ] at the offset (-1: in place of the selection) in a style that carries the object, made from the
// style there; the callback (null: the default) and its reference go with the object. An object with the shared
// flag that equals one a stored style already carries is disposed and that style inserted instead. The insertion's
// result.
std::int32_t txeInsertEmbed(txeMemory document, txeMemory object, std::int32_t offset, std::int16_t styleValue,
                            txeEmbedCallback callback, std::uint32_t callbackReference, txeDrawMode drawMode);

// The object's rectangle on screen, for the object whose characters start at the offset in the style: its place on
// its line, in view coordinates, inset and scaled as the document is drawn.
txeRect txeEmbedScreenRect(txeDocument* document, std::int32_t offset, const txeStyleRecord& style);

// The object under the device point, with the offset of its first character and its style; none when the point
// hits no object's rectangle. With call, the callback hears of the hit (command 5).
txeMemory txeFindEmbedAt(txeMemory document, const txePoint* point, std::int32_t* offset, txeStyleRecord* style,
                         bool call);

// Gives one phase of a click to the object at the hit (flag 0x20) or, after the first phase, to the object the click
// began on; a plain mouse down first makes the selection a caret at the hit. The document point is in document
// coordinates. True when the object took the click, so the selection is left alone.
bool txeClickObject(txeDocument* document, const txeSelectionPoint& hit, const txePoint& point, std::int16_t phase,
                    std::uint32_t modifiers);
