// What a drag brings: text, or files, or neither. The text of a drag that carries files is not offered:
// their paths are no text the user dragged.
#pragma once

#include "platform/rbframework/FolderItem.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class DragItem {
public:
    // `types` are the drag's data types as the system names them (MIME types).
    DragItem(std::optional<std::string> text, std::vector<FolderItem> files, std::vector<std::string> types = {})
        : mText(std::move(text)), mFiles(std::move(files)), mTypes(std::move(types))
    {
    }

    bool TextAvailable() const { return mText.has_value(); }
    // Mac OS Roman; empty without text.
    std::string Text() const { return mText.value_or(""); }
    bool FolderItemAvailable() const { return !mFiles.empty(); }
    const std::vector<FolderItem>& FolderItems() const { return mFiles; }
    // Whether the drag carries data of the type: how a drop tells the program's own drags from others.
    bool HasType(const std::string& type) const
    {
        for (const std::string& held : mTypes)
            if (held == type)
                return true;
        return false;
    }

private:
    std::optional<std::string> mText;
    std::vector<FolderItem> mFiles;
    std::vector<std::string> mTypes;
};
