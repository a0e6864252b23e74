/*
 * Keeps the settings as a map in memory, backed by a text file with one tab-separated line for
 * each value. Construction loads the file. A later change alters the map first and then rewrites
 * the whole file, unless a hold is open or the file could be neither read nor moved away. Load and
 * ordinary write failures are queued as notices for TakeNotices, whereas CommitHold undoes the
 * held changes and throws.
 */
#include "Core/Common/prefs/OBPreferenceFile.h"

#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/files/OBPosixPath.h"

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <utility>

namespace {

// A line of the file does not follow the format.
struct Malformed {};

constexpr const char* kDamaged = "it is damaged";
// Far more than any user's settings; a larger file is no settings file, and is not read into memory.
constexpr std::size_t kMostBytes = 4 * 1024 * 1024;

// Tabs separate fields and newlines end lines, so neither may appear raw inside a field, and the
// backslash is doubled to keep escapes unambiguous. Going byte by byte is sound because no byte of
// a multibyte UTF-8 character equals one of these ASCII characters.
std::string Escape(const std::string& roman)
{
    std::string escaped;
    for (const char c : OBMacRoman::ToUTF8(roman)) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

std::string Unescape(const std::string& field)
{
    std::string utf8;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            utf8 += field[i];
            continue;
        }
        // Steps on to the letter after the backslash; a backslash that ends the field has none.
        if (++i == field.size())
            throw Malformed();
        switch (field[i]) {
        case '\\': utf8 += '\\'; break;
        case 't': utf8 += '\t'; break;
        case 'n': utf8 += '\n'; break;
        case 'r': utf8 += '\r'; break;
        default: throw Malformed();
        }
    }
    return OBMacRoman::FromUTF8(utf8).text;
}

std::string Hex(const OBPreferenceFile::Data& data)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : data) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Only lowercase is accepted, matching what Hex writes; an uppercase digit makes the file
    // count as damaged.
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw Malformed();
}

OBPreferenceFile::Data Unhex(const std::string& text)
{
    if (text.size() % 2 != 0)
        throw Malformed();
    OBPreferenceFile::Data data;
    for (std::size_t i = 0; i < text.size(); i += 2)
        data.push_back(static_cast<std::uint8_t>(HexDigit(text[i]) << 4 | HexDigit(text[i + 1])));
    return data;
}

std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Empty fields are kept, so a line with n tabs gives n + 1 fields. An empty string setting
    // relies on this: its line ends in a tab and still yields a third, empty field.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

OBPreferenceFile::Value ParseValue(const std::vector<std::string>& fields)
{
    const std::string& type = fields[1];
    // The number of fields after the key and the type. The three single-value kinds need exactly
    // one, and a dictionary needs key and text pairs.
    const std::size_t count = fields.size() - 2;
    if (type == "bool" && count == 1 && (fields[2] == "true" || fields[2] == "false"))
        return fields[2] == "true";
    if (type == "string" && count == 1)
        return Unescape(fields[2]);
    if (type == "data" && count == 1)
        return Unhex(fields[2]);
    if (type == "dict" && count % 2 == 0) {
        OBPreferenceFile::Dictionary dictionary;
        for (std::size_t i = 2; i < fields.size(); i += 2)
            dictionary[Unescape(fields[i])] = Unescape(fields[i + 1]);
        return dictionary;
    }
    throw Malformed();
}

std::string FormatValue(const OBPreferenceFile::Value& value)
{
    struct Formatter {
        std::string operator()(bool flag) const { return std::string("bool\t") + (flag ? "true" : "false"); }
        std::string operator()(const std::string& text) const { return "string\t" + Escape(text); }
        std::string operator()(const OBPreferenceFile::Data& data) const { return "data\t" + Hex(data); }
        std::string operator()(const OBPreferenceFile::Dictionary& dictionary) const
        {
            std::string line = "dict";
            for (const auto& [key, text] : dictionary)
                line += "\t" + Escape(key) + "\t" + Escape(text);
            return line;
        }
    };
    return std::visit(Formatter(), value);
}

} // namespace

OBPreferenceFile::OBPreferenceFile(std::string path) : mPath(std::move(path))
{
    Load();
}

void OBPreferenceFile::Load()
{
    std::string bytes;
    try {
        bytes = OBPosixPath::ReadRegularFile(mPath, kMostBytes);
    } catch (const OBFileException& failure) {
        // No file there, not even a folder to hold one: the settings start empty, and writing them tells why.
        if (failure.GetCode() != ENOENT && failure.GetCode() != ENOTDIR)
            SetAside(OBPosixPath::UnreadableReason(failure.GetCode()));
        return;
    }
    try {
        ParseLines(bytes);
    } catch (const Malformed&) {
        // One bad line rejects the whole file. The lines before it are already in the map, so they
        // are cleared rather than kept as a partial set of settings.
        mValues.clear();
        SetAside(kDamaged);
    }
}

void OBPreferenceFile::ParseLines(const std::string& bytes)
{
    std::size_t start = 0;
    for (bool first = true; start < bytes.size(); first = false) {
        std::size_t end = bytes.find('\n', start);
        // A last line without a newline is still read.
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        // Only the first line may be a comment. A key that begins with "#" is still read back,
        // because Save always puts its heading above the values.
        if ((first && line.starts_with("#")) || line.empty())
            continue;
        const std::vector<std::string> fields = SplitFields(line);
        if (fields.size() < 3)
            throw Malformed();
        // When a key occurs twice, the later line wins.
        mValues[Unescape(fields[0])] = ParseValue(fields);
    }
}

