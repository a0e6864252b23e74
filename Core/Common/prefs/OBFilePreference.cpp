/*
 * Stores typed settings as values of an OBPreferenceFile and reads them back. The factory makes
 * that file object once and passes it by reference to each OBFilePreference it creates, so all of
 * them see the same values at once and must not outlive the factory. Getters look a key up by the
 * kind of value they expect and write to their output only on success, so a caller can put the
 * default there first. Setters convert the value and pass it to the file object, which decides
 * whether to write to disk.
 */
#include "Core/Common/prefs/OBFilePreference.h"

#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/graphics/OBGraphicsFactory.h"
#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/prefs/OBPreferenceEncoding.h"

#include <cerrno>

namespace {

template <class T>
const T* FindAs(const OBPreferenceFile& file, const std::string& key)
{
    // Null means either no value under the key or a value of another kind; getters treat both as
    // not set. The pointer leads into the file object's own map, so use it before the next change
    // to the settings.
    const OBPreferenceFile::Value* value = file.Find(key);
    return value == nullptr ? nullptr : std::get_if<T>(value);
}

// Items are remembered by their path, which is all a POSIX file system offers to find them again.
OBPreferenceFile::Data PathData(const std::string& path)
{
    return OBPreferenceFile::Data(path.begin(), path.end());
}

} // namespace

std::optional<std::string> OBFilePreference::StoredPath(const std::string& key) const
{
    const auto* data = FindAs<OBPreferenceFile::Data>(mFile, key);
    if (data == nullptr)
        return std::nullopt;
    return std::string(data->begin(), data->end());
}

void OBFilePreference::GetDirectory(const std::string& key, OBDirectory& folder) const
{
    const std::optional<std::string> path = StoredPath(key);
    // The path is tested at each read, since the folder may have gone or become a plain file since
    // it was stored.
    if (path && OBPosixPath::IsDirectory(*path))
        folder = OBDirectory(OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(*path)));
}

void OBFilePreference::GetFile(const std::string& key, OBFile& file) const
{
    const std::optional<std::string> path = StoredPath(key);
    if (path && OBPosixPath::Exists(*path) && !OBPosixPath::IsDirectory(*path))
        file = OBFile(OBFileSpec(*path));
}

void OBFilePreference::GetBool(const std::string& key, bool& value) const
{
    if (const bool* stored = FindAs<bool>(mFile, key))
        value = *stored;
}

void OBFilePreference::GetLong(const std::string& key, std::int32_t& value) const
{
    if (const auto* stored = FindAs<OBPreferenceFile::Data>(mFile, key)) {
        // Data of fewer than four bytes gives no number, and the caller's value stands.
        if (const std::optional<std::int32_t> number = OBPreferenceEncoding::LongFromData(*stored))
            value = *number;
    }
}

void OBFilePreference::GetString(const std::string& key, std::string& value) const
{
    if (const auto* stored = FindAs<std::string>(mFile, key))
        value = *stored;
}

const OBPreferenceFile::Dictionary* OBFilePreference::StoredDictionary(const std::string& key) const
{
    // Asking Exists first keeps two cases apart: an absent key returns null quietly, while a value
    // of another kind reaches the assertion below.
    if (!Exists(key))
        return nullptr;
    const auto* dictionary = FindAs<OBPreferenceFile::Dictionary>(mFile, key);
    OB_ASSERT(dictionary != nullptr, "Core/Common/OBFilePreference");
    return dictionary;
}

void OBFilePreference::GetColor(const std::string& key, OBColor& color) const
{
    if (const auto* dictionary = StoredDictionary(key))
        color = OBPreferenceEncoding::ColorFromDictionary(*dictionary);
}

void OBFilePreference::GetRect(const std::string& key, OBGenericRect<int>& rect) const
{
    if (const auto* dictionary = StoredDictionary(key))
        rect = OBPreferenceEncoding::RectFromDictionary(*dictionary);
}

void OBFilePreference::SetColor(const std::string& key, const OBColor& color)
{
    mFile.Set(key, OBPreferenceEncoding::ColorDictionary(color));
}

