// Tests of a script whose element shortcuts come from the preferences: settings in memory, digit shortcuts unless
// a test asks for key names.
#pragma once

#include "Core/Common/prefs/OBAppPrefs.h"
#include "tests/Common/OBScriptFixture.h"
#include "tests/support/MemoryPrefs.h"

class ElementShortcutsFixture : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        delete OBPrefsDataStore::Instance();
        new MemoryPrefs;
        OBAppPrefs::Instance().SetElementShortcuts(false);
    }
    void TearDown() override
    {
        OBAppPrefs::Instance().SetElementShortcuts(false);
        OBScriptFixture::TearDown();
    }
};
