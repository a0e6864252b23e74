#include "Common/script-text/OBSPTextTokens.h"

#include "Core/Common/strings/OBStringUtil.h"

std::string OBTokenTextOfInsert(const std::string& text, bool usesSmartQuotes)
{
    return usesSmartQuotes ? OBStringUtil::StraightenQuotes(text) : text;
}

std::int32_t OBCharTypedValue(const OBTypedKey& key)
{
    const bool returnEndsParagraph = key.isReturn && (key.selectionIsRange || key.caretAtParagraphEnd);
    // A capital typed with Shift inserts its character like any other: held back, the others would never see it
    // and would refuse the holder's next edit.
    const bool shiftChangesAction = key.shiftDown && !key.isCharacter;
    return key.commandDown || shiftChangesAction || key.isTab || returnEndsParagraph ? 0 : 1;
}
