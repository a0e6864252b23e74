// The file form of the polygon and drawing-list data of embedded objects.
//
// In memory both are byte arrays of big-endian fields in record order: a polygon is three 16-bit frame values, a
// 16-bit point count and 32-bit vertical and horizontal values per point; a drawing list is three 16-bit header
// values, a 16-bit item count and the items, each {16-bit kind, 16-bit value, 32-bit word, 32-bit size, four 32-bit
// rectangle values, its own data}, the size counting the 28 bytes before the data.
#pragma once

#include "text-engine/txeRecords.h"

// A size word (0 for none), then the polygon; the reader makes the array with the tag.
void txePackPolygon(txeFileWalker* walker, txeMemory polygon);
txeMemory txeUnpackPolygon(txeFileWalker* walker, txeMemoryGlobals* memory, txeMemoryTag tag);
void txePackDrawingList(txeFileWalker* walker, txeMemory list);
txeMemory txeUnpackDrawingList(txeFileWalker* walker, txeMemoryGlobals* memory, txeMemoryTag tag);
