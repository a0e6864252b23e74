/*
 * Forwards the links that leave the display window, each to the window or program that handles it.
 * The glossary is placed, then shown, then given its page.
 */
#include "advice/ui/AdviceLinkTargets.h"

#include "advice/ui/FreeAssociation.h"
#include "advice/ui/GlossaryWindow.h"

namespace advice {

AdviceLinkTargets::AdviceLinkTargets(const Window& display, DocumentHandOver handOver)
    : mDisplay(display), mHandOver(std::move(handOver))
{
}

void AdviceLinkTargets::ShowGlossaryPage(const std::string& pageID)
{
    GlossaryWindow& glossary = Window::Instance<GlossaryWindow>();
    glossary.CentreOver(mDisplay);
    // Returns while the glossary stays open, so the page can still be set on the following line.
    glossary.ShowModalWithoutWaiting();
    glossary.ShowPage(pageID);
}

void AdviceLinkTargets::ShowDocument(const std::string& filename)
{
    mHandOver.ShowDocument(filename);
}

void AdviceLinkTargets::ShowPDF(const std::string& filename)
{
    mHandOver.ShowPDF(filename);
}

void AdviceLinkTargets::ShowFreeAssociation()
{
    Window::Instance<FreeAssociation>().Show();
}

} // namespace advice
