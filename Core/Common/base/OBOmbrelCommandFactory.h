// Command objects that the application consults before its own command table.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>

class OBOmbrelCommandFactory {
public:
    // Empty when the number is not one of the factory's.
    static OBCommand MakeCommand(std::int32_t command);
};
