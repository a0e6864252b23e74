// The numbered texts of the installation, looked up by key; a number's key is its decimal text.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <cstdint>
#include <string>

class OBXMLStringMgr : public OBAbstractSingleton<OBXMLStringMgr> {
public:
    // The installed manager; the one over the installation's string tables is installed on
    // first use when none was.
    static OBXMLStringMgr& Get();

    // Empty when no table holds a non-empty text for the key.
    virtual std::string GetString(const std::string& key) const = 0;
    std::string GetString(std::int32_t number) const { return GetString(std::to_string(number)); }
};

// The installation's text for the key; empty when it has none.
inline std::string OBGetXMLString(const std::string& key)
{
    return OBXMLStringMgr::Get().GetString(key);
}
