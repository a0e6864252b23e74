// Makes the scene navigator's palette, whose window only the platform can make.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <memory>

class OBNavigatorWindow;

class OBNavigatorWindowFactory : public OBAbstractSingleton<OBNavigatorWindowFactory> {
public:
    virtual std::unique_ptr<OBNavigatorWindow> Create() = 0;
};
