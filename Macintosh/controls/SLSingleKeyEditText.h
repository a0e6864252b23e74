// The field of a shortcut: it holds one key, shown by name, and every key typed replaces it.
// Keys that are neither letters, digits nor function keys empty it; Tab, Enter, Return and
// Escape go on to the dialog. It takes no editing commands.
#pragma once

#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

class SLSingleKeyEditText : public LEditText {
public:
    static constexpr ClassIDT class_ID = FourCC("FonE");

    using LEditText::LEditText;

    bool HandleKeyPress(const EventRecord& keyEvent) override;
    // Only the tab-selection query reaches the field; cut, copy, paste, clear and undo are refused.
    bool ObeyCommand(CommandT command, void* parameter) override;
};
