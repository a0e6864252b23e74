// What the spelling engine needs of the application around it: its stored settings, the
// default language's name, and a way to announce that the options changed.
#pragma once

#include <optional>
#include <string>

class OBStreamObject;

class OBSpellCheckEngineHost {
public:
    virtual ~OBSpellCheckEngineHost() = default;

    // The object keeps its fields when nothing is stored under the key.
    virtual void ReadStoredObject(const std::string& key, OBStreamObject& object) = 0;
    virtual void WriteStoredObject(const std::string& key, const OBStreamObject& object) = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string DefaultLanguage() const = 0;
    // Delivered to observers of the name from any sender.
    virtual void PostNotification(const std::string& name) = 0;
};
