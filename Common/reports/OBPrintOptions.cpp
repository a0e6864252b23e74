/*
 * Moves the print choices between a record in memory and the preferences. The record is read as a
 * whole and written as a whole, while the colour choices and the two format-assistant switches can
 * also be reached singly through static functions. The static colour readers look first at a held
 * pair of values, which a holder object puts in place for the length of a job, and go to the
 * preferences when none is held.
 */
#include "Common/reports/OBPrintOptions.h"

#include "Core/Common/prefs/OBPreference.h"

namespace {

// Stored settings are found by these exact strings; a changed key would leave the user's saved
// value unread.
constexpr const char* kBackwardsKey = "Print Backwards";
constexpr const char* kColoredTextKey = "Print Colored Text";
constexpr const char* kWhichPagesKey = "Print Which Pages";
constexpr const char* kRevisionSetKey = "Print Revision Set";
constexpr const char* kColoredRevisionsKey = "Print Colored Revisions";
constexpr const char* kTitlePageKey = "Print Title Page";
constexpr const char* kCharacterSidesKey = "Print Character Sides";
constexpr const char* kRunFormatAssistantKey = "Print Run Format Assistant";
constexpr const char* kRunFormatAssistantAskKey = "Print Run Format Assistant Ask";

// A number that names no choice, as a damaged settings file may hold, is as good as absent.
template <typename Choice>
void ReadChoice(const OBPreference& preferences, const char* key, Choice last, Choice& choice)
{
    std::int32_t number = -1;
    preferences.GetLong(key, number);
    // The range is checked before the cast, so the enum never takes an unnamed value. With Even
    // (2) as the last choice, a stored 2 is taken, while 3 or the initial -1 leaves the choice
    // untouched.
    if (number >= 0 && number <= static_cast<std::int32_t>(last))
        choice = static_cast<Choice>(number);
}

bool ReadBoolFalseWhenAbsent(const char* key)
{
    bool value = false;
    OBPreference().GetBool(key, value);
    return value;
}

bool ReadBoolTrueWhenAbsent(const char* key)
{
    // The starting value is the default: an absent key leaves it standing.
    bool value = true;
    OBPreference().GetBool(key, value);
    return value;
}

// Empty while no holder lives; otherwise the pair of the innermost one.
std::optional<OBPrintOptions::StHeldColorChoices::Choices> gHeldColorChoices;

} // namespace

bool OBPrintOptions::ReadPrintColoredText()
{
    // This bypasses the shared record, so a colour choice set there has no effect here until it is
    // written to the preferences.
    return gHeldColorChoices ? gHeldColorChoices->text : ReadBoolFalseWhenAbsent(kColoredTextKey);
}

bool OBPrintOptions::ReadPrintColoredRevisions()
{
    return gHeldColorChoices ? gHeldColorChoices->revisions : ReadBoolFalseWhenAbsent(kColoredRevisionsKey);
}

OBPrintOptions::StHeldColorChoices::StHeldColorChoices() : mOuter(gHeldColorChoices)
{
    // The outer pair is saved first, but the global still holds it while the right-hand side is
    // evaluated. A nested holder therefore copies the outer values and does not read the
    // preferences again, so both jobs print with the same colours.
    gHeldColorChoices = Choices{ReadPrintColoredText(), ReadPrintColoredRevisions()};
}

OBPrintOptions::StHeldColorChoices::~StHeldColorChoices()
{
    // Restores the outer pair, or none for the outermost holder. Holders must end in the reverse
    // order of their start, as scoped objects do, or an ended job's values would come back.
    gHeldColorChoices = mOuter;
}

OBPrintOptions& OBPrintOptions::Get()
{
    static OBPrintOptions shared;
    return shared;
}

OBPrintOptions::OBPrintOptions()
{
    ReadFromPreferences();
}

void OBPrintOptions::Clear()
{
    mPrintBackwards = false;
    mPrintColoredRevisions = false;
    mPrintWhichPages = OBPrintWhichPages::All;
    mPrintRevisionSet = OBPrintRevisionPages::All;
    mSelectedRevision.clear();
    mPrintTitlePage = false;
    mPrintColoredText = false;
    mCharacterSides.clear();
    mCharSidesToTopOfPage = false;
    mSceneRangeOverride = false;
}

void OBPrintOptions::ReadFromPreferences()
{
    // Clearing comes first because the reads below leave a field alone when its key is absent;
    // otherwise a second read would keep old values.
    Clear();
    const OBPreference preferences;
    preferences.GetBool(kBackwardsKey, mPrintBackwards);
    preferences.GetBool(kColoredTextKey, mPrintColoredText);
    ReadChoice(preferences, kWhichPagesKey, OBPrintWhichPages::Even, mPrintWhichPages);
    ReadChoice(preferences, kRevisionSetKey, OBPrintRevisionPages::Unrevised, mPrintRevisionSet);
    preferences.GetBool(kColoredRevisionsKey, mPrintColoredRevisions);
    preferences.GetBool(kTitlePageKey, mPrintTitlePage);
    preferences.GetString(kCharacterSidesKey, mCharacterSides);
}

void OBPrintOptions::WriteToPreferences() const
{
    OBPreference preferences;
    preferences.SetBool(kBackwardsKey, mPrintBackwards);
    preferences.SetBool(kColoredTextKey, mPrintColoredText);
    preferences.SetLong(kWhichPagesKey, static_cast<std::int32_t>(mPrintWhichPages));
    preferences.SetLong(kRevisionSetKey, static_cast<std::int32_t>(mPrintRevisionSet));
    preferences.SetBool(kColoredRevisionsKey, mPrintColoredRevisions);
    preferences.SetBool(kTitlePageKey, mPrintTitlePage);
    preferences.SetString(kCharacterSidesKey, mCharacterSides);
}

bool OBPrintOptions::GetRunFormatAssistant()
{
    return ReadBoolTrueWhenAbsent(kRunFormatAssistantKey);
}

void OBPrintOptions::SetRunFormatAssistant(bool run)
{
    OBPreference().SetBool(kRunFormatAssistantKey, run);
}

bool OBPrintOptions::GetRunFormatAssistantAsk()
{
    return ReadBoolTrueWhenAbsent(kRunFormatAssistantAskKey);
}

void OBPrintOptions::SetRunFormatAssistantAsk(bool ask)
{
    OBPreference().SetBool(kRunFormatAssistantAskKey, ask);
}
