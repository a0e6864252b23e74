/*
 * Gives each OBPreference its implementation from the installed factory, installing the file-based
 * one if needed.
 */
#include "Core/Common/prefs/OBPreference.h"

#include "Core/Common/prefs/OBFilePreference.h"

OBPreferencesFactory& OBPreferencesFactory::Get()
{
    if (Instance() == nullptr)
        new OBFilePreferencesFactory;
    return *Instance();
}

OBPreference::OBPreference() : mImp(OBPreferencesFactory::Get().Create())
{
}
