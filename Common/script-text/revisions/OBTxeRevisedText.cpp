/*
 * Finds the next revised stretch by walking the style runs from the position to the text's end,
 * taking a run's non-zero style class as its revision ID.
 */
#include "Common/script-text/revisions/OBTxeRevisedText.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"
#include "TxeText/Common/text/OBTxeText.h"

std::optional<OBRevisedRun> OBTxeRevisedText::NextRevisedRun(std::int32_t position) const
{
    OBStyleRunIterator runs(mText, OBRangeSpec(position, mText.TextLength()));
    for (OBStyleRunRef run = runs.Next(); run.IsValid(); run = runs.Next()) {
        if (run.StyleClass() != 0)
            return OBRevisedRun{run.Range().mStart, run.Range().mEnd, run.StyleClass()};
    }
    return std::nullopt;
}
