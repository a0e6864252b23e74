// The expander of macros typed into one text. This one knows no macros: every character is left to ordinary
// typing, until macros are built.
#pragma once

class OBMacroHandler {
public:
    virtual ~OBMacroHandler() = default;

    // Whether the character completed a macro and was expanded.
    virtual bool HandleTypedCharacter(char) { return false; }
};
