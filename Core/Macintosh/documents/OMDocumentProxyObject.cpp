/*
 * Answers panels from the document at the moment they ask, and announces each change through
 * Change under its key. Title, availability and text panel state are worked out on reading, so
 * their updates pass an empty function; the element list alone is stored here. ClearDocument cuts
 * the link for good.
 */
#include "Core/Macintosh/documents/OMDocumentProxyObject.h"

#include "Core/Macintosh/documents/OMDocument.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "platform/toolbox/MacWindows.h"

#include <utility>

namespace {

OMDocumentProxyObject::ReleaseHandler& Handler()
{
    // One handler serves all proxies, and as a function static it exists from its first use on.
    static OMDocumentProxyObject::ReleaseHandler handler;
    return handler;
}

} // namespace

OMDocumentProxyObject::OMDocumentProxyObject(OMDocument& document) : mDocument(&document) {}

bool OMDocumentProxyObject::IsAvailable() const
{
    if (mDocument == nullptr)
        return false;
    const OMWindow* window = mDocument->GetOMWindow();
    // A document without a window counts as available.
    return window == nullptr || !HIWindowIsDocumentModalTarget(window->GetMacWindow());
}

std::string OMDocumentProxyObject::GetTitle() const
{
    return mDocument != nullptr ? mDocument->GetName() : std::string();
}

bool OMDocumentProxyObject::IsTextPanelActive() const
{
    return mDocument != nullptr && mDocument->HasCurrentTextPanel();
}

void OMDocumentProxyObject::CopyParData(std::int32_t type, std::vector<OMParDataEntry>& entries) const
{
    entries = mDocument != nullptr ? mDocument->ListParagraphData(type) : std::vector<OMParDataEntry>();
}

void OMDocumentProxyObject::UpdateTitle()
{
    Change(kTitleKey, [] {});
}

void OMDocumentProxyObject::UpdateAvailable()
{
    Change(kAvailableKey, [] {});
}

void OMDocumentProxyObject::UpdateTextPanelActive()
{
    Change(kTextPanelActiveKey, [] {});
}

void OMDocumentProxyObject::UpdateElements()
{
    if (mDocument == nullptr)
        return;
    Change(kElementsKey, [this] { mElements = mDocument->ListElementChoices(); });
}

void OMDocumentProxyObject::ClearDocument()
{
    if (mDocument == nullptr)
        return;
    if (Handler())
        Handler()(*this);
    // The pointer goes first, so observers of the keys that follow already read an empty title and
    // no text panel.
    Change(kAvailableKey, [this] { mDocument = nullptr; });
    UpdateTitle();
    UpdateTextPanelActive();
    // UpdateElements would return early now that the document is gone.
    Change(kElementsKey, [this] { mElements.clear(); });
}

void OMDocumentProxyObject::SetReleaseHandler(ReleaseHandler handler)
{
    Handler() = std::move(handler);
}
