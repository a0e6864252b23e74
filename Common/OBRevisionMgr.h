// A script's revision sets, the current one, and how revisions are marked and shown.
#pragma once

#include "Common/OBRevisionObject.h"
#include "Core/Common/Streams/OBStreamObject.h"

#include <cstdint>
#include <vector>

class OBRevisionMgr : public OBStreamObject {
public:
    enum class Shown : std::int32_t { Active = 0, Last = 1, All = 2 };

    // The sets as one framed vector, then the current index, the show-all-sets, show-all-marks and revision-mode
    // switches and the marks' location. Which revisions are shown is not stored: it reads back as all of them
    // when either show-all switch is on, else the active set.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    std::vector<OBRevisionObject>& GetRevisions() { return mRevisions; }
    const std::vector<OBRevisionObject>& GetRevisions() const { return mRevisions; }
    // Stored unchecked.
    void SetCurrentRevisionIndex(std::int32_t index) { mCurrentRevision = index; }
    std::int32_t GetLocation() const { return mLocation; }
    void SetLocation(std::int32_t points) { mLocation = points; }
    Shown GetRevisionsShown() const { return mRevisionsShown; }
    void SetRevisionsShown(Shown shown) { mRevisionsShown = shown; }

    virtual bool GetShowAllSets() const { return mShowAllSets; }
    virtual void SetShowAllSets(bool show) { mShowAllSets = show; }
    virtual bool GetShowAllMarks() const { return mShowAllMarks; }
    virtual void SetShowAllMarks(bool show) { mShowAllMarks = show; }
    virtual bool GetRevisionMode() const { return mRevisionMode; }
    virtual void SetRevisionMode(bool on) { mRevisionMode = on; }

private:
    std::vector<OBRevisionObject> mRevisions;
    std::int32_t mCurrentRevision = 0;
    // 7.75 inches.
    std::int32_t mLocation = 558;
    bool mShowAllSets = false;
    bool mRevisionMode = false;
    bool mShowAllMarks = false;
    Shown mRevisionsShown = Shown::Active;
};
