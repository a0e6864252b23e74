// The word processor's command line: its usage and version texts over the common reading of it.
#pragma once

#include "Core/Common/base/OBCommandLine.h"

#include <string>

class OMCommandLine : public OBCommandLine {
public:
    using OBCommandLine::OBCommandLine;

    static std::string Usage();
    // The program's name and the version that its bundle information gives.
    static std::string VersionText();
};
