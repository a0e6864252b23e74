#include "Common/dialogs/OBRevisionsDialog.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/questions/OBDialogFactory.h"

#include <algorithm>

namespace {

constexpr const char* kBaseName = "Revision ";

} // namespace

void OBRevisionsDialog::Load()
{
    mWorkingCopy = GetSPText().Data().Data().mRevisionMgr;
    mDeletedIDs.clear();
}

void OBRevisionsDialog::Apply()
{
    OBSPText& text = GetSPText();
    text.Data().Data().mRevisionMgr = mWorkingCopy;
    if (!mDeletedIDs.empty())
        text.ClearUnknownRevisionStamps();
    text.InvalidateView();
}

std::int32_t OBRevisionsDialog::AddRevision()
{
    const std::int32_t id = NextFreeID();
    if (id < 0) {
        OBShowAlert("No revision set can be added: all " + std::to_string(kHighestID) + " are in use.", {}, 0,
                    OBDialogTypeStop);
        return -1;
    }
    OBRevisionObject revision;
    revision.SetName(UniqueName());
    revision.SetID(id);
    auto& revisions = mWorkingCopy.GetRevisions();
    revisions.push_back(revision);
    return static_cast<std::int32_t>(revisions.size()) - 1;
}

bool OBRevisionsDialog::DeleteRevision(std::int32_t index)
{
    auto& revisions = mWorkingCopy.GetRevisions();
    if (index < 0 || index >= static_cast<std::int32_t>(revisions.size()))
        return false;
    const std::int32_t current = mWorkingCopy.GetCurrentRevisionIndex();
    if (index == current) {
        OBShowAlert("The current revision set cannot be deleted.", {}, 0, OBDialogTypeCaution);
        return false;
    }
    const std::int32_t id = revisions[static_cast<std::size_t>(index)].GetID();
    if (GetSPText().IsRevisionUsed(id)
        && OBShowAlert("The script still holds text of this revision set. Delete it anyway?", {}, 1,
                       OBDialogTypeCaution, 0, "Delete", "Don't Delete") != 0)
        return false;
    revisions.erase(revisions.begin() + index);
    mDeletedIDs.push_back(id);
    if (index < current)
        mWorkingCopy.SetCurrentRevisionIndex(current - 1);
    return true;
}

std::int32_t OBRevisionsDialog::NextFreeID() const
{
    for (std::int32_t id = 1; id <= kHighestID; ++id)
        if (!IsIDTaken(id))
            return id;
    return -1;
}

bool OBRevisionsDialog::IsIDTaken(std::int32_t id) const
{
    const auto& revisions = mWorkingCopy.GetRevisions();
    return std::any_of(revisions.begin(), revisions.end(), [id](const OBRevisionObject& set) { return set.GetID() == id; })
        || std::find(mDeletedIDs.begin(), mDeletedIDs.end(), id) != mDeletedIDs.end();
}

std::string OBRevisionsDialog::UniqueName() const
{
    const auto& revisions = mWorkingCopy.GetRevisions();
    for (int number = 1;; ++number) {
        const std::string name = kBaseName + std::to_string(number);
        if (std::none_of(revisions.begin(), revisions.end(), [&](const OBRevisionObject& set) { return set.GetName() == name; }))
            return name;
    }
}
