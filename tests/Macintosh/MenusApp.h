// The application as the program starts it, with its start-up steps and menu bar open to tests.
#pragma once

#include "Macintosh/app/OMOmbrelApp.h"

class MenusApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;
    using OMOmbrelApp::Resume;
};
