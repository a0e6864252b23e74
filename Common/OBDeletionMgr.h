// The points of a script where text was deleted under revision.
//
// Invariant: the points are in ascending order of offset.
#pragma once

#include "Common/OBDeletionRun.h"
#include "Core/Common/Streams/OBStreamObject.h"

#include <vector>

class OBDeletionMgr : public OBStreamObject {
public:
    // The points as one framed vector, in order however they were read.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const std::vector<OBDeletionRun>& GetRuns() const { return mRuns; }
    void SetRuns(std::vector<OBDeletionRun> runs);

private:
    std::vector<OBDeletionRun> mRuns;
};
