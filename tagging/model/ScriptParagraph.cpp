/*
 * Shapes the text and number given to a paragraph and carries its values into and out of two
 * stored forms. In the binary form a value is known only by its place, so Write and Read must go
 * through the same fields in the same order. In the XML form it is known by its name, so an absent
 * value leaves its field as it was. The page start and length are in neither form, so reading
 * leaves them untouched.
 */
#include "tagging/model/ScriptParagraph.h"

#include "tagging/model/FilterTextForXML.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

namespace {

constexpr std::size_t kNumberWidth = 5;

} // namespace

void ScriptParagraph::SetText(std::string_view text)
{
    mText = FilterTextForXML(text);
}

void ScriptParagraph::SetNumber(std::string_view number)
{
    // Five blanks go in front and the last five characters are kept, so one cut both pads and
    // shortens: "12" becomes three blanks and "12", "123456" becomes "23456", and an empty number
    // becomes five blanks.
    const std::string padded = std::string(kNumberWidth, ' ') + std::string(number);
    mElementNumber = padded.substr(padded.size() - kNumberWidth);
}

void ScriptParagraph::SetMargins(std::int32_t left, std::int32_t right)
{
    mLeftMargin = left;
    mRightMargin = right;
}

void ScriptParagraph::SetPage(std::string_view start, std::string_view length)
{
    mPageStart = start;
    mPageLength = length;
}

void ScriptParagraph::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteText(stream, mElementNumber, kListName);
    TagBinaryForm::WriteText(stream, mText, kListName);
    // The literal 0 fills the reserved slot, and the right margin comes before the left; Read
    // relies on this order.
    for (const std::int32_t number : {mParagraphIndex, mParagraphType, mElementType, mParagraphID, 0, mRightMargin,
                                      mLeftMargin, mTopExtra, mJust})
        stream.WriteLong(number);
}

void ScriptParagraph::Read(BinaryStream& stream, TagFileType generation)
{
    mElementNumber = TagBinaryForm::ReadText(stream);
    mText = TagBinaryForm::ReadText(stream);
    for (std::int32_t* field : {&mParagraphIndex, &mParagraphType, &mElementType, &mParagraphID})
        *field = TagBinaryForm::ReadNumber(stream, generation);
    // Not read through ReadNumber, which would take only two bytes in the first generation and
    // shift the four numbers that follow.
    stream.ReadLong(); // reserved, 32 bits in every generation
    for (std::int32_t* field : {&mRightMargin, &mLeftMargin, &mTopExtra, &mJust})
        *field = TagBinaryForm::ReadNumber(stream, generation);
}

obXMLElement::Ref ScriptParagraph::WriteXML() const
{
    auto paragraph = std::make_shared<obXMLElement>("Paragraph");
    TagXMLForm::AddAttribute(*paragraph, "ID", mParagraphIndex);
    TagXMLForm::AddAttribute(*paragraph, "ParagraphType", mParagraphType);
    TagXMLForm::AddAttribute(*paragraph, "ElementType", mElementType);
    TagXMLForm::AddAttribute(*paragraph, "ParagraphID", mParagraphID);
    TagXMLForm::AddAttribute(*paragraph, "RightMargin", mRightMargin);
    TagXMLForm::AddAttribute(*paragraph, "LeftMargin", mLeftMargin);
    TagXMLForm::AddAttribute(*paragraph, "TopExtra", mTopExtra);
    TagXMLForm::AddAttribute(*paragraph, "Just", mJust);
    paragraph->AddObject(TagXMLForm::TextElement("ElementNumber", mElementNumber));
    paragraph->AddObject(TagXMLForm::TextElement("Text", mText));
    return paragraph;
}

void ScriptParagraph::ReadXML(const obXMLElement& element)
{
    // Both strings are assigned as stored, without the filtering of SetText or the padding of
    // SetNumber.
    if (const auto text = TagXMLForm::ChildText(element, "Text"))
        mText = *text;
    if (const auto number = TagXMLForm::ChildText(element, "ElementNumber"))
        mElementNumber = *number;
    TagXMLForm::ReadAttribute(element, "ID", mParagraphIndex);
    TagXMLForm::ReadAttribute(element, "ElementType", mElementType);
    TagXMLForm::ReadAttribute(element, "ParagraphID", mParagraphID);
    TagXMLForm::ReadAttribute(element, "ParagraphType", mParagraphType);
    TagXMLForm::ReadAttribute(element, "LeftMargin", mLeftMargin);
    TagXMLForm::ReadAttribute(element, "RightMargin", mRightMargin);
    TagXMLForm::ReadAttribute(element, "TopExtra", mTopExtra);
    TagXMLForm::ReadAttribute(element, "Just", mJust);
}
