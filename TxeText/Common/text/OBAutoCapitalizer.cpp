/*
 * Follows typing with a small state machine that looks for a sentence end, a blank and then a
 * letter. HandleKey deals with paragraph starts and caret jumps and passes other keys to Step,
 * which advances the state and may rewrite the key. mExpected is the offset where the next key
 * must land for the typing to count as continuous, and mTyped gathers the characters since the
 * last restart for the abbreviation test.
 */
#include "TxeText/Common/text/OBAutoCapitalizer.h"

#include "Core/Common/base/OBEvent.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

#include <cctype>

namespace {

constexpr std::int32_t kAbbreviationsEntry = 110;
// The abbreviation test needs the word before the period, its period and the blank and letter after it.
constexpr std::size_t kShortestSentence = 5;

// Plain a to z only, so accented letters are left as typed.
bool IsLower(std::int32_t character)
{
    return character >= 'a' && character <= 'z';
}

bool InWord(char character)
{
    // The character tests are undefined for negative values, which a plain char may hold.
    const auto byte = static_cast<unsigned char>(character);
    return character == '.' || !(std::isspace(byte) || std::ispunct(byte));
}

const std::vector<std::string>& SharedAbbreviations()
{
    static const std::vector<std::string> list =
        OBAutoCapitalizer::SplitAbbreviations(OBGetResString({"Core", kAbbreviationsEntry}));
    return list;
}

void Capitalize(OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    event.SetKey(OBKey(key.GetCharacter() - 'a' + 'A', key.GetKeyCode()));
}

} // namespace

OBAutoCapitalizer::OBAutoCapitalizer() : mAbbreviations(SharedAbbreviations())
{
}

OBAutoCapitalizer::OBAutoCapitalizer(std::vector<std::string> abbreviations)
    : mAbbreviations(std::move(abbreviations))
{
}

std::vector<std::string> OBAutoCapitalizer::SplitAbbreviations(const std::string& list)
{
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word: "Mr.,etc." gives "Mr." and "etc.".
    for (const char character : list + ' ') {
        if (InWord(character)) {
            word += character;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

void OBAutoCapitalizer::HandleKey(OBKeyEvent& event, const OBGenericRange<int>& selection,
                                  const OBGenericRange<int>& paragraph)
{
    if (paragraph.mStart == selection.mEnd) {
        if (IsLower(event.GetKey().GetCharacter()))
            Capitalize(event);
        Restart(State::Plain);
        // Makes the test below see continuous typing, so that this key still goes through Step.
        mExpected = selection.mStart;
    }
    const std::int32_t character = event.GetKey().GetCharacter();
    if (mExpected != selection.mStart) {
        // The caret moved since the last key: only this key's own character counts.
        Restart(character == '.' ? State::AfterPeriod
                                 : character == '?' || character == '!' ? State::AfterStop : State::Plain);
        if (mState == State::AfterStop)
            mTyped = static_cast<char>(character);
        mExpected = selection.mStart + 1;
        return;
    }
    ++mExpected;
    mTyped += static_cast<char>(character);
    Step(event, character);
}

void OBAutoCapitalizer::Step(OBKeyEvent& event, std::int32_t character)
{
    const bool blank = character == ' ';
    const bool period = character == '.';
    switch (mState) {
    case State::Plain:
        mState = period ? State::AfterPeriod : character == '?' || character == '!' ? State::AfterStop : State::Plain;
        break;
    // Other characters keep the state, so a closing quote or bracket may stand between the mark
    // and the blank.
    case State::AfterStop:
        mState = blank ? State::AfterStopBlank : State::AfterStop;
        break;
    case State::AfterPeriod:
        mState = blank ? State::AfterPeriodBlank : period ? State::AfterTwoPeriods : State::AfterPeriod;
        break;
    case State::AfterStopBlank:
        if (blank)
            break;
        if (IsLower(character))
            Capitalize(event);
        Restart(State::Plain);
        break;
    // Reached by "..", but also by the second period of "e.g.", which is why a blank still leads
    // to the abbreviation test. A third period makes it an ellipsis and drops the capital.
    case State::AfterTwoPeriods:
        if (period)
            Restart(State::Plain);
        else
            mState = blank ? State::AfterPeriodBlank : State::Plain;
        break;
    case State::Unused:
        mState = State::Plain;
        break;
    case State::AfterPeriodBlank:
        if (blank) {
            // A second blank settles the sentence end without the abbreviation test.
            mState = State::AfterStopBlank;
            break;
        }
        if (IsLower(character) && !EndsWithAbbreviation())
            Capitalize(event);
        Restart(State::Plain);
        break;
    }
}

bool OBAutoCapitalizer::EndsWithAbbreviation() const
{
    // Too little typed to know the word counts as an abbreviation: "A. b" has 4 characters and
    // keeps its small b.
    if (mTyped.size() < kShortestSentence)
        return true;
    // Four from the end is the last letter before the period. In "see Mr. s" that is the r at 5;
    // the word grows back to 4 and on to 7, giving "Mr.". List entries therefore need their period
    // and the same case to match.
    std::size_t start = mTyped.size() - 4;
    std::size_t end = start + 1;
    while (start > 0 && InWord(mTyped[start - 1]))
        --start;
    while (end < mTyped.size() && InWord(mTyped[end]))
        ++end;
    const std::string word = mTyped.substr(start, end - start);
    for (const std::string& abbreviation : mAbbreviations)
        if (word == abbreviation)
            return true;
    return false;
}
