/*
 * Keeps track of the active document's proxy and publishes changes to it under kActiveDocumentKey.
 * UpdateActiveDocument asks the display manager and passes the proxy, or null, to
 * DocumentActivated, through which changes to mDocumentProxy go. Two handlers set by the
 * constructor clear a released proxy and refresh the active one when sheets change.
 */
#include "Macintosh/app/OMAppDelegate.h"

#include "Common/script-pane/OBDisplayMgr.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Macintosh/documents/OMDocument.h"
#include "Core/Macintosh/documents/OMDocumentProxyObject.h"
#include "Macintosh/app/OMNSAppObserver.h"
#include "platform/toolbox/SheetChanges.h"

namespace {

OMAppDelegate* gShared = nullptr;

OMDocument* ActiveMacDocument()
{
    OBDisplayMgr* manager = OBDisplayMgr::Instance();
    OBDocument* document = manager != nullptr ? manager->GetActiveDocument() : nullptr;
    return document != nullptr ? dynamic_cast<OMDocument*>(document->GetPlatformDocument()) : nullptr;
}

} // namespace

OMAppDelegate* OMAppDelegate::Shared()
{
    return gShared;
}

OMAppDelegate::OMAppDelegate() : mObserver(std::make_unique<OMNSAppObserver>(*this))
{
    // A proxy whose document goes must not stay the active one.
    OMDocumentProxyObject::SetReleaseHandler([this](OMDocumentProxyObject& proxy) {
        if (mDocumentProxy == &proxy)
            ClearActiveDocument();
    });
    // Sheets come and go on the front window, whose document is the active one.
    SetSheetChangeHandler([this](WindowRef) {
        if (mDocumentProxy != nullptr)
            mDocumentProxy->UpdateAvailable();
    });
    gShared = this;
}

OMAppDelegate::~OMAppDelegate()
{
    // Both handlers capture this, so they must be gone before the object is.
    OMDocumentProxyObject::SetReleaseHandler({});
    SetSheetChangeHandler({});
    // A delegate made later may have taken gShared, and must keep it.
    if (gShared == this)
        gShared = nullptr;
}

void OMAppDelegate::UpdateActiveDocument()
{
    OMDocument* document = ActiveMacDocument();
    DocumentActivated(document != nullptr ? &document->GetProxy() : nullptr);
}

void OMAppDelegate::DocumentActivated(OMDocumentProxyObject* proxy)
{
    // Activating the same proxy again announces nothing.
    if (proxy == mDocumentProxy)
        return;
    Change(kActiveDocumentKey, [this, proxy] { mDocumentProxy = proxy; });
}
