// Feedback to the user that is no question: the alert sound, and the macro that waits for the
// user's next key.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/values/OBGenericRange.h"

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

    // A later wait replaces an earlier one.
    void MacroWaitsForKey(const std::string& text, const OBGenericRange<std::int32_t>& range);
    // Ends the wait; the macro that waited, or nothing when none did.
    std::optional<WaitingMacro> MacroKeyTyped(char key);
    bool IsMacroWaiting() const { return mWaiting.has_value(); }
    // The key that ended the last wait.
    char GetLastMacroKey() const { return mLastKey; }

private:
    std::optional<WaitingMacro> mWaiting;
    char mLastKey = 0;
};
