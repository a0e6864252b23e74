// Tests of the scene palettes over a real script: the scene pane fixture's pane is the active one, and the settings
// are kept in memory.
#pragma once

#include "tests/Common/scene-panes/ScenePaneFixture.h"
#include "tests/support/MemoryPrefs.h"

#include "Common/script-pane/OBDisplayMgr.h"

#include <memory>

// A display manager whose active pane is whichever a test names.
class PaneDisplayMgr : public OBDisplayMgr {
public:
    OBTextDisplay* GetActiveDisplay() override { return nullptr; }
    OBDisplayPane* GetActiveDisplayPane() override { return mPane; }
    OBDisplayPane* mPane = nullptr;
};

class NavigatorPaneFixture : public ScenePaneFixture {
protected:
    void SetUp() override
    {
        ScenePaneFixture::SetUp();
        InstallMemoryPrefs();
        mDisplays = std::make_unique<PaneDisplayMgr>();
        mDisplays->mPane = mPane.get();
    }
    void TearDown() override
    {
        mDisplays.reset();
        RemoveMemoryPrefs();
        ScenePaneFixture::TearDown();
    }

    std::unique_ptr<PaneDisplayMgr> mDisplays;
};
