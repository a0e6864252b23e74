#include "Core/Common/prefs/StPreferenceChanges.h"

#include "Core/Common/prefs/OBPreference.h"

StPreferenceChanges::StPreferenceChanges()
{
    OBPreferencesFactory::Get().HoldChanges();
}

StPreferenceChanges::~StPreferenceChanges()
{
    if (mOpen)
        OBPreferencesFactory::Get().DropHeldChanges();
}

void StPreferenceChanges::Commit()
{
    // A failed commit has already put the settings back.
    mOpen = false;
    OBPreferencesFactory::Get().CommitHeldChanges();
}
