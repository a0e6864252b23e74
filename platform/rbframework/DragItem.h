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
    DragItem(std::optional<std::string> text, std::vector<FolderItem> files)
        : mText(std::move(text)), mFiles(std::move(files))
    {
    }

    bool TextAvailable() const { return mText.has_value(); }
    // Mac OS Roman; empty without text.
    std::string Text() const { return mText.value_or(""); }
    bool FolderItemAvailable() const { return !mFiles.empty(); }
    const std::vector<FolderItem>& FolderItems() const { return mFiles; }

private:
    std::optional<std::string> mText;
    std::vector<FolderItem> mFiles;
};
