/*
 * Streams the script's paragraph runs as one vector, reading straight into the run list and
 * writing from a filtered copy.
 */
#include "Common/script-text/OBSPParagraphDataMgr.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <algorithm>
#include <iterator>

void OBSPParagraphDataMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBSPParagraphRun> stored(mRuns);
    stream.ReadObject(stored);
}

void OBSPParagraphDataMgr::Write(OBOStream& stream) const
{
    // A copy is filtered because writing must leave mRuns as it is.
    std::vector<OBSPParagraphRun> kept;
    std::copy_if(mRuns.begin(), mRuns.end(), std::back_inserter(kept),
                 [](const OBSPParagraphRun& run) { return !run.IsEmpty(); });
    stream.WriteObject(OBStreamObjectVector<OBSPParagraphRun>(std::as_const(kept)));
}
