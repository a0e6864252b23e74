// The application's smart type options, read from and written to the preferences.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>

struct OBSmartTypePrefs {
    bool mCharacterOn = true;
    bool mTransitionOn = true;
    bool mSceneHeadingOn = true;
    bool mAlphabetize = false;
    OBGenericRect<int> mWindowRect{0, 0, 200, 150};
    // The inline suggestion's grey.
    OBColor mColor{0x8080, 0x8080, 0x8080};
    bool mGuessCharacters = true;
    bool mTabToCharacterExtension = false;
    bool mAutoPositionWindow = true;
    bool mUseSmartTypeWindow = true;
    bool mPrefsLoaded = false;

    // A missing key leaves its field as it is.
    void Load();
    void Save() const;
    // Whether smart type completes paragraphs of the element type.
    bool IsOnFor(std::int32_t elementType) const;
};
