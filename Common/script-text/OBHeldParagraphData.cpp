/*
 * Finds the run of the paragraph around an embedded object and reads, replaces or takes the user
 * data lists kept there. Data is found by paragraph, so any offset in the same paragraph reaches
 * the same lists.
 */
#include "Common/script-text/OBHeldParagraphData.h"

#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"

#include <utility>

namespace OBHeldParagraphData {

OBSPParagraphRun* HoldingRun(OBSPText& text, std::int32_t offset, bool create)
{
    const OBGenericRange<int> paragraph =
        text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
    return dynamic_cast<OBSPParagraphRun*>(OBParagraphUserData::FindRun(text, paragraph, create));
}

std::vector<OBXMLUserDataList> Of(OBSPText& text, std::int32_t offset)
{
    const OBSPParagraphRun* run = HoldingRun(text, offset, false);
    return run != nullptr ? run->GetBlockUserData() : std::vector<OBXMLUserDataList>();
}

void Keep(OBSPText& text, std::int32_t offset, std::vector<OBXMLUserDataList> lists)
{
    // Creation is asked for only when there are lists to keep. An empty vector still clears a run
    // that exists.
    if (OBSPParagraphRun* run = HoldingRun(text, offset, !lists.empty()))
        run->SetBlockUserData(std::move(lists));
}

std::vector<OBXMLUserDataList> Take(OBSPText& text, std::int32_t offset)
{
    // The lists must be copied out before Keep empties the run.
    std::vector<OBXMLUserDataList> lists = Of(text, offset);
    Keep(text, offset, {});
    return lists;
}

} // namespace OBHeldParagraphData
