// The style procedures of a style that carries an embedded object, and the default drawing of the object kinds.
//
// Kinds the engine cannot render here (ovals, round rectangles, controls, pictures, bitmaps, drawing lists) are
// drawn as framed placeholder boxes in the object's rectangle; the labelled boxes and the rules are drawn as they
// are.
#pragma once

#include "text-engine/txeRecords.h"

// Calls the callback of the style's object (the globals' or the engine's when it has none) on the style's behalf; 0
// when the style carries no object.
std::int32_t txeTellEmbed(txeDocument* document, const txeStyleRecord* style, std::int16_t command, void* first,
                          void* second);
// Puts the object procedures into the style's procedure table.
void txeInstallEmbedProcs(txeStyleProcs* procs);
bool txeIsTextEmbed(const txeEmbedObject& object);

// The default callback's drawing (command 1) in the rectangle, then the rules of the object's block.
void txeDrawEmbed(const txeEmbedObject& object, const txeRect& rect);
void txeDrawEmbedRules(const txeEmbedObject& object, const txeRect& rect);

// Whether the style survives becoming the insertion style once.
enum class txeStripLater { No, Yes };
// The style that inserting the object at the offset gives its two characters: the style at the offset carrying the
// object, the style value, the callback reference and a new object number, with the mask of the fields it sets
// (its procedures included). The callback is kept with the object (command 3 tells it of the style). With
// stripLater the style survives becoming the insertion style once. The object's kind.
std::int32_t txeBuildEmbedStyle(txeDocument* document, std::int32_t offset, txeMemory object,
                                std::int16_t styleValue, txeEmbedCallback callback, std::uint32_t callbackReference,
                                txeStyleRecord* style, txeStyleRecord* styleMask, txeFontRecord* font,
                                txeFontRecord* fontMask, txeStripLater stripLater);

// Style procedure 13: the copy no longer carries an object, and has the globals' procedures again.
std::int32_t txeEmbedStripStyle(txeDocument* document, txeStyleRecord* style);
// Style procedure 13 of a style about to be inserted: lets this request pass and strips from the next one on.
std::int32_t txeEmbedStripLater(txeDocument* document, txeStyleRecord* style);
