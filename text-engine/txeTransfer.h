// Moving text between documents as whole documents: copying ranges out into a document with their styles,
// paragraph formats and marks, and inserting such a document into another with its formats mapped into the
// target's tables.
#pragma once

#include "text-engine/txeRecords.h"

#include <vector>

// Second attribute: the document's paragraphs go in whole, formats and all.
inline constexpr std::uint32_t kTxeWholeParagraphs = 0x200000;
// More characters than this are moved with progress reports.
inline constexpr std::int32_t kTxeQuietTransferSize = 24000;

// Copies the range (null: each selected range) into the receiving document (none: a new one), one piece after
// another, and gives it the list of its pieces relative to the first piece's start. The receiving document, or none
// when the copy failed (a new document is then disposed).
txeMemory txeCopyOut(txeMemory document, txeMemory receiver, const txeOffsetPair* range);
txeMemory txeCopyRangeOut(txeMemory document, const txeOffsetPair* range);
// How a copy's sheets are found in the receiver: an equal one, or (for a copy to be put back, as undo does) the sheet
// of the same id, so that sheets of equal formats standing for different things stay apart.
enum class txeSheetIds { Equal, Kept };
// The same for a list of ordered, disjoint ranges.
txeMemory txeCopyRangesOut(txeDocument* document, txeMemory receiver, const std::vector<txeOffsetPair>& list,
                           txeSheetIds ids = txeSheetIds::Equal);

// Whether styles, paragraph formats and marks come with the text.
enum class txeTransferContent { Formatted, TextOnly };
// Whether the pieces go in as whole paragraphs (as a source with kTxeWholeParagraphs always does).
enum class txeTransferParagraphs { AsCopied, Whole };

// Inserts the source's pieces at the offset (-1: the selection's start, the selected text deleted first), each at the
// offset plus its place in the source's list of pieces. A failure is raised with its code.
void txeInsertDocument(txeMemory target, txeMemory source, std::int32_t offset, txeTransferContent content,
                       txeDrawMode drawMode, txeTransferParagraphs paragraphs);
void txePasteDocument(txeMemory target, txeMemory source, std::int32_t offset, txeDrawMode drawMode);

// Appends the characters at the end of the text, its blocks split as appending the pieces of these lengths one by
// one would split them; each style run and each paragraph run gives its record (an index of the document's tables)
// to the characters from its start, an offset from the old end, up to the next run's start. The runs are ordered;
// characters before the first run keep what the insertion gave them.
void txeAppendFormatted(txeMemory document, const std::vector<std::uint8_t>& bytes,
                        const std::vector<std::int32_t>& pieceLengths, const std::vector<txeRun>& styleRuns,
                        const std::vector<txeRun>& parRuns);

// The source's pieces: its list of text ranges, or its whole text as one piece.
std::vector<txeOffsetPair> txeDocumentPieces(txeDocument* document);
