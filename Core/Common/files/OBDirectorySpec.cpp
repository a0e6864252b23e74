/*
 * Compares folder specs, settling empty ones before asking the implementation.
 */
#include "Core/Common/files/OBDirectorySpec.h"

bool OBDirectorySpec::Equals(const OBDirectorySpec& other) const
{
    if (!mImp || !other.mImp)
        return !mImp && !other.mImp;
    return mImp->Equals(*other.mImp);
}
