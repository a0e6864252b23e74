// Building one visual line of a text block: where it breaks, how it is cut into segments, and how tall it is.
#pragma once

#include "text-engine/txeRecords.h"

#include <array>
#include <vector>


// What block layout reports of the lines it rebuilt; counts are -1 when unknown.
struct txeChangedRange {
    std::uint16_t flags = 0;
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::int16_t lineCount = -1;
    std::int16_t recordCount = -1;
};

// A place inside a line where the text after it moves right: a tab, or a line end or optional break kept on the
// line. The stop lies before the character at the block-relative position.
struct txeLineStop {
    std::int32_t position = 0;
    std::int32_t extraWidth = 0;  // from the stop character's left edge to where the text after it starts
    std::int32_t ownWidth = 0;    // the stop character's measured width
    std::uint16_t tabValue = 0;   // what the paragraph's tab operation stored
    std::uint16_t stopClass = 0;  // 0 for a gap over an exclusion area
    std::int32_t nextSpan = 0;    // for a gap: the span the text after it starts in
};

// The records of a line from the first on stand in the span.
struct txeLinePart {
    std::size_t first = 0;
    std::size_t span = 0;
};

// What a line's first segment takes from its style and paragraph alone: the height and baseline it gives the line.
struct txeFirstSegmentHeights {
    const txeStyleRecord* style = nullptr;  // none learnt yet
    const txeParRecord* paragraph = nullptr;
    std::int32_t maxima[3] = {0, 0, 0};  // above, descent and below, as txeAddRunHeight carries them
    std::int32_t height = 0;
    std::int16_t baseline = 0;
};

// What a byte's layout class is before it is first asked for.
inline constexpr std::uint32_t kTxeClassNotYetKnown = 0xFFFFFFFF;

constexpr std::array<std::uint32_t, 256> txeUnknownByteClasses()
{
    std::array<std::uint32_t, 256> unknown{};
    unknown.fill(kTxeClassNotYetKnown);
    return unknown;
}

// The working record of one block's layout, shared by line building and page fitting.
struct txeLayoutState {
    std::uint16_t lineFlags = 0;      // of the line just built
    std::uint16_t previousFlags = 0;  // of the line before it
    bool pageMode = false;
    bool complexShape = false;  // the page area's rectangles touch: a line may stand across several of them
    txeRect insets{};
    txeTextBlock* block = nullptr;  // in the document's block array, which layout holds in use
    std::int32_t blockIndex = 0;
    const std::uint8_t* text = nullptr;
    const std::int32_t* positions = nullptr;  // block-relative places, one more than characters
    txeRunWalker walker{};
    // The layout classes of byte values, in the styles where a byte's class is the same wherever it stands, filled
    // as they are asked for: classing each character one by one is most of the cost of finding a line's end.
    std::array<std::uint32_t, 256> byteClasses = txeUnknownByteClasses();
    // The same for the classes a line break looks at, which the word break hook asks for character by character.
    std::array<std::uint32_t, 256> breakClasses = txeUnknownByteClasses();
    // Learnt from lines that began in another style or paragraph than the line before: most lines begin in one of
    // the few styles and paragraphs that a text's kinds of paragraph take turns in. The last used, and the next to
    // learn in place of the oldest.
    std::array<txeFirstSegmentHeights, 8> firstHeights{};
    std::size_t lastFirstHeights = 0;
    std::size_t nextFirstHeights = 0;
    // The last style found to class its characters by their bytes alone: most lines ask of one style many times.
    const txeStyleRecord* byteOnlyStyle = nullptr;
    std::vector<txeLineStop> stops;  // of the line being built, in order of position
    // The free room beside exclusion areas in the band of the line being refilled around them, left to right.
    std::vector<txeRect> spans;
    std::int32_t spansNextTop = 0;  // where the band is free of the exclusions that made the spans
    // The index of the first record of each part of the line being built; kept from line to line for its room.
    std::vector<txeLinePart> lineParts;
    // The block's records; the last one is always the next free record, its start the next line's start.
    std::vector<txeLineRecord> records;
    std::int32_t lineFirst = 0;     // index of the current line's first record
    std::int32_t recordsInLine = 0;
    std::int32_t lineStart = 0;     // block-relative
    std::int32_t roomLeft = 0;
    std::int32_t breakResult = 0;   // what the word break hook answered for the line
    txeRect available{};            // where the next line may go
    txeRect line{};                 // the line built
    txeRect areaBounds{};
    std::int32_t currentIndex = 0;  // page-shape rectangle index
    std::int32_t lineIndex = 0;     // index of the rectangle the line was built in
    txeRect currentRect{};          // in document coordinates
    std::int32_t lastIndex = 0;
    std::int32_t rectsPerPage = 0;  // 0 outside page layout
    std::int32_t insetsPage = -1;
    std::int32_t leftLimit = 0;
    std::int32_t rightLimit = 0;
    std::int32_t forcedOutcome = 0;
    // Whether a paragraph record of the document asks for a new page before it; until the block's layout has begun,
    // taken to be so.
    bool paragraphsBreakPages = true;
    // Whether the document has no exclusion area and no anchor that could move one into the block's lines; until the
    // block's layout has begun, taken not to be so.
    bool noExclusions = false;
};

// Builds the line that starts at the state's next free record: on return that record and those after it hold the
// line, and a new free record follows whose start is the next line's start.
void txeBuildLine(txeDocument* document, txeLayoutState* state);

// Merges one segment's style into the line's height and baseline; the maxima carry across the line's segments.
void txeAddRunHeight(txeDocument* document, txeRunWalker* walker, std::int32_t* above, std::int32_t* descent,
                     std::int32_t* below, txeLineRecord* segment, std::int32_t earlierRecords, txeRect* line);

// The line's stop at the position, inserted in order when there is none; alreadyAdded gets what the stop already
// adds to the line's width.
txeLineStop& txeGetLineStop(std::vector<txeLineStop>& stops, std::int32_t position, std::int32_t* alreadyAdded);

// Minimum width of a rectangle or span that can take a line.
inline constexpr std::int32_t kTxeMinimumLineWidth = 16;

// The number of exclusion areas in the band (0 when it is free); free gets the room between them of at least the
// minimum width, left to right, and nextTop the first place below where one of them ends. The offset is the
// line's start, which exclusion areas anchored there leave alone.
std::int32_t txeFreeSpans(txeDocument* document, const txeRect& band, std::int32_t offset, std::vector<txeRect>* free,
                          std::int32_t* nextTop);


// Gives the state the byte classes learnt while laying out earlier blocks, once the globals' character codes and
// special characters are checked to be those they were learnt under; else they are forgotten for these.
void txeRecallByteClasses(txeGlobals* globals, txeLayoutState* state);

// The class bits layout needs of the block character at the block-relative place.
std::uint32_t txeLayoutClassAt(txeDocument* document, txeLayoutState* state, std::int32_t place);
