/*
 * Stores whole stream objects as byte values among the settings and reads them back, by way of a
 * stream over memory. Write and Read use the same encoding, so the copy of the defaults that Read
 * takes beforehand can be restored exactly as stored bytes are read.
 */
#include "Core/Common/prefs/OBPrefsDataStore.h"

#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

namespace {

OBPreferenceFile::Data PrefsBytesOf(const OBStreamObject& object)
{
    OBMemObject memory;
    OBOStream(memory).WriteObject(object);
    const std::uint8_t* bytes = memory.GetData();
    return OBPreferenceFile::Data(bytes, bytes + memory.GetSize());
}

void ReadPrefsFromBytes(OBStreamObject& object, const OBPreferenceFile::Data& bytes)
{
    OBMemObject memory;
    memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    // Reading has to start at the first byte, not where the write ended.
    memory.SetPosition(0);
    OBIStream(memory).ReadObject(object);
}

} // namespace

OBPrefsDataStore& OBPrefsDataStore::Get()
{
    // The pointer is not kept here: the return below relies on construction having registered the
    // object as the instance.
    if (Instance() == nullptr)
        new OBPreferenceDataStore;
    return *Instance();
}

bool OBPreferenceDataStore::Read(OBStreamObject& object, const std::string& key)
{
    OBPreferenceFile::Data bytes;
    OBPreference().GetData(key, bytes);
    // An empty value counts as nothing stored.
    if (bytes.empty())
        return false;
    // The object as it stands holds the defaults, kept to go back to when the stored bytes fail part-way.
    const OBPreferenceFile::Data defaults = PrefsBytesOf(object);
    try {
        ReadPrefsFromBytes(object, bytes);
        return true;
    } catch (const std::exception&) {
        // A failed read may already have changed some fields, so all are read again from the copy.
        ReadPrefsFromBytes(object, defaults);
        OBPreferencesFactory::Get().NoteDamagedValue(key);
        return false;
    }
}

void OBPreferenceDataStore::Write(const OBStreamObject& object, const std::string& key)
{
    OBPreference().SetData(key, PrefsBytesOf(object));
}
