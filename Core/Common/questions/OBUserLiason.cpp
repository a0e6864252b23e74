#include "Core/Common/questions/OBUserLiason.h"

#include <utility>

OBUserLiason& OBUserLiason::Get()
{
    OBUserLiason* liaison = Instance();
    OB_ASSERT(liaison != nullptr, "Core/Common/OBUserLiason");
    return *liaison;
}

void OBUserLiason::MacroWaitsForKey(const std::string& text, const OBGenericRange<std::int32_t>& range)
{
    mWaiting = WaitingMacro{text, range};
}

std::optional<OBUserLiason::WaitingMacro> OBUserLiason::MacroKeyTyped(char key)
{
    if (mWaiting)
        mLastKey = key;
    return std::exchange(mWaiting, std::nullopt);
}
