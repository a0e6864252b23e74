// A name field that takes any characters, at most 256 of them, typed or pasted.
#pragma once

#include "platform/rbframework/EditField.h"

class SafeEditField : public EditField {
public:
    static constexpr int kMostCharacters = 256;

    explicit SafeEditField(Lines lines = Lines::Single) : EditField(lines) { CreateMask(); }

    void CreateMask();
};
