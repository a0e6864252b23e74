#include "Common/script-text/OBSPTextTokens.h"

#include "Core/Common/strings/OBStringUtil.h"

std::string OBTokenTextOfInsert(const std::string& text, bool usesSmartQuotes)
{
    return usesSmartQuotes ? OBStringUtil::StraightenQuotes(text) : text;
}

std::int32_t OBCharTypedValue(const OBTypedKey& key)
{
    const bool returnEndsParagraph = key.isReturn && (key.selectionIsRange || key.caretAtParagraphEnd);
    // A key typed with Shift that types, breaks or deletes does so through the text's own typing, which no edit of
    // its own carries to the others: held back, they would never see it and would refuse the holder's next edit.
    const bool shiftChangesAction = key.shiftDown && !key.editsText;
    return key.commandDown || shiftChangesAction || key.isTab || returnEndsParagraph ? 0 : 1;
}
