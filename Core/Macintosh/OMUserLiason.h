// The user liaison of the program: its sound is the interaction service's.
#pragma once

#include "Core/Common/questions/OBUserLiason.h"

class OMUserLiason : public OBUserLiason {
public:
    void Beep(std::int32_t duration) override;
};
