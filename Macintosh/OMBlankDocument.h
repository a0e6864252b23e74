// An untitled, empty document window: what New makes until script documents exist. It holds
// nothing to lose, so it never counts as modified.
#pragma once

#include "Macintosh/OMReviewChangedMgr.h"
#include "platform/LWindow.h"

#include <memory>

class OMBlankDocument : public LCommander, public OMReviewChangedMgr::Document {
public:
    // Shows its window, made from the layout "Windows"; throws OBException when the layout lacks it.
    explicit OMBlankDocument(LCommander& application);
    ~OMBlankDocument() override;

    bool IsModified() const override { return false; }
    void SetModified(bool /*modified*/) override {}

    LWindow& GetWindow() const { return *mWindow; }

private:
    std::unique_ptr<LWindow> mWindow;
};
