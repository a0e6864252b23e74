// An untitled, empty document window: what New makes until script documents exist. It holds
// nothing to lose, so it takes no part in saving, autosave or the review at quit.
#pragma once

#include "platform/LWindow.h"

#include <memory>

class OMBlankDocument : public LCommander {
public:
    // Shows its window, made from the layout "Windows"; throws OBException when the layout lacks it.
    explicit OMBlankDocument(LCommander& application);
    ~OMBlankDocument() override;

    LWindow& GetWindow() const { return *mWindow; }

private:
    std::unique_ptr<LWindow> mWindow;
};
