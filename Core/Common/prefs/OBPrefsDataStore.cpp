#include "Core/Common/prefs/OBPrefsDataStore.h"

#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

OBPrefsDataStore& OBPrefsDataStore::Get()
{
    if (Instance() == nullptr)
        new OBPreferenceDataStore;
    return *Instance();
}

bool OBPreferenceDataStore::Read(OBStreamObject& object, const std::string& key)
{
    OBPreferenceFile::Data bytes;
    OBPreference().GetData(key, bytes);
    if (bytes.empty())
        return false;
    OBMemObject memory;
    memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    memory.SetPosition(0);
    OBIStream(memory).ReadObject(object);
    return true;
}

void OBPreferenceDataStore::Write(const OBStreamObject& object, const std::string& key)
{
    OBMemObject memory;
    OBOStream(memory).WriteObject(object);
    const std::uint8_t* bytes = memory.GetData();
    OBPreference().SetData(key, OBPreferenceFile::Data(bytes, bytes + memory.GetSize()));
}
