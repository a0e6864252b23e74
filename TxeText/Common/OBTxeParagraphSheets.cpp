/*
 * Pairs each paragraph with its style sheet by walking the paragraph list and the run array side
 * by side. Both are in text order, so the run index only moves forward and the whole costs one
 * pass.
 */
#include "TxeText/Common/OBTxeParagraphSheets.h"

#include "TxeText/Common/OBTxeText.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"

#include <algorithm>
#include <cstdlib>

OBTxeParagraphSheets::OBTxeParagraphSheets(OBTxeText& text)
{
    const txeMemory handle = text.EngineDocument();
    const std::vector<txeOffsetPair> bounds = txeParagraphBoundsList(handle);
    const txeMemoryUse<txeDocument> document(handle);
    // The last entry closes the array; a paragraph past every run's start takes the last run, as a lookup does.
    const std::int32_t lastRun = std::max(txeGetRecordCount(document->paragraphRuns) - 2, 0);
    const txeMemoryUse<txeRun> runs(document->paragraphRuns);
    const txeMemoryUse<txeParRecord> records(document->paragraphs);
    mParagraphs.reserve(bounds.size());
    std::int32_t run = 0;
    for (const txeOffsetPair& paragraph : bounds) {
        // With runs starting at 0, 40 and 90, a paragraph at 40 moves on to run 1, and one at 60
        // stays there.
        while (run < lastRun && runs[run + 1].runStart <= paragraph.start)
            ++run;
        // The stored ID may be negative; only its size is kept.
        mParagraphs.push_back({{paragraph.start, paragraph.end}, std::abs(records[runs[run].runIndex].parStyleSheetId)});
    }
}
