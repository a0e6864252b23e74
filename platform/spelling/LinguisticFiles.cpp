/*
 * Picks a language's pair of data files out of a folder by extension, and checks that a file is
 * there before an engine is given its path.
 */
#include "platform/spelling/LinguisticFiles.h"

#include "Core/Common/base/OBException.h"

#include <algorithm>
#include <system_error>
#include <vector>

std::optional<LinguisticFilePair> FirstFilePair(const std::filesystem::path& folder,
                                                std::string_view firstExtension,
                                                std::string_view secondExtension)
{
    std::error_code error;
    std::vector<std::filesystem::path> matches;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and so ends as nothing found.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == firstExtension)
            matches.push_back(entry.path());
    }
    if (matches.empty())
        return std::nullopt;
    LinguisticFilePair pair;
    // Directory order is unspecified; taking the smallest path makes the choice repeatable.
    pair.first = *std::min_element(matches.begin(), matches.end());
    pair.second = pair.first;
    pair.second.replace_extension(secondExtension);
    return pair;
}

void RequireFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw OBFileException("The dictionary file " + file.string() + " could not be found.");
}
