/*
 * Turns each typed delimiter into a lookup: the word that ends at the caret is read from the text
 * and searched among the script's macro aliases. A match that is active in the caret's element
 * goes to ApplyMacro, which either hands it to the text as an offer or has the text replace the
 * alias at once. The handler keeps no state beyond its text reference. It must run before the
 * delimiter is inserted, because the caret is taken as the end of the word.
 */
#include "Common/script-text/typing/OBMacroHandler.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBMacroObject.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBWordScanner.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char kActivateInEnd = '\xFF';

} // namespace

bool OBMacroHandler::CharTyped(char character)
{
    CheckWordAlias(character, mText.GetSelectionRange().mStart);
    return false;
}

void OBMacroHandler::CheckWordAlias(char character, std::int32_t caret)
{
    if (!OBWordScanner::IsDelimiter(static_cast<unsigned char>(character),
                                    OBWordScanner::SentencePunctuation::Delimiter))
        return;
    const std::string word = WordBeforeCaret(caret);
    if (word.empty())
        return;
    const OBMacroObject* macro = FindMacroByAlias(mText.Data().Data().mMacros, word);
    if (macro == nullptr || !IsActiveHere(*macro))
        return;
    // A copy: expanding may change the list's owner.
    const OBMacroObject found = *macro;
    ApplyMacro(found, caret, true);
}

bool OBMacroHandler::ApplyMacro(const OBMacroObject& macro, std::int32_t caret, bool whole)
{
    // With the caret at 10, a three-character alias typed in full covers 7 to 10. When `whole` is
    // false its last character is not in the text yet, so the range is 8 to 10.
    const auto length = static_cast<std::int32_t>(macro.GetAliasText().size()) - (whole ? 0 : 1);
    const OBGenericRange<int> alias{caret - length, caret};
    if ((macro.GetAliasFlags() & OBMacroObject::kConfirm) != 0) {
        mText.OfferMacro(macro, alias);
        return false;
    }
    mText.ReplaceWithMacro(macro, alias, mText.GetText(OBRangeSpec(alias), false, false));
    return true;
}

std::string OBMacroHandler::WordBeforeCaret(std::int32_t caret)
{
    if (caret <= 0)
        return {};
    // The lookup starts from the character before the caret, since at the caret itself another
    // word may begin.
    const OBGenericRange<int> word = mText.GetWordRange(caret - 1);
    if (word.mStart > caret - 1 || word.mEnd <= caret - 1)
        return {};
    // Cut at the caret, so letters that follow it in the same word are not compared with the
    // alias.
    return mText.GetText(OBRangeSpec(word.mStart, caret), false, false);
}

bool OBMacroHandler::IsActiveHere(const OBMacroObject& macro)
{
    const std::vector<std::string> listed =
        OBStringUtil::Tokenize(macro.GetActivateIn(), std::string(1, kActivateInEnd));
    if (listed.empty() || std::find(listed.begin(), listed.end(), "All") != listed.end())
        return true;
    const OBElement* element = mText.FindElementAt(gSelectionRangeSpec);
    return element != nullptr && std::find(listed.begin(), listed.end(), element->GetName()) != listed.end();
}
