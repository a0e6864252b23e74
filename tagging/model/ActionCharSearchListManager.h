// The character names met while a script is shown, each with its flag for the current scene, so that a
// name is tagged automatically at most once a scene. Names compare ignoring case and are never removed
// singly.
#pragma once

#include "tagging/model/ActionCharSearch.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ActionCharSearchListManager {
public:
    const std::vector<std::shared_ptr<ActionCharSearch>>& List() const { return mList; }

    // Every flag false; the names stay.
    void Init();
    // Appends the name, not used, unless the list holds it already.
    void Insert(std::string_view name);
    // False for a name the list does not hold.
    bool GetStatus(std::string_view name) const;
    // Nothing for a name the list does not hold.
    void SetStatus(std::string_view name, bool used);
    // The name's position; -1 when the list does not hold it.
    std::int32_t Get(std::string_view name) const;
    void FreeList() { mList.clear(); }

private:
    std::vector<std::shared_ptr<ActionCharSearch>> mList;
};
