// The user liaison of the program: its sound is the interaction service's, a waiting macro's tip a help tag.
#pragma once

#include "Core/Common/questions/OBUserLiason.h"

class OMUserLiason : public OBUserLiason {
public:
    void Beep(std::int32_t duration) override;

protected:
    void ShowMacroTip(const std::string& text, const OBGenericRect<int>& caret) override;
    void HideMacroTip() override;
};
