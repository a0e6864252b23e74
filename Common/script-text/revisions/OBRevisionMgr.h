// A script's revision sets, the current one, and how revisions are marked and shown.
#pragma once

#include "Common/script-text/revisions/OBRevisionObject.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A stretch of text stamped with a revision set's ID.
struct OBRevisedRun {
    std::int32_t mStart = 0;
    std::int32_t mEnd = 0;
    std::int32_t mRevisionID = 0;
};

// What the revision manager asks of a text: its revised stretches.
class OBRevisedText {
public:
    virtual ~OBRevisedText() = default;
    // The first stretch with a non-zero stamp that ends after the position; none past the last.
    virtual std::optional<OBRevisedRun> NextRevisedRun(std::int32_t position) const = 0;
};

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
    // A stored index outside the list becomes 0, the list first receiving the default set when empty.
    std::int32_t GetCurrentRevisionIndex();
    // Stored unchecked.
    void SetCurrentRevisionIndex(std::int32_t index) { mCurrentRevision = index; }
    // Never null.
    OBRevisionObject* CurrentRevision();
    // Appends "Red" with ID 1.
    void AddDefaultRevision();

    // -1 outside the list.
    std::int32_t RevisionIDAt(std::int32_t index) const;
    // The first set with the ID; -1 or null when none.
    std::int32_t IndexOfRevisionID(std::int32_t id) const;
    OBRevisionObject* FindRevisionByID(std::int32_t id);
    // Case-sensitive; null when none.
    OBRevisionObject* FindRevisionByName(const std::string& name);
    // The last full revision, or the first set when none is full; null for an empty list.
    const OBRevisionObject* LastFullRevision() const;
    // -1 when no set is a full revision.
    std::int32_t LastFullRevisionIndex() const;
    // The highest set index among the revised stretches starting in the range; -1 when none, or when
    // their IDs name no set.
    std::int32_t HighestRevisionInRange(const OBRevisedText& text, OBGenericRange<std::int32_t> range) const;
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
