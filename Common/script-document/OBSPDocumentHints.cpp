/*
 * Builds the text that tells the user what Tab and Return will do at the caret, and the lists of
 * element and macro shortcuts. GetElementHint finds the caret's element and whether its paragraph
 * counts as empty, then joins the answers of TabHint and ReturnHint. Both ask for an open smart
 * type completion first and turn to the element's own rules only without one.
 */
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <optional>

namespace {

std::string HintString(std::int32_t index)
{
    return OBGetResString({"Additional Strings", index});
}

// What Tab and Return complete while a smart type completion is open; nothing otherwise.
std::optional<std::string> SmartTypeHint(OBSPText& text, const OBElement& element)
{
    OBSmartTypeMgr& smartType = OBSmartTypeMgr::Get();
    if (smartType.GetState() != 1)
        return std::nullopt;
    return smartType.GetPartTitle(text, OBElement::GetTypeCode(&element));
}

} // namespace

bool OBSPDocument::IsParagraphEmptyAt(std::int32_t offset)
{
    OBSPText& text = *GetSPText();
    const OBRangeSpec paragraph(
        text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset))));
    const std::string characters = text.GetText(paragraph, false, false);
    if (characters.empty())
        return true;
    // A parenthetical holding only its brackets counts as empty: "(" or "()" has nothing typed in
    // it yet, while the same characters in another element are text.
    const bool parenthetical = mScript->GetElementTypeOfParagraph(OBTextPosition(offset)) == OBElement::kParenthetical;
    return parenthetical && (characters == "()" || characters == "(");
}

std::string OBSPDocument::GetElementHint()
{
    const OBGenericRange<int> selection = GetSPText()->RangeOf(OBSelectionRangeSpec());
    if (selection.mStart != selection.mEnd)
        return HintString(115);
    const OBElement* element = mScript->GetElementOfParagraph(OBTextPosition(selection.mStart));
    // A paragraph without an element is treated as Action; with no Action in the list either,
    // there is no hint.
    if (element == nullptr)
        element = mScript->GetElements().GetAction();
    if (element == nullptr)
        return {};
    const bool empty = IsParagraphEmptyAt(selection.mStart);
    const std::string tab = TabHint(*element, empty);
    const std::string back = ReturnHint(*element, empty);
    // The Tab part starts with a space and so is never empty; only the Return part needs the test,
    // being empty when Return would make nothing.
    return back.empty() ? tab : tab + ", " + back;
}

std::string OBSPDocument::TabHint(const OBElement& element, bool paragraphEmpty)
{
    std::string hint = " " + HintString(116) + " ";
    if (const std::optional<std::string> completing = SmartTypeHint(*GetSPText(), element))
        return hint + *completing;
    // When no element has the target type, the hint ends after the label.
    if (const OBElement* target = mScript->GetElements().FindByType(element.TabTarget(false, paragraphEmpty)))
        hint += target->GetDisplayName();
    return hint;
}

std::string OBSPDocument::ReturnHint(const OBElement& element, bool paragraphEmpty)
{
    std::string hint = HintString(117) + " ";
    // Asked before the test for an empty paragraph, so an open completion is named there too.
    if (const std::optional<std::string> completing = SmartTypeHint(*GetSPText(), element))
        return hint + *completing;
    // Return in an empty paragraph makes nothing unless smart type lets a letter choose the element.
    if (paragraphEmpty)
        return OBSmartTypeMgr::Get().ChoosesElementInEmptyParagraph() ? hint + HintString(118) : std::string();
    const std::string next = element.GetReturnKey();
    // An empty name is not looked up, and one that no element bears adds nothing.
    if (const OBElement* target = next.empty() ? nullptr : mScript->GetElements().FindByName(next))
        hint += target->GetDisplayName();
    return hint;
}

std::string OBSPDocument::GetElementShortcutsText()
{
    std::string text;
    for (const OBElement& element : mScript->GetElements().GetElements())
        text += "[" + element.GetShortcut() + "] " + element.GetDisplayName() + " ";
    return text;
}

std::string OBSPDocument::GetMacroShortcutsText(bool shift, bool ctrl, bool alt)
{
    std::string text;
    // Macros with other modifiers are left out; each entry ends in a space, the last one too.
    for (const OBMacroObject& macro : GetSPText()->Data().Data().mMacros)
        if (macro.MatchesModifiers(shift, ctrl, alt))
            text += "[" + macro.GetShortcutKey() + "] " + macro.GetName() + " ";
    return text;
}
