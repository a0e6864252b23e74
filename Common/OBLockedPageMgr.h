// The locked pages of a script's text, in text order.
#pragma once

#include "Common/OBPageRun.h"
#include "Core/Common/Streams/OBStreamObject.h"

#include <vector>

class OBLockedPageMgr : public OBStreamObject {
public:
    // The runs as one framed vector, closed by an end marker when there are any; reading drops the marker.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    bool HasLockedPages() const { return !mRuns.empty(); }
    const std::vector<OBPageRun>& GetRuns() const { return mRuns; }
    void SetRuns(std::vector<OBPageRun> runs) { mRuns = std::move(runs); }

private:
    std::vector<OBPageRun> mRuns;
};
