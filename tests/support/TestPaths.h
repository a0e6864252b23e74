// Where the test programs find their data, and the programs and plug-ins this build makes.
#pragma once

#include <string>
#include <string_view>

class TestPaths {
public:
    // The tests' data folder in the sources.
    static std::string DataFolder();
    // A file or folder of this build tree, named relative to it ("bin/ombrel", "plugins", "test-output").
    static std::string BuildFile(std::string_view relative);
};
