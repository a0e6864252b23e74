/*
 * Keeps one flag per name and finds entries by a linear search that Insert, GetStatus and
 * SetStatus share. A name has to be inserted before its flag can be set, and Init lowers the flags
 * for a new scene without losing the names.
 */
#include "tagging/model/ActionCharSearchListManager.h"

#include "platform/rbframework/RBString.h"

#include <algorithm>

void ActionCharSearchListManager::Init()
{
    for (const auto& entry : mList)
        entry->UsedInThisScene = false;
}

void ActionCharSearchListManager::Insert(std::string_view name)
{
    // The search ignores case, so "ANNA" after "Anna" adds nothing and the first spelling stays.
    if (Get(name) == -1)
        mList.push_back(std::make_shared<ActionCharSearch>(name));
}

bool ActionCharSearchListManager::GetStatus(std::string_view name) const
{
    const std::int32_t position = Get(name);
    return position > -1 && mList[static_cast<std::size_t>(position)]->UsedInThisScene;
}

void ActionCharSearchListManager::SetStatus(std::string_view name, bool used)
{
    if (const std::int32_t position = Get(name); position > -1)
        mList[static_cast<std::size_t>(position)]->UsedInThisScene = used;
}

std::int32_t ActionCharSearchListManager::Get(std::string_view name) const
{
    const auto found = std::find_if(mList.begin(), mList.end(), [name](const auto& entry) {
        return RBString::Equal(entry->CharacterName, name);
    });
    return found != mList.end() ? static_cast<std::int32_t>(found - mList.begin()) : -1;
}
