// Makes the scene inspector's palette, whose window only the platform can make.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <memory>

class OBSPIWindow;

class OBSPIWindowFactory : public OBAbstractSingleton<OBSPIWindowFactory> {
public:
    virtual std::unique_ptr<OBSPIWindow> Create() = 0;
};
