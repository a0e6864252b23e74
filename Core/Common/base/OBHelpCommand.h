// Opens the user guide, "Ombrel User Guide.pdf" of the installation's resources, with the desktop's viewer; nothing
// happens when the guide is missing.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <string>

class OBHelpCommand : public OBCommandImp {
public:
    static constexpr const char* kGuideName = "Ombrel User Guide.pdf";

    // The guide of the installation's resources.
    OBHelpCommand();
    // The guide in the folder, given with its closing slash.
    explicit OBHelpCommand(std::string folder) : mFolder(std::move(folder)) {}

    // True whether or not the guide was there.
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject&) override { return false; }
    std::string GuidePath() const { return mFolder + kGuideName; }

private:
    std::string mFolder;
};
