// The engine-wide run and line drawing of texts: revised runs of a script in their set's colour and style with the
// set's mark in the margin, comparison marks, scene numbers beside headings, zigzag lines under marked runs, and
// plain runs in the text's colours.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "text-engine/txeRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class OBSPText;
class TextRevisionStyleHandler;
struct OBRevisionRunLook;

// The pending line mark of runs drawn in a comparison's colours: outside the 16-bit stamps, so that it never
// stands for a revision set.
inline constexpr std::int32_t kOBComparisonLineMark = 0x10000;

void OBSPTextRunDrawHook(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                         std::int32_t count, txeDrawInfo* info, std::int32_t extraWidth, txeDrawMode drawMode);
void OBSPTextLineDrawHook(txeDocument* document, txeRunWalker* walker, txeLineRecord* line, txeDrawInfo* info);

// Decides how a revised run is drawn: in its set's look when its ID is the one shown or every set is shown, only
// marked when every mark is shown, else as plain text.
void ApplyRevisionStyle(OBSPText& text, txeDocument* document, txeRunWalker& walker, std::int32_t position,
                        std::int32_t currentID, std::int32_t runID, OBRevisionRunLook& look,
                        TextRevisionStyleHandler& handler);
// The revision index of a page: its revised text and deletions, its locked span's level and the last full
// revision; -1 when the page holds no revision.
std::int32_t PageRevisionIndex(OBSPText& text, std::int32_t pageIndex);
// The line's pending mark, taken and cleared; else the ID of a deletion in the line, or at the text's end for the
// last line; else -1.
std::int32_t LineRevisionMark(OBSPText& text, std::int32_t start, std::int32_t end);
// The mark drawn beside a line whose mark value is m; empty for none.
std::string LineMarginMark(OBSPText& text, std::int32_t mark, std::int32_t linePosition);
// The corners of the zigzag from a run's start to its end: from one point above the start, 2 right and 2 toward
// the end's height a step, ending exactly at the end.
std::vector<OBGenericPoint<int>> ZigzagPoints(const OBGenericPoint<int>& start, const OBGenericPoint<int>& end);
