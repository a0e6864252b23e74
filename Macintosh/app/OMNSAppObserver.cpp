/*
 * Subscribes to two notifications when constructed and turns them into calls on the delegate until
 * the destructor withdraws it. A change of document makes the delegate update its active document,
 * while a change of panel updates the proxy the delegate already holds. The delegate is kept by
 * reference and must outlive this observer.
 */
#include "Macintosh/app/OMNSAppObserver.h"

#include "Core/Macintosh/documents/OMDocument.h"
#include "Core/Macintosh/documents/OMDocumentProxyObject.h"
#include "Macintosh/app/OMAppDelegate.h"
#include "Macintosh/script-window/OMSPWindow.h"

OMNSAppObserver::OMNSAppObserver(OMAppDelegate& delegate) : mDelegate(delegate)
{
    OBNotificationCenter::Instance().AddObserver(this, OMDocument::kActiveDocumentChanged, nullptr);
    OBNotificationCenter::Instance().AddObserver(this, OMSPWindow::kActivePanelChanged, nullptr);
}

OMNSAppObserver::~OMNSAppObserver()
{
    OBNotificationCenter::Instance().RemoveObserver(this, {});
}

void OMNSAppObserver::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == OMDocument::kActiveDocumentChanged) {
        mDelegate.UpdateActiveDocument();
    } else if (name == OMSPWindow::kActivePanelChanged) {
        if (OMDocumentProxyObject* proxy = mDelegate.GetActiveDocument()) {
            proxy->UpdateElements();
            proxy->UpdateTextPanelActive();
        }
    }
}
