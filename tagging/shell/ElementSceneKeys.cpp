/*
 * Writes index keys as digits by padding each ID and joining them with no separator.
 */
#include "tagging/shell/ElementSceneKeys.h"

#include <cstdio>

std::string ElementSceneKeys::Padded(std::int32_t id)
{
    char padded[16];
    // The width is a minimum: 7 gives 0007, while 12345 keeps its five digits.
    std::snprintf(padded, sizeof padded, "%04d", static_cast<int>(id));
    return padded;
}

std::string ElementSceneKeys::RecordKey(const ElementSceneListManager::Triple& key)
{
    const auto& [scene, category, element] = key;
    return Padded(scene) + Padded(category) + Padded(element);
}

std::string ElementSceneKeys::SceneCategoryKey(const ElementSceneListManager::SceneCategory& key)
{
    return Padded(key.first) + Padded(key.second);
}

std::string ElementSceneKeys::AsNumber(const std::string& key)
{
    // 00030002 gives 30002; an empty key gives 0, as one of only zeros does.
    const std::size_t first = key.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : key.substr(first);
}
