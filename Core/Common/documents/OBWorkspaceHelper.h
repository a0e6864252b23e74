// Tells where a document's window lies among the document windows, so that the workspace can store the open
// documents from the back-most window to the front-most. The platform installs it.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

class OBDocument;

class OBWorkspaceHelper : public OBAbstractSingleton<OBWorkspaceHelper> {
public:
    ~OBWorkspaceHelper() noexcept(false) override = default;

    // How many document windows lie in front of the document's window: 0 for the front-most; the number of document
    // windows when it has none.
    virtual int GetWindowIndex(const OBDocument& document) const = 0;
};
