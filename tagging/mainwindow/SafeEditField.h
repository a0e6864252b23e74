// A name field that takes any characters, at most 256 of them, typed or pasted.
#pragma once

#include "platform/rbframework/EditField.h"

class SafeEditField : public EditField {
public:
    static constexpr int kMostCharacters = 256;

    SafeEditField() { CreateMask(); }

    void CreateMask();
};
