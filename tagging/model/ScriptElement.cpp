/*
 * Holds what one paragraph kind of the script does beyond plain field access: applying its letter
 * case to a text and moving its fields to and from the two stored forms. The binary form is
 * positional, so Write and Read must keep the same sequence, while XML goes by attribute name. The
 * letter case is in neither form and has to be set again on a record that was loaded.
 */
#include "tagging/model/ScriptElement.h"

#include "platform/rbframework/RBString.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

void ScriptElement::SetMargins(std::int32_t left, std::int32_t right)
{
    mLeftMargin = left;
    mRightMargin = right;
}

// Returns a new string and leaves the given text alone; AsTyped falls out of the switch to the
// plain copy.
std::string ScriptElement::Printed(std::string_view text) const
{
    switch (mLetterCase) {
    case LetterCase::Capitals:
        return RBString::Uppercase(text);
    case LetterCase::LowerCase:
        return RBString::Lowercase(text);
    case LetterCase::AsTyped:
        break;
    }
    return std::string(text);
}

void ScriptElement::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteText(stream, mName, kListName);
    // This sequence is the stored layout and differs from the order in which the fields are
    // declared; a change here needs the same change in Read.
    for (const std::int32_t number : {mElementType, mParagraphType, mLeftMargin, mRightMargin, mTopExtra, mJust})
        stream.WriteLong(number);
}

void ScriptElement::Read(BinaryStream& stream, TagFileType generation)
{
    // The name is read alike in each generation; only the numbers after it vary in width.
    mName = TagBinaryForm::ReadText(stream);
    for (std::int32_t* field : {&mElementType, &mParagraphType, &mLeftMargin, &mRightMargin, &mTopExtra, &mJust})
        *field = TagBinaryForm::ReadNumber(stream, generation);
}

obXMLElement::Ref ScriptElement::WriteXML() const
{
    auto element = std::make_shared<obXMLElement>("ScriptElement");
    TagXMLForm::AddAttribute(*element, "Name", mName);
    TagXMLForm::AddAttribute(*element, "ElementType", mElementType);
    TagXMLForm::AddAttribute(*element, "ParagraphType", mParagraphType);
    TagXMLForm::AddAttribute(*element, "LeftMargin", mLeftMargin);
    TagXMLForm::AddAttribute(*element, "RightMargin", mRightMargin);
    TagXMLForm::AddAttribute(*element, "TopExtra", mTopExtra);
    TagXMLForm::AddAttribute(*element, "Just", mJust);
    return element;
}

void ScriptElement::ReadXML(const obXMLElement& element)
{
    TagXMLForm::ReadAttribute(element, "Name", mName);
    TagXMLForm::ReadAttribute(element, "ElementType", mElementType);
    TagXMLForm::ReadAttribute(element, "ParagraphType", mParagraphType);
    TagXMLForm::ReadAttribute(element, "LeftMargin", mLeftMargin);
    TagXMLForm::ReadAttribute(element, "RightMargin", mRightMargin);
    TagXMLForm::ReadAttribute(element, "TopExtra", mTopExtra);
    TagXMLForm::ReadAttribute(element, "Just", mJust);
}
