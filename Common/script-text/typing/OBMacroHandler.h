// The alias replacement of one screenplay text: a macro's alias typed before a delimiter becomes the macro, at
// once or, for a macro that asks to be confirmed, after the writer accepts its offer with Return.
#pragma once

#include <cstdint>
#include <string>

class OBMacroObject;
class OBSPText;

class OBMacroHandler {
public:
    // The text outlives the handler.
    explicit OBMacroHandler(OBSPText& text) : mText(text) {}

    // For a typed character that no earlier step of the typing took, before it is inserted. Never consumes the
    // character: it is typed after any replacement.
    bool CharTyped(char character);

private:
    void CheckWordAlias(char character, std::int32_t caret);
    // Replaces the alias that ends at the caret, or offers to; true when replaced. `whole` says the alias is
    // typed in full.
    bool ApplyMacro(const OBMacroObject& macro, std::int32_t caret, bool whole);
    // The word that ends at the caret; empty when a delimiter stands before it.
    std::string WordBeforeCaret(std::int32_t caret);
    // Whether the macro's alias works in the element of the caret's paragraph: everywhere when it names none or
    // "All".
    bool IsActiveHere(const OBMacroObject& macro);

    OBSPText& mText;
};
