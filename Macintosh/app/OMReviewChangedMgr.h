// Before quitting with several modified documents: one question whether to review them one by
// one, to quit without saving any of them, or not to quit.
#pragma once

#include <vector>

class OMDocument;

class OMReviewChangedMgr {
public:
    explicit OMReviewChangedMgr(const std::vector<OMDocument*>& openDocuments);

    // False cancels the quit. With at most one modified document nothing is asked.
    bool Review();

private:
    enum class Answer { ReviewEach, Cancel, DiscardAll };

    Answer Ask() const;
    // Every collected document stops asking to be saved.
    void DiscardAll();

    std::vector<OMDocument*> mModified;
};
