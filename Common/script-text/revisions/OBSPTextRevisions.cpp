// What a script's text holds of its revision sets.
#include "Common/script-text/OBSPText.h"

#include "Common/script-text/revisions/OBTxeRevisedText.h"

bool OBSPText::IsRevisionUsed(std::int32_t revisionID)
{
    const OBTxeRevisedText revised(*this);
    for (auto run = revised.NextRevisedRun(0); run; run = revised.NextRevisedRun(run->mEnd)) {
        if (run->mRevisionID == revisionID)
            return true;
    }
    return false;
}
