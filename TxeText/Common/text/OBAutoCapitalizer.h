// Gives the first letter of a sentence its capital while the user types, key by key: after a paragraph start, after
// ". " unless the word before is a known abbreviation, and after "? " or "! ", but never after an ellipsis.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <string>
#include <vector>

class OBKeyEvent;

class OBAutoCapitalizer {
public:
    // The application's list, read once for all texts.
    OBAutoCapitalizer();
    explicit OBAutoCapitalizer(std::vector<std::string> abbreviations);

    // Words run to the next blank or punctuation; periods stay inside them.
    static std::vector<std::string> SplitAbbreviations(const std::string& list);

    // Rewrites the event's key to its capital when the key starts a sentence. The selection and the paragraph are
    // the ones in which the key is about to be typed.
    void HandleKey(OBKeyEvent& event, const OBGenericRange<int>& selection, const OBGenericRange<int>& paragraph);

private:
    enum class State : std::uint8_t { Plain, AfterStop, AfterPeriod, AfterStopBlank, AfterTwoPeriods, Unused,
                                      AfterPeriodBlank };
    void Step(OBKeyEvent& event, std::int32_t character);
    bool EndsWithAbbreviation() const;
    void Restart(State state) { mState = state; mTyped.clear(); }

    std::vector<std::string> mAbbreviations;
    State mState = State::Plain;
    std::int32_t mExpected = 0;
    std::string mTyped;
};
