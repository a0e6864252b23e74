// Settings kept in memory, so that no test touches the user's preferences.
#pragma once

#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class MemoryPrefs : public OBPrefsDataStore {
public:
    bool Read(OBStreamObject& object, const std::string& key) override
    {
        const auto found = mBytes.find(key);
        if (found == mBytes.end())
            return false;
        OBMemObject memory;
        memory.Write(found->second.data(), static_cast<std::int32_t>(found->second.size()));
        memory.SetPosition(0);
        OBIStream(memory).ReadObject(object);
        return true;
    }
    void Write(const OBStreamObject& object, const std::string& key) override
    {
        OBMemObject memory;
        OBOStream(memory).WriteObject(object);
        mBytes[key].assign(memory.GetData(), memory.GetData() + memory.GetSize());
    }
    std::map<std::string, std::vector<std::uint8_t>> mBytes;
};

// Settings in memory and preference files named after the program, in place of those installed before.
inline void InstallMemoryPrefs()
{
    delete OBPrefsDataStore::Instance();
    new MemoryPrefs;
    delete OBPreferencesFactory::Instance();
    new OBFilePreferencesFactory("ombrel");
}

inline void RemoveMemoryPrefs()
{
    delete OBPreferencesFactory::Instance();
    delete OBPrefsDataStore::Instance();
}
