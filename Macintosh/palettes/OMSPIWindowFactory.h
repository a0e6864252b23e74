// Makes the program's scene inspector palette.
#pragma once

#include "Common/scene-navigator/OBSPIWindowFactory.h"

class OMSPIWindowFactory : public OBSPIWindowFactory {
public:
    std::unique_ptr<OBSPIWindow> Create() override;
};
