// Where the display window's links lead out of it: the glossary window, the note window, and the files
// handed to other programs.
#pragma once

#include "advice/ui/DocumentHandOver.h"
#include "advice/ui/LinkTargets.h"

class Window;

namespace advice {

class AdviceLinkTargets : public LinkTargets {
public:
    // `display` is the window the glossary is centred over.
    AdviceLinkTargets(const Window& display, DocumentHandOver handOver = DocumentHandOver());

    void ShowGlossaryPage(const std::string& pageID) override;
    void ShowDocument(const std::string& filename) override;
    void ShowPDF(const std::string& filename) override;
    void ShowFreeAssociation() override;

private:
    const Window& mDisplay;
    DocumentHandOver mHandOver;
};

} // namespace advice
