/*
 * Looks up dictionary files on disk, either by extension within a folder or by an exact path that
 * must exist.
 */
#include "platform/LinguisticFiles.h"

#include "Core/Common/OBException.h"

#include <algorithm>
#include <system_error>
#include <vector>

std::optional<std::filesystem::path> FirstFileWithExtension(const std::filesystem::path& folder,
                                                           std::string_view extension)
{
    std::error_code error;
    std::vector<std::filesystem::path> matches;
    // With the error code, a folder that cannot be opened gives an empty loop and so no result.
    // The extension is compared with its dot and by case, as in ".idx".
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == extension)
            matches.push_back(entry.path());
    }
    if (matches.empty())
        return std::nullopt;
    // Directory order is unspecified, so taking the smallest path keeps the choice stable.
    return *std::min_element(matches.begin(), matches.end());
}

void RequireFile(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw OBFileException("The dictionary file " + file.string() + " could not be found.");
}
