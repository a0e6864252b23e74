// The common base of every pane of a document window, through which the window reaches its active pane.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/base/OBSubject.h"

#include <string>
#include <vector>

// Posted with the pane as sender when it becomes the one the user works in.
inline const std::string kPaneActivated = "Pane Activated";

class OBDisplayPane : public OBSubject {
public:
    virtual void Activate() {}
    // The pane's window becomes the active one and takes the keys again, as after a click in a palette.
    virtual void ActivateWindow() {}
    virtual void SetDisplayMode(int) {}
    virtual int GetDisplayMode() { return 0; }
    virtual bool CanUseDisplayMode(int) { return true; }
    virtual bool IsTarget() { return false; }
    virtual void Focus() {}
    virtual std::vector<OBGenericRange<int>> GetSelectedRanges() { return {}; }
    virtual void SetSelectedRanges(const std::vector<OBGenericRange<int>>&) {}
};
