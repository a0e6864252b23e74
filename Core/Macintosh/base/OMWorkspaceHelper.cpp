/*
 * Finds how many document windows lie in front of a given document's window. It gathers the
 * windows of the open documents, then walks the window list from the front and counts those it
 * meets. With a palette, window A and window B in that order, B gets 1.
 */
#include "Core/Macintosh/base/OMWorkspaceHelper.h"

#include "Core/Common/documents/OBDocument.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/MacWindows.h"

#include <set>

namespace {

[[maybe_unused]] const auto* sInstalledWorkspaceHelper = new OMWorkspaceHelper;

WindowRef WorkspaceWindowOf(const OBDocument& document)
{
    const auto* window = dynamic_cast<const LWindow*>(document.GetWindow());
    return window ? window->GetMacWindow() : nullptr;
}

} // namespace

int OMWorkspaceHelper::GetWindowIndex(const OBDocument& document) const
{
    std::set<WindowRef> documentWindows;
    for (const OBDocument* open : OBDocument::GetDocumentList()) {
        if (WindowRef window = WorkspaceWindowOf(*open))
            documentWindows.insert(window);
    }
    const WindowRef own = WorkspaceWindowOf(document);
    int inFront = 0;
    for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window)) {
        // Tested before counting, so the window does not count itself and the front one gets 0.
        if (window == own)
            return inFront;
        if (documentWindows.count(window) != 0)
            ++inFront;
    }
    // No window in the list: the document is placed after all the document windows.
    return static_cast<int>(documentWindows.size());
}
