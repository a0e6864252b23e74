// The workspace's window positions, read from the window system's front-to-back order of the document windows.
#pragma once

#include "Core/Common/documents/OBWorkspaceHelper.h"

class OMWorkspaceHelper : public OBWorkspaceHelper {
public:
    // Every document window counts, whatever its kind, so that scripts and texts keep one order between them.
    int GetWindowIndex(const OBDocument& document) const override;
};
