// A row of the character report's sheet: one character of the script, shown by name.
#pragma once

#include "Common/script-text/characters/OBCharacter.h"
#include "Macintosh/controls/LDataBrowser.h"

class OMCharacterReportDataItem : public LDataBrowserItem {
public:
    static constexpr DataBrowserPropertyID kCharacterProperty = FourCC("CHAR");

    explicit OMCharacterReportDataItem(const OBCharacter& character) : mCharacter(character) {}

    const OBCharacter& GetCharacter() const { return mCharacter; }
    OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override;

private:
    OBCharacter mCharacter;
};
