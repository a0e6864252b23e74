/*
 * Moves the options between their fields and the preference store. Load and Save walk one table
 * that ties each key to its bool field, while the window rectangle and the colour go through calls
 * of their own.
 */
#include "Common/script-text/typing/OBSmartTypePrefs.h"

#include "Common/elements/OBElement.h"
#include "Core/Common/prefs/OBPreference.h"

#include <array>
#include <utility>

namespace {

using Flag = bool OBSmartTypePrefs::*;

// A new bool option needs a row here and a higher count: too many rows fail to compile, while a
// count above the rows leaves null keys and null member pointers that both loops would use.
constexpr std::array<std::pair<const char*, Flag>, 8> kSmartTypeFlags{{
    {"SmartType Character", &OBSmartTypePrefs::mCharacterOn},
    {"SmartType Transition", &OBSmartTypePrefs::mTransitionOn},
    {"SmartType Scene Heading", &OBSmartTypePrefs::mSceneHeadingOn},
    {"SmartType Alphabetize SmartType", &OBSmartTypePrefs::mAlphabetize},
    {"SmartType Guess Characters", &OBSmartTypePrefs::mGuessCharacters},
    {"SmartType Tab To Character Extension", &OBSmartTypePrefs::mTabToCharacterExtension},
    {"SmartType Auto Position Window", &OBSmartTypePrefs::mAutoPositionWindow},
    {"SmartType Use SmartType Window", &OBSmartTypePrefs::mUseSmartTypeWindow},
}};
constexpr char kWindowRectKey[] = "SmartType Window Rect";
constexpr char kColorKey[] = "SmartType Color";

} // namespace

void OBSmartTypePrefs::Load()
{
    const OBPreference preferences;
    for (const auto& [key, flag] : kSmartTypeFlags)
        preferences.GetBool(key, this->*flag);
    preferences.GetRect(kWindowRectKey, mWindowRect);
    preferences.GetColor(kColorKey, mColor);
    // Set even when no key was found, and never written by Save.
    mPrefsLoaded = true;
}

void OBSmartTypePrefs::Save() const
{
    OBPreference preferences;
    for (const auto& [key, flag] : kSmartTypeFlags)
        preferences.SetBool(key, this->*flag);
    preferences.SetRect(kWindowRectKey, mWindowRect);
    preferences.SetColor(kColorKey, mColor);
}

bool OBSmartTypePrefs::IsOnFor(std::int32_t elementType) const
{
    switch (elementType) {
    case OBElement::kCharacter:
        return mCharacterOn;
    case OBElement::kSceneHeading:
        return mSceneHeadingOn;
    case OBElement::kTransition:
        return mTransitionOn;
    default:
        return false;
    }
}
