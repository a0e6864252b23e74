// Puts the toolkit's program-wide settings back after a test that changes them.
#pragma once

#include "tagging/xml/obXMLToolkitGlobals.h"

// Declare one before the first change to the settings. The destructor also runs when a failed
// assertion returns early, so later tests do not inherit the changes.
class obXMLSettingsGuard {
public:
    obXMLSettingsGuard()
        : mFormatting(obXMLToolkitGlobals::UseXMLFormatting()),
          mIndentation(obXMLToolkitGlobals::obXMLIndentationCharacter()), mDialect(obXMLToolkitGlobals::Dialect())
    {
    }
    ~obXMLSettingsGuard()
    {
        obXMLToolkitGlobals::SetUseXMLFormatting(mFormatting);
        obXMLToolkitGlobals::SetXMLIndentationCharacter(mIndentation);
        obXMLToolkitGlobals::SetDialect(mDialect);
    }
    // A copy would put the saved values back a second time, whenever it happened to be destroyed.
    obXMLSettingsGuard(const obXMLSettingsGuard&) = delete;
    obXMLSettingsGuard& operator=(const obXMLSettingsGuard&) = delete;

private:
    bool mFormatting;
    std::string mIndentation;
    obXMLDialect mDialect;
};