void OBPreferenceFile::SetAside(const std::string& reason)
{
    const std::string cannotBeRead = "cannot be read: " + reason + ".";
    const std::string keptPath = mPath + ".unreadable";
    // Moving the file away frees its path for the next save. The rename replaces an earlier file
    // of the same name, so only the latest unreadable one is kept.
    if (std::rename(mPath.c_str(), keptPath.c_str()) == 0) {
        mNotices.push_back(OBNamedReason(ShownPath(), cannotBeRead) + " It was kept as \xD2" +
                           OBPosixPath::SystemName(keptPath) + "\xD3, and the settings start afresh.");
        return;
    }
    // The unreadable file is still in place, and this flag stops later saves from overwriting it.
    mReadOnly = true;
    mNotices.push_back(OBNamedReason(ShownPath(), cannotBeRead) + " It is left as it is, and changes to settings last " +
                       "until the program quits.");
}

const OBPreferenceFile::Value* OBPreferenceFile::Find(const std::string& key) const
{
    const auto found = mValues.find(key);
    return found == mValues.end() ? nullptr : &found->second;
}

void OBPreferenceFile::Set(const std::string& key, Value value)
{
    const auto found = mValues.find(key);
    // Storing an equal value costs no write. Kinds are compared too, so the text "true" does
    // replace the bool true.
    if (found != mValues.end() && found->second == value)
        return;
    mValues[key] = std::move(value);
    SaveOrTell();
}

void OBPreferenceFile::Remove(const std::string& key)
{
    if (mValues.erase(key) != 0)
        SaveOrTell();
}

void OBPreferenceFile::Replace(const std::function<bool(const std::string& key)>& removes,
                               std::vector<std::pair<std::string, Value>> values)
{
    // The copy lets the result be compared as a whole: removing entries and putting the same ones
    // back writes nothing.
    const std::map<std::string, Value> before = mValues;
    std::erase_if(mValues, [&removes](const auto& entry) { return removes(entry.first); });
    // New values go in after the removal, so a key that is both picked by the test and listed here
    // ends with its new value.
    for (auto& [key, value] : values)
        mValues[key] = std::move(value);
    if (mValues != before)
        SaveOrTell();
}

void OBPreferenceFile::Hold()
{
    // Holds do not nest: a second call replaces the snapshot with the values as they are then, and
    // dropping goes back only that far.
    mValuesAtHold = mValues;
}

void OBPreferenceFile::CommitHold()
{
    if (!mValuesAtHold)
        return;
    const bool changed = *mValuesAtHold != mValues;
    // With a read-only file the held changes stay in memory without an error, as single changes
    // do.
    if (!changed || mReadOnly) {
        mValuesAtHold.reset();
        return;
    }
    try {
        // Save is called directly because SaveOrTell does nothing while a hold is open.
        Save();
    } catch (const OBException& error) {
        // The snapshot is restored before throwing, so memory does not keep changes the caller is
        // told have failed.
        DropHold();
        throw OBFileException(WriteFailure(error));
    }
    mValuesAtHold.reset();
}

void OBPreferenceFile::DropHold()
{
    if (mValuesAtHold)
        mValues = std::move(*mValuesAtHold);
    // Moving out of the optional leaves it engaged, so without this reset the hold would stay open
    // and block later saves.
    mValuesAtHold.reset();
}

void OBPreferenceFile::SaveOrTell()
{
    if (mReadOnly || mValuesAtHold)
        return;
    try {
        Save();
    } catch (const OBException& error) {
        // Only the first failure is told. The changed values stay in the map, and since Save
        // writes all of it, a later successful save includes them.
        if (std::exchange(mWriteFailureTold, true))
            return;
        mNotices.push_back(WriteFailure(error) + " Changes to settings last until the program quits.");
    }
}

std::string OBPreferenceFile::WriteFailure(const OBException& error) const
{
    // A code of 0 means there is no system error to describe, so the exception's own message is
    // used.
    const std::string reason = error.GetCode() != 0 ? OBSystemErrorText(error.GetCode()) : error.GetMessage();
    return OBNamedReason(ShownPath(), "cannot be written: " + reason + ".");
}

void OBPreferenceFile::Save() const
{
    std::ostringstream text;
    text << "# Settings; one value a line: key, type and fields, separated by tabs.\n";
    // The map is sorted by key, so equal settings always give the same text. The number 258 under
    // the key "Size" becomes "Size", "data" and "00000102", separated by tabs.
    for (const auto& [key, value] : mValues)
        text << Escape(key) << '\t' << FormatValue(value) << '\n';
    // The folders may not exist before the first save, so they are made before the writer is
    // opened.
    OBPosixPath::MakeFolders(OBPosixPath::ParentPath(mPath));
    OBAtomicFileWriter writer(mPath);
    const std::string bytes = text.str();
    writer.Write(bytes.data(), bytes.size());
    writer.Commit(OBFileReplace::kExisting);
}

std::string OBPreferenceFile::ShownPath() const
{
    return OBPosixPath::SystemName(mPath);
}

void OBPreferenceFile::NoteDamagedValue(const std::string& key)
{
    // The insertion fails for a key already noted, so repeated reads of a damaged value add a
    // single notice.
    if (!mDamagedKeys.insert(key).second)
        return;
    mNotices.push_back("The setting \xD2" + key + "\xD3 in the settings file \xD2" + ShownPath() +
                       "\xD3 is damaged; its default is used.");
    // Told once for good: the next start finds the default, not the damage again.
    Remove(key);
}

std::vector<std::string> OBPreferenceFile::TakeNotices()
{
    // Hands the notices over and leaves the list empty, so the next call returns only what has
    // come up since.
    return std::exchange(mNotices, {});
}
