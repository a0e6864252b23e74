/*
 * Builds the shared constants by nesting simple specs inside others: the selection feeds the
 * paragraph and sentence specs, and start-or-end specs pick one end of a range. The header's
 * extern declarations give these const objects external linkage, so a new one needs its
 * declaration there as well.
 */
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

// Defined in dependency order, so they are built in this order and destroyed in reverse.
const OBSelectionRangeSpec gSelectionRangeSpec;
const OBTextPosition gSelectionStartPosition(
    OBRangeSpecStartOrEnd(OBRangeSpecStartOrEnd::kStart, gSelectionRangeSpec));
const OBTextPosition gSelectionEndPosition(
    OBRangeSpecStartOrEnd(OBRangeSpecStartOrEnd::kEnd, gSelectionRangeSpec));
// The anchored spec resolves to a caret, whose two ends are equal, so kStart serves for both this
// position and the next. With selection (4, 9) and anchor 9, the active position is 4 and the
// anchor position 9.
const OBTextPosition gSelectionActivePosition(OBRangeSpecStartOrEnd(
    OBRangeSpecStartOrEnd::kStart, OBAnchoredRangeSpec(OBAnchoredRangeSpec::kFreeEnd)));
const OBTextPosition gSelectionAnchorPosition(OBRangeSpecStartOrEnd(
    OBRangeSpecStartOrEnd::kStart, OBAnchoredRangeSpec(OBAnchoredRangeSpec::kAnchoredEnd)));
const OBDocumentRangeSpec gDocumentRangeSpec;
const OBRangeSpecStartOrEnd gDocumentStartSpec(OBRangeSpecStartOrEnd::kStart, gDocumentRangeSpec);
const OBRangeSpecStartOrEnd gDocumentEndSpec(OBRangeSpecStartOrEnd::kEnd, gDocumentRangeSpec);
const OBParagraphRangeSpec gSelectionParagraphSpec(OBParagraphRangeSpec::kWithMark,
                                                   gSelectionRangeSpec);
const OBRangeSpecStartOrEnd gSelectionParagraphStartSpec(OBRangeSpecStartOrEnd::kStart,
                                                         gSelectionParagraphSpec);
const OBRangeSpecStartOrEnd gSelectionParagraphEndSpec(OBRangeSpecStartOrEnd::kEnd,
                                                       gSelectionParagraphSpec);
// For a paragraph "ab" plus its mark at offset 0, this ends at 2, where the spec with the mark
// ends at 3.
const OBParagraphRangeSpec gSelectionParagraphTextSpec(OBParagraphRangeSpec::kWithoutMark,
                                                       gSelectionRangeSpec);
const OBRangeSpecStartOrEnd gSelectionParagraphTextStartSpec(OBRangeSpecStartOrEnd::kStart,
                                                             gSelectionParagraphTextSpec);
const OBRangeSpecStartOrEnd gSelectionParagraphTextEndSpec(OBRangeSpecStartOrEnd::kEnd,
                                                           gSelectionParagraphTextSpec);
// Only the start of the selection counts: a selection across several sentences still gives the one
// around its start.
const OBSentenceRangeSpec gSelectionSentenceSpec(gSelectionRangeSpec);
const OBVisibleRangeSpec gVisibleRangeSpec;
