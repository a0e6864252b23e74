// Makes the program's scene navigator palette.
#pragma once

#include "Common/scene-navigator/OBNavigatorWindowFactory.h"

class OMNavigatorWindowFactory : public OBNavigatorWindowFactory {
public:
    std::unique_ptr<OBNavigatorWindow> Create() override;
};
