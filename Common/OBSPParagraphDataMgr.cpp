/*
 * Streams the paragraph runs as one vector. Reading takes the stored runs as they are.
 */
#include "Common/OBSPParagraphDataMgr.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "Core/Common/Streams/OBStreamObjectVector.h"

#include <algorithm>
#include <iterator>

void OBSPParagraphDataMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBSPParagraphRun> stored(mRuns);
    stream.ReadObject(stored);
}

void OBSPParagraphDataMgr::Write(OBOStream& stream) const
{
    std::vector<OBSPParagraphRun> kept;
    // Empty runs are left out of a copy, so the manager keeps its own while the file does not:
    // three runs with one empty are stored as two.
    std::copy_if(mRuns.begin(), mRuns.end(), std::back_inserter(kept),
                 [](const OBSPParagraphRun& run) { return !run.IsEmpty(); });
    stream.WriteObject(OBStreamObjectVector<OBSPParagraphRun>(std::as_const(kept)));
}
