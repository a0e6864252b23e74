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
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class OBException;

class OBPreferenceFile {
public:
    using Data = std::vector<std::uint8_t>;
    using Dictionary = std::map<std::string, std::string>;
    using Value = std::variant<bool, std::string, Data, Dictionary>;

    // Reads the file when it exists. A file that cannot be read is renamed to
    // "<path>.unreadable" (replacing an older one) and the settings start empty; when even that
    // rename fails, the file is left alone and never written. Either way the user is told.
    explicit OBPreferenceFile(std::string path);

    // Null when the key has no value.
    const Value* Find(const std::string& key) const;
    // A value equal to the one kept writes nothing. When the file cannot be written the value
    // still holds until the program ends, and the user is told of the first such failure.
    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);
    // Removes every key the test picks, then sets the values: one write of the file for all of it.
    void Replace(const std::function<bool(const std::string& key)>& removes,
                 std::vector<std::pair<std::string, Value>> values);

    // While held, changes stay in memory; the file is written once, with all of them, at
    // CommitHold. Holds do not nest.
    void Hold();
    // Throws OBFileException saying why when the file cannot be written: the values are then
    // those at Hold again and the file is as it was. A file left unread is not written.
    void CommitHold();
    // The values are those at Hold again; nothing is written.
    void DropHold();
    bool IsHeld() const { return mValuesAtHold.has_value(); }

    // A value stored under the key that could not be understood; its default is used instead.
    void NoteDamagedValue(const std::string& key);
    // What the user has yet to be told about the settings, each thing once.
    std::vector<std::string> TakeNotices();
    const std::string& GetPath() const { return mPath; }

private:
    void Load();
    // Throws at a line that does not follow the format.
    void ParseLines(const std::string& bytes);
    // Renames the unread file out of the way, and tells the user why it was not read.
    void SetAside(const std::string& reason);
    // Writes the values kept, telling the first failure.
    void SaveOrTell();
    void Save() const;
    // "cannot be written: <reason>." after the file's name.
    std::string WriteFailure(const OBException& error) const;
    // The path as the user's alerts show it.
    std::string ShownPath() const;

    std::string mPath;
    std::map<std::string, Value> mValues;
    std::optional<std::map<std::string, Value>> mValuesAtHold;
    std::vector<std::string> mNotices;
    // Told once each, however often they are read.
    std::set<std::string> mDamagedKeys;
    bool mWriteFailureTold = false;
    bool mReadOnly = false;
};
