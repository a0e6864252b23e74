#include "Common/split-view/OBSplitViewHost.h"

OBNullSplitViewHost& OBNullSplitViewHost::Instance()
{
    static OBNullSplitViewHost host;
    return host;
}

OBSplitViewState OBNullSplitViewHost::GetSplitViewState() const
{
    // An all-zero state cannot be stored, so a document without a window keeps what a new window shows.
    return {0, 0, OBSplitViewState::kScriptPanel, 0, 1, 0, 0};
}
