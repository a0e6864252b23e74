/*
 * Gives each preference object an implementation from the installed factory, or from a file-based
 * one by default.
 */
#include "Core/Common/OBPreference.h"

#include "Core/Common/OBFilePreference.h"

OBPreferencesFactory& OBPreferencesFactory::Get()
{
    if (Instance() == nullptr)
        new OBFilePreferencesFactory;
    return *Instance();
}

OBPreference::OBPreference() : mImp(OBPreferencesFactory::Get().Create())
{
}
