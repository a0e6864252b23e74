// The element-scene index's keys as text, for the diagnostic windows: each ID zero-padded to four digits at
// least, scene first, then category, then element.
#pragma once

#include "tagging/model/ElementSceneListManager.h"

#include <cstdint>
#include <string>

class ElementSceneKeys {
public:
    static std::string Padded(std::int32_t id);
    // Twelve digits while every ID is below 10000.
    static std::string RecordKey(const ElementSceneListManager::Triple& key);
    // Eight digits while both IDs are below 10000.
    static std::string SceneCategoryKey(const ElementSceneListManager::SceneCategory& key);
    // The key read as a number: its leading zeros dropped, "0" for none but zeros.
    static std::string AsNumber(const std::string& key);
};
