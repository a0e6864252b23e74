// The parts of a finished scene heading or transition, cut out of its text and trimmed of tab, return and space
// (the parts of a character cue are OBStripCharacterExtension and OBCharacterExtension).
#pragma once

#include <string>

// The text before the first space, without what follows its last letter or digit: "INT." gives "INT".
std::string OBSceneIntroOf(const std::string& heading);
// After the first space, from its first letter or digit, cut before the last " -"; empty when the heading has no
// space after its first character.
std::string OBLocationOf(const std::string& heading);
// After the last " -", from its first letter or digit; empty without " -".
std::string OBTimeOfDayOf(const std::string& heading);
std::string OBTransitionOf(const std::string& text);
