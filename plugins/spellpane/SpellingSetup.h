// Where the language pane looks and what it runs: the machine's file-system tree, the user's spelling folder, the
// parent of its private download folders and the runner of apt's programs. Tests give their own.
#pragma once

#include "plugins/spellpane/ProgramRunner.h"

#include <filesystem>
#include <memory>

struct SpellingSetup {
    std::filesystem::path machineRoot;
    // $XDG_DATA_HOME/ombrel/Spelling and Thesaurus, where the word processor looks for the user's languages.
    std::filesystem::path userFolder;
    std::filesystem::path scratchParent;
    std::shared_ptr<ProgramRunner> runner;

    // The machine's and the user's own.
    static SpellingSetup ForUser();
};
