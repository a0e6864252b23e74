// The scene navigator's palette on screen: the window "Navigator" of the program's layouts.
#pragma once

#include "Common/scene-navigator/OBNavigatorWindow.h"

class OMNavigatorWindow : public OBNavigatorWindow {
public:
    OMNavigatorWindow();
};
