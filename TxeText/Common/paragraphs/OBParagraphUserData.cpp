/*
 * Reads and writes the user data of a stretch of paragraphs, one list for each paragraph in text
 * order. Both directions use the same walk and look runs up by paragraph start, so lists read from
 * one stretch match the paragraphs of another by position. Reading makes no runs; writing asks for
 * a new one only where there is something to keep.
 */
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

// Each paragraph's range without its mark, in text order, as the writers walk them.
template <class Visit> void ForEachParagraph(OBTxeText& text, std::int32_t first, std::int32_t last, Visit visit)
{
    for (std::int32_t offset = first; offset <= last;) {
        const OBGenericRange<int> paragraph =
            text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
        visit(paragraph);
        // Steps over the mark, so even an empty paragraph moves the walk on: {5, 5} continues at
        // 6.
        offset = paragraph.mEnd + 1;
    }
}

} // namespace

namespace OBParagraphUserData {

OBAbstractParagraphRun* FindRun(OBTxeText& text, const OBGenericRange<int>& paragraph, bool create)
{
    OBAbstractParagraphDataMgr& runs = text.ParagraphDataMgr();
    OBAbstractParagraphRun* run = runs.FindRunAt(paragraph.mStart);
    // The lookup can also return a run that starts earlier and covers this offset; only an equal
    // start makes it this paragraph's own.
    if (run != nullptr && run->GetRange().mStart == paragraph.mStart)
        return run;
    if (!create)
        return nullptr;
    run = runs.InsertRunAt(paragraph.mStart);
    if (run != nullptr)
        run->SetRange(paragraph);
    return run;
}

std::vector<OBXMLUserDataList> KeptByParagraphs(OBTxeText& text, std::int32_t first, std::int32_t last)
{
    std::vector<OBXMLUserDataList> lists;
    bool any = false;
    ForEachParagraph(text, first, last, [&](const OBGenericRange<int>& paragraph) {
        const OBAbstractParagraphRun* run = FindRun(text, paragraph, false);
        lists.push_back(run != nullptr ? *run->GetUserData() : OBXMLUserDataList());
        any = any || !lists.back().empty();
    });
    if (!any)
        lists.clear();
    return lists;
}

std::size_t GiveToParagraphs(OBTxeText& text, std::int32_t first, std::int32_t last,
                             std::span<const OBXMLUserDataList> lists)
{
    std::size_t count = 0;
    ForEachParagraph(text, first, last, [&](const OBGenericRange<int>& paragraph) {
        const bool some = count < lists.size() && !lists[count].empty();
        // An existing run is found even when there is nothing to give, so that its old data is
        // replaced by an empty list.
        if (OBAbstractParagraphRun* run = FindRun(text, paragraph, some))
            run->SetUserData(some ? lists[count] : OBXMLUserDataList());
        ++count;
    });
    return count;
}

} // namespace OBParagraphUserData
