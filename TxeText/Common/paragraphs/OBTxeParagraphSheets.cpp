#include "TxeText/Common/paragraphs/OBTxeParagraphSheets.h"

#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeMemory.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

OBTxeParagraphSheets::OBTxeParagraphSheets(OBTxeText& text,
                                           const std::function<bool(std::int32_t paragraphStyleID)>& takes)
{
    const txeMemoryUse<txeDocument> document(text.EngineDocument());
    // The last entry closes the array. A paragraph takes the last run starting at or before it: the first run also
    // holds what comes before its start, the last what comes after it, up to the empty paragraph at the text's end.
    const std::int32_t lastRun = std::max(txeGetRecordCount(document->paragraphRuns) - 2, 0);
    const txeMemoryUse<txeRun> runs(document->paragraphRuns);
    const txeMemoryUse<txeParRecord> records(document->paragraphs);
    // Runs far outnumber the records they share: each record is put to the filter once.
    enum class Taken : std::uint8_t { Unasked, Yes, No };
    std::vector<Taken> taken(static_cast<std::size_t>(std::max(txeGetRecordCount(document->paragraphs), 0)));
    const auto takesRecord = [&](std::size_t record, std::int32_t sheet) {
        if (record >= taken.size())
            return takes(sheet);
        if (taken[record] == Taken::Unasked)
            taken[record] = takes(sheet) ? Taken::Yes : Taken::No;
        return taken[record] == Taken::Yes;
    };
    for (std::int32_t run = 0; run <= lastRun; ++run) {
        const std::size_t record = runs[run].runIndex;
        const std::int32_t sheet = std::abs(records[record].parStyleSheetId);
        if (!takesRecord(record, sheet))
            continue;
        const std::int32_t from = run == 0 ? 0 : runs[run].runStart;
        const std::int32_t to = run == lastRun ? document->textSize + 1 : runs[run + 1].runStart;
        AddParagraphsStartingIn(document.get(), from, to, sheet);
    }
}

void OBTxeParagraphSheets::AddParagraphsStartingIn(txeDocument* document, std::int32_t from, std::int32_t to,
                                                   std::int32_t sheet)
{
    for (std::int32_t offset = from; offset < to;) {
        txeOffsetPair range{offset, offset};
        document->hooks.ParagraphBoundsHook(document, &range);
        // A paragraph begun before the run belongs to the run before; one begun at the text's end is the last.
        if (range.start == offset)
            mParagraphs.push_back({{range.start, range.end}, sheet});
        if (range.end <= offset)
            return;
        offset = range.end;
    }
}
