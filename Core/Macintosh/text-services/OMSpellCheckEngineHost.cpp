/*
 * Keeps the spelling engine's settings in the preferences. Objects pass through a memory buffer
 * and are stored as bytes under their key, while strings are stored directly. The default language
 * comes from a string resource, and notifications go to the shared center.
 */
#include "Core/Macintosh/text-services/OMSpellCheckEngineHost.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObject.h"
#include "Core/Common/strings/OBStringResource.h"

void OMSpellCheckEngineHost::ReadStoredObject(const std::string& key, OBStreamObject& object)
{
    OBPreferenceFile::Data data;
    OBPreference().GetData(key, data);
    // Without stored bytes the object is left as it was, so the caller's defaults stand.
    if (data.empty())
        return;
    OBMemObject memory;
    memory.Write(data.data(), static_cast<std::int32_t>(data.size()));
    // Writing moved the position past the data; reading has to start at the beginning.
    memory.SetPosition(0);
    OBIStream stream(memory);
    object.Read(stream);
}

void OMSpellCheckEngineHost::WriteStoredObject(const std::string& key, const OBStreamObject& object)
{
    OBMemObject memory;
    {
        // The stream lives only in this block, so it is finished with the memory before the bytes
        // are taken.
        OBOStream stream(memory);
        object.Write(stream);
    }
    const std::uint8_t* bytes = memory.GetData();
    OBPreference().SetData(key, OBPreferenceFile::Data(bytes, bytes + memory.GetSize()));
}

std::optional<std::string> OMSpellCheckEngineHost::GetString(const std::string& key) const
{
    const OBPreference preferences;
    // Tells a missing key, which gives nullopt, from a stored empty string, which is returned as a
    // value.
    if (!preferences.Exists(key))
        return std::nullopt;
    std::string value;
    preferences.GetString(key, value);
    return value;
}

void OMSpellCheckEngineHost::SetString(const std::string& key, const std::string& value)
{
    OBPreference().SetString(key, value);
}

std::string OMSpellCheckEngineHost::DefaultLanguage() const
{
    return OBStringResource(kDefaultLanguage).GetString();
}

void OMSpellCheckEngineHost::PostNotification(const std::string& name)
{
    OBNotificationCenter::Instance().Post(name, nullptr);
}
