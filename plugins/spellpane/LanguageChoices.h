// The rows of the language list: "None", the machine's dictionaries in name order, then the language packages apt
// knows and dpkg has not installed, to be downloaded. A language or package the user installed already is marked so.
#pragma once

#include "plugins/spellpane/LanguageSource.h"
#include "plugins/spellpane/ProgramRunner.h"

#include <QString>

#include <set>
#include <string>
#include <vector>

class LanguageChoices {
public:
    enum class Kind { None, Local, Download };
    struct Choice {
        Kind kind = Kind::None;
        // The base name, or the package name of a download.
        std::string name;
        QString label;
        // Installed for the user already: shown, but not to be chosen.
        bool installed = false;
    };

    static std::vector<Choice> Read(const LanguageSource& machine, ProgramRunner& runner,
                                    const std::set<std::string>& installed);

    // "fr_FR — French (France)", with the language's name; the base alone when it names no language.
    static QString LocalLabel(const std::string& base);

private:
    static std::vector<std::string> DownloadablePackages(ProgramRunner& runner);
};
