// The advice browser's six backdrop pictures, each read from the pictures folder on its first use and kept
// for the rest of the run.
#pragma once

#include "platform/rbframework/FolderItem.h"

#include <map>
#include <memory>
#include <string>

class Picture;

namespace advice {

class Pictures {
public:
    explicit Pictures(FolderItem folder) : mFolder(std::move(folder)) {}

    // The folder shipped beside the program.
    static FolderItem ShippedFolder();

    // The picture "<name>.png"; null when the file cannot be read, asked again on the next use.
    std::shared_ptr<Picture> Get(const std::string& name);

private:
    FolderItem mFolder;
    std::map<std::string, std::shared_ptr<Picture>> mLoaded;
};

} // namespace advice
