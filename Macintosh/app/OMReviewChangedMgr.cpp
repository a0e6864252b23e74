/*
 * Gathers the modified documents once, at construction, and lets Review turn the user's answer
 * into a go or no-go for quitting. The list is a snapshot of borrowed pointers, so the documents
 * must outlive their use here.
 */
#include "Macintosh/app/OMReviewChangedMgr.h"

#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Macintosh/questions/OMDialogFactory.h"
#include "Core/Macintosh/documents/OMDocument.h"

#include <string>

namespace {

constexpr std::int32_t kNoteAlert = 1;

} // namespace

OMReviewChangedMgr::OMReviewChangedMgr(const std::vector<OMDocument*>& openDocuments)
{
    for (OMDocument* document : openDocuments) {
        if (document->IsModified())
            mModified.push_back(document);
    }
}

bool OMReviewChangedMgr::Review()
{
    if (mModified.size() <= 1)
        return true;
    switch (Ask()) {
    case Answer::ReviewEach:
        return true;
    case Answer::Cancel:
        return false;
    case Answer::DiscardAll:
        DiscardAll();
        return true;
    }
    return false;
}

void OMReviewChangedMgr::DiscardAll()
{
    for (OMDocument* document : mModified)
        document->SetModified(false);
}

OMReviewChangedMgr::Answer OMReviewChangedMgr::Ask() const
{
    const auto text = [](std::int32_t index) { return OBGetResString({"Additional Strings", index}); };
    // No space is added between string 532 and the count, though one follows the count, so string
    // 532 has to bring its own.
    const std::string message = text(532) + std::to_string(mModified.size()) + " " + text(533);
    switch (OMDialogFactory::ShowAlertStrings(kNoteAlert, message, text(534), text(535), text(530), text(536))) {
    case OBAnswer::kOK:
        return Answer::ReviewEach;
    case OBAnswer::kOther:
        return Answer::DiscardAll;
    // An answer other than OK and Other stops the quit, so an unexpected one discards nothing.
    default:
        return Answer::Cancel;
    }
}
