// Where dictionaries come from: a file-system tree holding usr/share/hunspell and usr/share/mythes. The machine's own
// is the root folder; a test gives a fixture, a download its unpacked package. Links lead only inside the tree.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class LanguageSource {
public:
    struct File {
        std::filesystem::path source;
        // Its name in the installed folder.
        std::string name;
    };

    explicit LanguageSource(std::filesystem::path root);

    // The base names of the tree's dictionaries, sorted: each "<base>.aff" whose "<base>.dic" is there too, both
    // plain files, and whose base passes SpellingNames::IsDictionaryBase.
    std::vector<std::string> Bases() const;
    // The language's files: "<base>.aff", "<base>.dic", then "th_<base>_v2.idx" and ".dat" when both are there.
    // Empty when the pair is not there or the base is no dictionary base.
    std::vector<File> Files(const std::string& base) const;

private:
    std::filesystem::path mRoot;
};
