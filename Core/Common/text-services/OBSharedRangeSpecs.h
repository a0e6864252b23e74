// The range specs and text positions that every text shares, built once at start-up.
// They hold no text: resolved against a text they follow that text's selection. Being
// namespace-scope objects, they are not for use by other objects' static initialisers.
#pragma once

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSentenceRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"

extern const OBSelectionRangeSpec gSelectionRangeSpec;
extern const OBTextPosition gSelectionStartPosition;
extern const OBTextPosition gSelectionEndPosition;
// The end of the selection away from its anchor, and the anchored end.
extern const OBTextPosition gSelectionActivePosition;
extern const OBTextPosition gSelectionAnchorPosition;
extern const OBDocumentRangeSpec gDocumentRangeSpec;
extern const OBRangeSpecStartOrEnd gDocumentStartSpec;
extern const OBRangeSpecStartOrEnd gDocumentEndSpec;
// The paragraph of the selection with its mark, and its two ends.
extern const OBParagraphRangeSpec gSelectionParagraphSpec;
extern const OBRangeSpecStartOrEnd gSelectionParagraphStartSpec;
extern const OBRangeSpecStartOrEnd gSelectionParagraphEndSpec;
// The paragraph of the selection without its mark, and its two ends.
extern const OBParagraphRangeSpec gSelectionParagraphTextSpec;
extern const OBRangeSpecStartOrEnd gSelectionParagraphTextStartSpec;
extern const OBRangeSpecStartOrEnd gSelectionParagraphTextEndSpec;
extern const OBSentenceRangeSpec gSelectionSentenceSpec;
extern const OBVisibleRangeSpec gVisibleRangeSpec;
