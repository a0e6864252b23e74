/*
 * Walks a path one part at a time, following links by itself so that the given root stands in for
 * "/". Parts still to be walked wait in a queue, and parts already settled form the answer.
 * RegularFile adds the test that the end of the walk is a plain file.
 */
#include "plugins/spellpane/TreePath.h"

#include <deque>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The count runs over the whole walk and never goes down, so a loop of links ends at the 41st.
constexpr int kMostLinks = 40;

void PutInFront(std::deque<std::string>& pending, const std::filesystem::path& path)
{
    // relative_path drops a leading "/", so an absolute path also becomes parts to be walked from
    // the root.
    std::vector<std::string> parts;
    for (const std::filesystem::path& part : path.relative_path())
        parts.push_back(part.string());
    pending.insert(pending.begin(), parts.begin(), parts.end());
}

std::filesystem::path Joined(const std::filesystem::path& root, const std::vector<std::string>& parts)
{
    std::filesystem::path joined = root;
    for (const std::string& part : parts)
        joined /= part;
    return joined;
}

} // namespace

std::optional<std::filesystem::path> TreePath::Resolve(const std::filesystem::path& root,
                                                       const std::filesystem::path& inside)
{
    // Holds settled parts only, none of them a link, so ".." can simply drop the last one.
    std::vector<std::string> resolved;
    std::deque<std::string> pending;
    PutInFront(pending, inside);
    int links = 0;
    while (!pending.empty()) {
        const std::string part = pending.front();
        pending.pop_front();
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // Above the root is the root, as above "/" is "/".
            if (!resolved.empty())
                resolved.pop_back();
            continue;
        }
        const std::filesystem::path here = Joined(root, resolved) / part;
        std::error_code error;
        // A part that does not exist is no link either and is kept, so the answer may name nothing
        // on the disk.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(here, error))) {
            resolved.push_back(part);
            continue;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(here, error);
        if (error || ++links > kMostLinks)
            return std::nullopt;
        // A relative target goes on from the link's folder, as the link itself was never added to
        // resolved. With root /t, the path usr/a/x and x pointing to ../b/y, resolved is usr, a;
        // ".." drops a, and the answer is /t/usr/b/y. A target of /b/y would give /t/b/y.
        if (target.is_absolute())
            resolved.clear();
        PutInFront(pending, target);
    }
    return Joined(root, resolved);
}

std::optional<std::filesystem::path> TreePath::RegularFile(const std::filesystem::path& root,
                                                           const std::filesystem::path& inside)
{
    const std::optional<std::filesystem::path> path = Resolve(root, inside);
    std::error_code error;
    // symlink_status does not follow a link, so one standing at the resolved place is refused too.
    if (!path || !std::filesystem::is_regular_file(std::filesystem::symlink_status(*path, error)))
        return std::nullopt;
    return path;
}