void OBFilePreference::SetRect(const std::string& key, const OBGenericRect<int>& rect)
{
    mFile.Set(key, OBPreferenceEncoding::RectDictionary(rect));
}

void OBFilePreference::GetData(const std::string& key, OBPreferenceFile::Data& value) const
{
    if (const auto* stored = FindAs<OBPreferenceFile::Data>(mFile, key))
        value = *stored;
}

void OBFilePreference::SetDirectory(const std::string& key, const OBDirectory& folder)
{
    std::string path = folder.GetPath();
    // Checked before anything is stored, so a failure leaves the former value under the key.
    if (!OBPosixPath::IsDirectory(path))
        throw OBException("File to save to preferences does not exist", ENOENT);
    // The last character goes unexamined, which relies on GetPath ending a folder's path with a
    // slash: "/home/me/" is stored as "/home/me". The root "/" is kept whole, as it would
    // otherwise become empty.
    if (path.size() > 1)
        path.pop_back();
    mFile.Set(key, PathData(path));
}

void OBFilePreference::SetFile(const std::string& key, const OBFile& file)
{
    // For a missing file the key keeps its former value; it is not removed.
    if (OBPosixPath::Exists(file.GetPath()))
        mFile.Set(key, PathData(file.GetPath()));
}

void OBFilePreference::ReplaceFiles(const std::function<bool(const std::string& key)>& removes,
                                    const std::vector<std::pair<std::string, OBFile>>& files)
{
    std::vector<std::pair<std::string, OBPreferenceFile::Value>> values;
    for (const auto& [key, file] : files) {
        // A missing file is only left out of the new values. Its old entry still goes if the test
        // picks its key.
        if (OBPosixPath::Exists(file.GetPath()))
            values.emplace_back(key, PathData(file.GetPath()));
    }
    mFile.Replace(removes, std::move(values));
}

void OBFilePreference::SetLong(const std::string& key, std::int32_t value)
{
    mFile.Set(key, OBPreferenceEncoding::LongData(value));
}

void OBFilePreference::GetWindowRect(const std::string& key, OBGenericRect<int>& rect) const
{
    const auto* text = FindAs<std::string>(mFile, key);
    if (text == nullptr)
        return;
    // This is the desktop's bottom now, not when the frame was saved, so a window saved 100 above
    // the bottom edge comes back 100 above it on a taller desktop.
    const int desktopBottom = OBGraphics::GetScreenBounds(OBDesktopArea::Whole).Bottom();
    if (const auto frame = OBPreferenceEncoding::ParseWindowFrame(*text, desktopBottom))
        rect = *frame;
}

void OBFilePreference::SetWindowRect(const std::string& key, const OBGenericRect<int>& rect)
{
    std::vector<OBGenericRect<int>> screens;
    // Display order matters: the encoder takes the first screen that holds the window's corner,
    // and falls back to the first in the list.
    for (int index = 0; index < OBGraphicsFactory::Get().GetDisplayCount(); ++index)
        screens.push_back(OBGraphics::GetDisplayBounds(index, OBScreenArea::Whole));
    const int desktopBottom = OBGraphics::GetScreenBounds(OBDesktopArea::Whole).Bottom();
    mFile.Set(key, OBPreferenceEncoding::FormatWindowFrame(rect, screens, desktopBottom));
}

OBPreferenceFile& OBFilePreferencesFactory::File()
{
    // Constructing the file object reads the settings from disk, so this waits for the first use.
    // It is never replaced afterwards, which keeps the references given out by Create valid.
    if (!mFile)
        mFile = std::make_unique<OBPreferenceFile>(OBPosixPath::XdgFolder("XDG_CONFIG_HOME", ".config") +
                                                   OBPosixPath::NativeName(mApplicationID) + "/preferences");
    return *mFile;
}

std::unique_ptr<OBPreferenceImp> OBFilePreferencesFactory::Create()
{
    return std::make_unique<OBFilePreference>(mApplicationID, File());
}
