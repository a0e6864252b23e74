// Feedback to the user that is no question: the alert sound, and the macro that waits for the
// user's next key with its tip.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>
#include <optional>
#include <string>

class OBUserLiason : public OBAbstractSingleton<OBUserLiason> {
public:
    // A macro's text and the range it occupies, held until the user types a key.
    struct WaitingMacro {
        std::string mText;
        OBGenericRange<std::int32_t> mRange;
    };

    // The installed liaison; throws OBAssert when none is.
    static OBUserLiason& Get();

    // The argument is not used.
    virtual void Beep(std::int32_t duration) = 0;

    // A later wait replaces an earlier one. The macro's text shows in a tip below the caret, given in global
    // coordinates, until the wait ends.
    void MacroWaitsForKey(const std::string& text, const OBGenericRange<std::int32_t>& range,
                          const OBGenericRect<int>& caret);
    // Ends the wait and hides its tip; the macro that waited, or nothing when none did.
    std::optional<WaitingMacro> MacroKeyTyped(char key);
    bool IsMacroWaiting() const { return mWaiting.has_value(); }
    // The key that ended the last wait.
    char GetLastMacroKey() const { return mLastKey; }

protected:
    // Where there is a screen to show it on.
    virtual void ShowMacroTip(const std::string&, const OBGenericRect<int>&) {}
    virtual void HideMacroTip() {}

private:
    std::optional<WaitingMacro> mWaiting;
    char mLastKey = 0;
};
