// The one file that holds a program's settings as typed values under text keys, rewritten
// whole and atomically on every change.
//
// The file is UTF-8 text, one value a line: the key, a tab, the type, a tab, and the fields,
// themselves separated by tabs. Types: "bool" (field "true" or "false"), "string" (one field),
// "data" (one field of lower-case hexadecimal byte pairs), "dict" (alternating keys and values).
// In keys and fields "\\", "\t", "\n" and "\r" stand for a backslash, tab, line feed and carriage
// return. A first line starting with "#" is a comment; empty lines are passed over. Keys and
// texts are Mac OS Roman inside the system.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class OBPreferenceFile {
public:
    using Data = std::vector<std::uint8_t>;
    using Dictionary = std::map<std::string, std::string>;
    using Value = std::variant<bool, std::string, Data, Dictionary>;

    // Reads the file when it exists. A file that cannot be read is renamed to
    // "<path>.unreadable" (replacing an older one), the settings start empty, and
    // TakeSetAsideNotice tells it once; when even that rename fails, the file is left alone
    // and every change throws rather than overwrite it.
    explicit OBPreferenceFile(std::string path);

    // Null when the key has no value.
    const Value* Find(const std::string& key) const;
    // These throw OBFileException (OBDiskFullException) when the file cannot be written; the
    // value in memory then stays as it was.
    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);

    // The path the unreadable file was kept under, answered only the first time.
    std::optional<std::string> TakeSetAsideNotice();
    const std::string& GetPath() const { return mPath; }

private:
    void Load();
    void Save(const std::map<std::string, Value>& values) const;

    std::string mPath;
    std::map<std::string, Value> mValues;
    std::optional<std::string> mSetAsidePath;
    bool mSetAsideTold = false;
    bool mReadOnly = false;
};
