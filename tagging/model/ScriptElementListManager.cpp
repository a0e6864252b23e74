/*
 * Keeps the script's paragraph kinds in order and finds them by name, code or paragraph type. The
 * lookups go through First, a linear search in which the earliest match wins. An element is added
 * with its name, code and margins, and SetElementParams and SetLetterCase complete it afterwards
 * by code. PrintedText uses the finished definitions to give a paragraph's text in its printed
 * case.
 */
#include "tagging/model/ScriptElementListManager.h"

#include "platform/rbframework/RBString.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

#include <algorithm>

void ScriptElementListManager::AddElement(std::string_view name, std::int32_t code, std::int32_t left,
                                          std::int32_t right)
{
    // Codes are not compared with those present; with two alike, lookups by code reach only the
    // first.
    mList.push_back(std::make_shared<ScriptElement>(name, code, left, right));
}

// Returns the shared record itself, not a copy, so the setters below change the element in the
// list; nil when nothing matches.
template <typename Matches>
ScriptElementListManager::Ref ScriptElementListManager::First(Matches matches) const
{
    const auto found = std::find_if(mList.begin(), mList.end(), [&](const Ref& element) { return matches(*element); });
    return found != mList.end() ? *found : nullptr;
}

std::int32_t ScriptElementListManager::GetElementType(std::string_view name) const
{
    const Ref element = First([name](const ScriptElement& e) { return RBString::Equal(e.GetName(), name); });
    // Codes count from 1, so 0 tells the caller that no element has the name.
    return element ? element->GetElementType() : 0;
}

void ScriptElementListManager::SetElementParams(std::int32_t code, std::int32_t just, std::int32_t left,
                                                std::int32_t right, std::int32_t topExtra)
{
    const Ref element = ByCode(code);
    // An unknown code changes nothing, so the element has to be added before its parameters are
    // set.
    if (!element)
        return;
    // Makes the element findable by paragraph type. One added with code 3 has paragraph type 0
    // until this call, so GetElementByParagraphType(3) would pass it over.
    element->SetParagraphType(code);
    element->SetJust(just);
    element->SetMargins(left, right);
    element->SetTopExtra(topExtra);
}

ScriptElementListManager::Ref ScriptElementListManager::GetElementByElementType(std::int32_t code,
                                                                               std::int32_t paragraphType) const
{
    // Both codes must match on the same element; a match on one alone is not enough.
    return First([&](const ScriptElement& e) {
        return e.GetElementType() == code && e.GetParagraphType() == paragraphType;
    });
}

ScriptElementListManager::Ref ScriptElementListManager::GetElementByParagraphType(std::int32_t paragraphType) const
{
    return First([paragraphType](const ScriptElement& e) { return e.GetParagraphType() == paragraphType; });
}

void ScriptElementListManager::SetLetterCase(std::int32_t code, ScriptElement::LetterCase letterCase)
{
    if (const Ref element = ByCode(code))
        element->SetLetterCase(letterCase);
}

std::string ScriptElementListManager::PrintedText(const ScriptParagraph& paragraph) const
{
    const Ref element = ByCode(paragraph.GetElementType());
    // A paragraph whose code has no element keeps its text as typed.
    return element ? element->Printed(paragraph.GetText()) : paragraph.GetText();
}

ScriptElementListManager::Ref ScriptElementListManager::ByCode(std::int32_t code) const
{
    return First([code](const ScriptElement& e) { return e.GetElementType() == code; });
}

void ScriptElementListManager::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteList(stream, mList, ScriptElement::kListName, &ScriptElement::Write);
}

void ScriptElementListManager::Read(BinaryStream& stream, TagFileType generation)
{
    // The new records replace the old ones only after a complete read. They come without a letter
    // case, so SetLetterCase must follow if PrintedText is to change anything.
    mList = TagBinaryForm::ReadList<ScriptElement>(stream, generation, ScriptElement::kListName, &ScriptElement::Read);
}

obXMLElement::Ref ScriptElementListManager::WriteXML() const
{
    // Unlike the scene lists, this one takes no ListWriteProgress and so reports no steps to its
    // caller.
    return TagXMLForm::WriteList("ScriptElementList", mList, &ScriptElement::WriteXML);
}

void ScriptElementListManager::ReadXML(const obXMLElement& parent)
{
    // The present elements, with their letter cases, stay unless ReadList hands back a list.
    if (auto elements = TagXMLForm::ReadList<ScriptElement>(parent, "ScriptElementList", &ScriptElement::ReadXML))
        mList = std::move(*elements);
}
