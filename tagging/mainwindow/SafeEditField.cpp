#include "tagging/mainwindow/SafeEditField.h"

#include <string>

void SafeEditField::CreateMask()
{
    // "C" takes any character, or none.
    SetMask(std::string(kMostCharacters, 'C'));
}
