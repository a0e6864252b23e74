/*
 * Gathers the modified documents at construction and decides whether quitting may go on.
 */
#include "Macintosh/OMReviewChangedMgr.h"

#include "Core/Common/OBStringResourceMgr.h"

#include <string>

OMReviewChangedMgr::OMReviewChangedMgr(const std::vector<Document*>& openDocuments)
{
    for (Document* document : openDocuments) {
        // A snapshot of plain pointers: the documents must outlive the review, and one modified
        // later is not counted.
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
    // Reached only for a value outside the enumeration; the quit is then cancelled.
    return false;
}

void OMReviewChangedMgr::DiscardAll()
{
    for (Document* document : mModified)
        document->SetModified(false);
}

// Until the dialog toolkit arrives, each document asks for itself.
OMReviewChangedMgr::Answer OMReviewChangedMgr::Ask() const
{
    return Answer::ReviewEach;
}
