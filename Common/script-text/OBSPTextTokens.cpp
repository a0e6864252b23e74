#include "Common/script-text/OBSPTextTokens.h"

#include "Core/Common/strings/OBStringUtil.h"

std::string OBTokenTextOfInsert(const std::string& text, bool usesSmartQuotes)
{
    return usesSmartQuotes ? OBStringUtil::StraightenQuotes(text) : text;
}

std::int32_t OBCharTypedValue(const OBTypedKey& key)
{
    const bool returnEndsParagraph = key.isReturn && (key.selectionIsRange || key.caretAtParagraphEnd);
    return key.commandDown || key.shiftDown || key.isTab || returnEndsParagraph ? 0 : 1;
}
