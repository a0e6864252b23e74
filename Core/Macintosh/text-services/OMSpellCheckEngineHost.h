// The spelling engine's place in the application: its options and languages among the preferences, the default
// language from the numbered strings, its announcements through the notification centre.
#pragma once

#include "Core/Common/text-services/spelling/OBSpellCheckEngineHost.h"

class OMSpellCheckEngineHost : public OBSpellCheckEngineHost {
public:
    static constexpr std::int32_t kDefaultLanguage = 65009;

    void ReadStoredObject(const std::string& key, OBStreamObject& object) override;
    void WriteStoredObject(const std::string& key, const OBStreamObject& object) override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string DefaultLanguage() const override;
    void PostNotification(const std::string& name) override;
};
