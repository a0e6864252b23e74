/*
 * Works out which document window, document, split view and text pane are active by walking the
 * toolbox's window list at the time of the call, so no answer goes stale. The getters build on
 * GetFrontDocumentWindow and give null when a link from window to pane or document is missing.
 * Notify runs the other way: it leads an activation's sender back to its window and posts a change
 * when that window's document differs from the one remembered. StartObserving has to run before
 * activations reach Notify.
 */
#include "Macintosh/app/OMDisplayMgr.h"

#include "TxeText/Common/editing/OBDisplayPane.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Macintosh/documents/OMDocument.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Common/split-view/OBView.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include <utility>

namespace {

bool IsDocumentWindowID(PaneIDT id)
{
    return id == OMDisplayMgr::kScriptWindowID || id == OMDisplayMgr::kRichTextWindowID ||
           id == OMDisplayMgr::kTitlePageWindowID;
}

// The document window whose notifying part the sender is; null for any other sender.
OMDocumentWindow* DocumentWindowSending(const void* sender)
{
    // The sender is an untyped pointer to a window's OBSubject part, whose address may differ from
    // that of the whole window, so the candidate is cast to OBSubject before the two are compared.
    for (WindowRef window = GetWindowList(); window && sender; window = GetNextWindow(window))
        if (auto* documentWindow = dynamic_cast<OMDocumentWindow*>(LWindow::FetchWindowObject(window));
            documentWindow && static_cast<const OBSubject*>(documentWindow) == sender)
            return documentWindow;
    return nullptr;
}

} // namespace

OMDisplayMgr::~OMDisplayMgr() noexcept
{
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

void OMDisplayMgr::StartObserving()
{
    OBNotificationCenter::Instance().AddObserver(this, OMDocumentWindow::kDocumentWindowActivated, nullptr);
}

OMDocumentWindow* OMDisplayMgr::GetFrontDocumentWindow()
{
    for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window)) {
        LWindow* object = LWindow::FetchWindowObject(window);
        // The first visible window with a document pane ID ends the search: if it is no
        // OMDocumentWindow after all, the answer is null, not the next window.
        if (object && IsWindowVisible(window) && IsDocumentWindowID(object->GetPaneID()))
            return dynamic_cast<OMDocumentWindow*>(object);
    }
    return nullptr;
}

OMDocument* OMDisplayMgr::GetFrontMacDocument()
{
    OMDocumentWindow* window = GetFrontDocumentWindow();
    OBDocument* document = window ? window->GetDocument() : nullptr;
    return document ? dynamic_cast<OMDocument*>(document->GetPlatformDocument()) : nullptr;
}

OBDisplayPane* OMDisplayMgr::GetActiveDisplayPane()
{
    // A script window's active panel, a scene pane too, whichever window holds the keys.
    if (OBSplitView* split = GetActiveSplitView()) {
        // With a script window in front its split view decides alone: no active panel gives null,
        // without falling back to the window's text pane.
        OBView* active = split->GetActivePanel();
        return active ? active->GetDisplayPane() : nullptr;
    }
    OMDocumentWindow* window = GetFrontDocumentWindow();
    return window ? dynamic_cast<OBDisplayPane*>(window->GetTextPane()) : nullptr;
}

OBTextDisplay* OMDisplayMgr::GetActiveDisplay()
{
    OMDocumentWindow* window = GetFrontDocumentWindow();
    return window ? window->GetTextDisplay() : nullptr;
}

OBDocument* OMDisplayMgr::GetActiveDocument()
{
    OMDocument* document = GetFrontMacDocument();
    return document ? document->GetDocument() : nullptr;
}

OBSplitView* OMDisplayMgr::GetActiveSplitView()
{
    auto* window = dynamic_cast<OMSPWindow*>(GetFrontDocumentWindow());
    return window ? window->GetSplitView() : nullptr;
}

void OMDisplayMgr::Notify(const OBNotification& notification)
{
    if (notification.GetName() != OMDocumentWindow::kDocumentWindowActivated)
        return;
    OMDocumentWindow* window = DocumentWindowSending(notification.GetSender());
    if (!window) {
        // Forgetting the document posts nothing, but the next document window activated then posts
        // a change even if it shows the same document as before.
        mActiveDocument = nullptr;
        return;
    }
    const OBDocument* document = window->GetDocument();
    // The new document is stored before the post. Activating windows of A, A and B posts twice:
    // from null to A, then from A to B.
    if (std::exchange(mActiveDocument, document) != document)
        OBNotificationCenter::Instance().Post(OMDocument::kActiveDocumentChanged, nullptr);
}
