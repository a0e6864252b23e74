/*
 * Holds the one macro that waits for a key: starting a wait stores it and shows its tip, and the
 * next key typed takes it back out and hides the tip.
 */
#include "Core/Common/questions/OBUserLiason.h"

#include <utility>

OBUserLiason& OBUserLiason::Get()
{
    OBUserLiason* liaison = Instance();
    OB_ASSERT(liaison != nullptr, "Core/Common/OBUserLiason");
    return *liaison;
}

void OBUserLiason::MacroWaitsForKey(const std::string& text, const OBGenericRange<std::int32_t>& range,
                                    const OBGenericRect<int>& caret)
{
    mWaiting = WaitingMacro{text, range};
    ShowMacroTip(text, caret);
}

std::optional<OBUserLiason::WaitingMacro> OBUserLiason::MacroKeyTyped(char key)
{
    if (mWaiting) {
        mLastKey = key;
        HideMacroTip();
    }
    return std::exchange(mWaiting, std::nullopt);
}
