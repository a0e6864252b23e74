/*
 * Streams a script's revision sets with their switches, and translates between a set's place in
 * the list and its ID. The two numbers are separate: revised text carries IDs, while the current
 * revision is kept as an index. Searches by ID or name run from the front, so the first match wins
 * when two sets share one. The pointers handed out lead into the vector itself and must not be
 * kept across a change to the list.
 */
#include "Common/script-text/revisions/OBRevisionMgr.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <algorithm>

void OBRevisionMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBRevisionObject> revisions(mRevisions);
    stream.ReadObject(revisions);
    // An index of -1 is written as 4294967295 and becomes -1 again in the cast back.
    std::uint32_t current = static_cast<std::uint32_t>(mCurrentRevision);
    stream.ReadULong(current);
    mCurrentRevision = static_cast<std::int32_t>(current);
    stream.ReadBool(mShowAllSets);
    stream.ReadBool(mShowAllMarks);
    stream.ReadBool(mRevisionMode);
    stream.ReadLong(mLocation);
    // Last never comes back from a stream: a manager written in that mode reads as Active or All,
    // depending on the two switches.
    mRevisionsShown = mShowAllSets || mShowAllMarks ? Shown::All : Shown::Active;
}

void OBRevisionMgr::Write(OBOStream& stream) const
{
    stream.WriteObject(OBStreamObjectVector<OBRevisionObject>(mRevisions));
    stream.WriteULong(static_cast<std::uint32_t>(mCurrentRevision));
    stream.WriteBool(mShowAllSets);
    stream.WriteBool(mShowAllMarks);
    stream.WriteBool(mRevisionMode);
    stream.WriteLong(mLocation);
}

std::int32_t OBRevisionMgr::GetCurrentRevisionIndex()
{
    // With three sets, an index of 3 or -1 becomes 0, and the corrected value is stored, which is
    // why this getter is not const.
    if (mCurrentRevision < 0 || mCurrentRevision >= static_cast<std::int32_t>(mRevisions.size())) {
        if (mRevisions.empty())
            AddDefaultRevision();
        mCurrentRevision = 0;
    }
    return mCurrentRevision;
}

OBRevisionObject* OBRevisionMgr::CurrentRevision()
{
    // The index call may add the default set, so the subscript has an element even when the list
    // was empty.
    return &mRevisions[static_cast<std::size_t>(GetCurrentRevisionIndex())];
}

void OBRevisionMgr::AddDefaultRevision()
{
    OBRevisionObject red;
    red.SetName("Red");
    red.SetID(1);
    red.SetColor(OBRevisionObject::FirstSetColor());
    mRevisions.push_back(red);
}

std::int32_t OBRevisionMgr::RevisionIDAt(std::int32_t index) const
{
    if (index < 0 || index >= static_cast<std::int32_t>(mRevisions.size()))
        return -1;
    return mRevisions[static_cast<std::size_t>(index)].GetID();
}

std::int32_t OBRevisionMgr::IndexOfRevisionID(std::int32_t id) const
{
    const auto found = std::find_if(mRevisions.begin(), mRevisions.end(),
                                    [id](const OBRevisionObject& revision) { return revision.GetID() == id; });
    return found == mRevisions.end() ? -1 : static_cast<std::int32_t>(found - mRevisions.begin());
}

OBRevisionObject* OBRevisionMgr::FindRevisionByID(std::int32_t id)
{
    const std::int32_t index = IndexOfRevisionID(id);
    return index < 0 ? nullptr : &mRevisions[static_cast<std::size_t>(index)];
}

OBRevisionObject* OBRevisionMgr::FindRevisionByName(const std::string& name)
{
    const auto found = std::find_if(mRevisions.begin(), mRevisions.end(),
                                    [&name](const OBRevisionObject& revision) { return revision.GetName() == name; });
    return found == mRevisions.end() ? nullptr : &*found;
}

const OBRevisionObject* OBRevisionMgr::LastFullRevision() const
{
    if (mRevisions.empty())
        return nullptr;
    const std::int32_t index = LastFullRevisionIndex();
    // When no set is full the index is -1, which max turns into 0 for the first set.
    return &mRevisions[static_cast<std::size_t>(std::max(index, 0))];
}

std::int32_t OBRevisionMgr::LastFullRevisionIndex() const
{
    for (auto index = static_cast<std::int32_t>(mRevisions.size()) - 1; index >= 0; --index)
        if (mRevisions[static_cast<std::size_t>(index)].IsFullRevision())
            return index;
    return -1;
}

std::int32_t OBRevisionMgr::HighestRevisionInRange(const OBRevisedText& text,
                                                   OBGenericRange<std::int32_t> range) const
{
    std::int32_t best = -1;
    std::int32_t position = range.mStart;
    // Only a stretch's start is tested against the range's end. For the range 10 to 20, stretches
    // 12 to 15 of set index 2 and 18 to 30 of set index 0 both count, and the result is 2.
    for (auto run = text.NextRevisedRun(position); run && run->mStart < range.mEnd;
         run = text.NextRevisedRun(position)) {
        // An ID that names no set gives -1, which can't lower the best index found so far.
        best = std::max(best, IndexOfRevisionID(run->mRevisionID));
        // A stretch that does not move on would search forever.
        position = std::max(run->mEnd, position + 1);
    }
    return best;
}
