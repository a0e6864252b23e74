// A kind of file the companion programs open or save, by its display name and extensions; the file
// choosers of the interaction service list it as a filter.
#pragma once

#include "Core/Common/questions/OBUserInteraction.h"

#include <string>

class FileType {
public:
    // `extensions` separated by ";", each with or without its dot; empty for every file.
    FileType(std::string name, std::string extensions) : mName(std::move(name)), mExtensions(std::move(extensions)) {}

    const std::string& Name() const { return mName; }
    const std::string& Extensions() const { return mExtensions; }
    OBFileFilter Filter() const;

private:
    std::string mName;
    std::string mExtensions;
};
