// Publishes the active document to the panels as the key "activeDocument": the proxy of the front document, null
// while there is none. The entry routine makes one before the application starts; it lives until quit.
#pragma once

#include "Core/Macintosh/base/OMKeyObservable.h"

#include <memory>

class OMDocumentProxyObject;
class OMNSAppObserver;

class OMAppDelegate : public OMKeyObservable {
public:
    static constexpr const char* kActiveDocumentKey = "activeDocument";

    // The last one made that still lives; null when none.
    static OMAppDelegate* Shared();

    OMAppDelegate();
    OMAppDelegate(const OMAppDelegate&) = delete;
    OMAppDelegate& operator=(const OMAppDelegate&) = delete;
    ~OMAppDelegate() override;

    OMDocumentProxyObject* GetActiveDocument() const { return mDocumentProxy; }
    // Takes the proxy of the document the display manager calls active.
    void UpdateActiveDocument();
    void DocumentActivated(OMDocumentProxyObject* proxy);
    void ClearActiveDocument() { DocumentActivated(nullptr); }

private:
    std::unique_ptr<OMNSAppObserver> mObserver;
    OMDocumentProxyObject* mDocumentProxy = nullptr;
};
