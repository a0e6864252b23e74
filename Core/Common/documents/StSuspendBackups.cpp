#include "Core/Common/documents/StSuspendBackups.h"

#include "Core/Common/documents/OBBackupMgr.h"

StSuspendBackups::StSuspendBackups() : mWasActive(OBBackupMgr::IsActive())
{
    OBBackupMgr::SetActive(false);
}

StSuspendBackups::~StSuspendBackups()
{
    try {
        OBBackupMgr::SetActive(mWasActive);
    } catch (const std::exception&) {
        // The settings could not be written: the preference stays as the guard left it.
    }
}
