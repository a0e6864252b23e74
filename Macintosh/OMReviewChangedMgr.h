// Before quitting with several modified documents: one question whether to review them one by
// one, to quit without saving any of them, or not to quit.
#pragma once

#include <vector>

class OMReviewChangedMgr {
public:
    // An open document as the review sees it.
    class Document {
    public:
        virtual ~Document() = default;
        virtual bool IsModified() const = 0;
        virtual void SetModified(bool modified) = 0;
    };

    explicit OMReviewChangedMgr(const std::vector<Document*>& openDocuments);

    // False cancels the quit. With at most one modified document nothing is asked.
    bool Review();

private:
    enum class Answer { ReviewEach, Cancel, DiscardAll };

    Answer Ask() const;
    // Every collected document stops asking to be saved.
    void DiscardAll();

    std::vector<Document*> mModified;
};
