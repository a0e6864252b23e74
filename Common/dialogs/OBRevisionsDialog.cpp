/*
 * Edits a copy of the script's revision sets: LoadFromText takes it, adding and deleting change
 * the copy alone, and StoreToText writes it back whole. The IDs deleted since the load are
 * remembered, both to keep them from being given out again and to tell the store that stamps in
 * the text need clearing.
 */
#include "Common/dialogs/OBRevisionsDialog.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/xml/OBXMLStringMgr.h"

#include <algorithm>

namespace {

constexpr std::int32_t kBaseNameString = 32885;
constexpr std::int32_t kCurrentSetString = 32886;
constexpr std::int32_t kSetInUseString = 32887;

} // namespace

void OBRevisionsDialog::LoadFromText()
{
    mRevisions = GetText().Data().Data().mRevisionMgr;
    mDeletedIDs.clear();
}

void OBRevisionsDialog::StoreToText()
{
    OBSPText& text = GetText();
    text.Data().Data().mRevisionMgr = mRevisions;
    // The list is not emptied here, so the deleted IDs stay reserved until the next load.
    if (!mDeletedIDs.empty())
        text.ClearUnknownRevisionStamps();
    text.InvalidateView();
}

std::int32_t OBRevisionsDialog::AddRevisionSet()
{
    // A set without an ID could never be told from another, so the 201st is refused rather than added.
    const std::int32_t id = NextFreeRevisionID();
    if (id < 0) {
        OBShowAlert("No revision set can be added: all " + std::to_string(kHighestID) + " are in use.", {}, 0,
                    OBDialogTypeStop);
        return -1;
    }
    OBRevisionObject revision;
    revision.SetName(UniqueRevisionName());
    revision.SetID(id);
    mRevisions.GetRevisions().push_back(revision);
    return id;
}

bool OBRevisionsDialog::DeleteRevisionSet(std::int32_t index)
{
    auto& revisions = mRevisions.GetRevisions();
    const auto count = static_cast<std::int32_t>(revisions.size());
    if (index < 0 || index >= count)
        return false;
    // A stored index outside the list counts as the nearest set: with 3 sets, 7 is taken as 2. The
    // check above has made sure that there is at least one set, which the clamp needs for its
    // upper bound.
    const std::int32_t current = std::clamp(mRevisions.GetCurrentRevisionIndex(), 0, count - 1);
    if (index == current) {
        OBShowAlert(OBGetXMLString(std::to_string(kCurrentSetString)), {}, 0, OBDialogTypeStop);
        return false;
    }
    const std::int32_t id = revisions[static_cast<std::size_t>(index)].GetID();
    // The question comes up only for a set that the script uses, and any answer but 0, the
    // "Delete" button, keeps the set.
    if (GetText().IsRevisionUsed(id)
        && OBShowAlert(OBGetXMLString(std::to_string(kSetInUseString)), {}, 1, OBDialogTypeCaution, 0, "Delete",
                       "Don't Delete") != 0)
        return false;
    revisions.erase(revisions.begin() + index);
    mDeletedIDs.push_back(id);
    // Keeps the same set current after the list closes up: with 2 current, deleting 0 makes it 1
    // and deleting 3 leaves it at 2. The current set itself was refused above, so the result can't
    // fall below 0.
    mRevisions.SetCurrentRevisionIndex(index < current ? current - 1 : current);
    return true;
}

std::int32_t OBRevisionsDialog::NextFreeRevisionID() const
{
    // The lowest free ID wins: with 1, 2 and 4 taken the result is 3.
    for (std::int32_t id = 1; id <= kHighestID; ++id)
        if (!IsIDTaken(id))
            return id;
    return -1;
}

bool OBRevisionsDialog::IsIDTaken(std::int32_t id) const
{
    const auto& revisions = mRevisions.GetRevisions();
    // Deleted IDs count as taken because the text can still carry their stamps until the store; a
    // new set with such an ID would take those stamps over.
    return std::any_of(revisions.begin(), revisions.end(), [id](const OBRevisionObject& set) { return set.GetID() == id; })
        || std::find(mDeletedIDs.begin(), mDeletedIDs.end(), id) != mDeletedIDs.end();
}

bool OBRevisionsDialog::IsNameTaken(const std::string& name) const
{
    const auto& revisions = mRevisions.GetRevisions();
    return std::any_of(revisions.begin(), revisions.end(),
                       [&](const OBRevisionObject& set) { return set.GetName() == name; });
}

std::string OBRevisionsDialog::UniqueRevisionName() const
{
    const std::string base = OBGetXMLString(std::to_string(kBaseNameString));
    if (!IsNameTaken(base))
        return base;
    // Numbering starts at 1 and ends at the first gap: if the base name and the base with 1 are
    // taken, the base with 2 is returned.
    for (int number = 1;; ++number) {
        const std::string name = base + std::to_string(number);
        if (!IsNameTaken(name))
            return name;
    }
}
