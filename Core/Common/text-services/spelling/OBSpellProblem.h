// What the spelling engine found wrong with a word.
#pragma once

// Stored and compared as these numbers.
enum OBSpellProblem : int {
    kMisspelledWord = 0,
    kRepeatedWord = 1,
    kCapitalization = 2, // a sentence that starts with a small letter
    kNoProblem = 3,
};
