/*
 * Carries one category to and from a binary record and two XML forms. The binary record has no
 * field names, so Write and Read must go through the same fields in the same order. The XML forms
 * look values up by name; they differ in how they hold the name, ID and sort order, and share
 * WriteStyle and ReadStyle for the rest.
 */
#include "tagging/model/ZAZCategory.h"

#include "tagging/model/FilterTextForXML.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

// The name is filtered here but not in SetText, which stores its text as given.
ZAZCategory::ZAZCategory(std::string_view name, std::int32_t id, std::int32_t sortorder)
    : mText(FilterTextForXML(name)), mID(id), mTextBold(1), mSortOrder(sortorder)
{
}

// The order here is bold, italic, underline, while the stored forms put underline before italic.
// All three are plain integers, so the compiler does not notice a swap.
void ZAZCategory::SetTextStyle(std::int32_t bold, std::int32_t italic, std::int32_t underline)
{
    mTextBold = bold;
    mTextItalic = italic;
    mTextUnderline = underline;
}

void ZAZCategory::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteText(stream, mText, kListName);
    // Underline before italic, as files have always held them.
    for (const std::int32_t number : {mID, mSortOrder, mTextColor.Red(), mTextColor.Green(), mTextColor.Blue(),
                                      mTextBold, mTextUnderline, mTextItalic})
        stream.WriteLong(number);
}

void ZAZCategory::Read(BinaryStream& stream, TagFileType generation)
{
    // Both generations hold the same fields in the same order; the generation passed along settles
    // how a number is read.
    const auto number = [&] { return TagBinaryForm::ReadNumber(stream, generation); };
    // Fields are set one at a time, so a read that throws midway leaves this record partly filled.
    // The list manager takes new records over only after the whole list has been read.
    mText = TagBinaryForm::ReadText(stream);
    mID = number();
    mSortOrder = number();
    // The channels are read in separate statements because C++ does not fix the order in which
    // arguments are evaluated: three reads inside the Color call could swap red, green and blue.
    const std::int32_t red = number();
    const std::int32_t green = number();
    const std::int32_t blue = number();
    mTextColor = Color(red, green, blue);
    mTextBold = number();
    mTextUnderline = number();
    mTextItalic = number();
}

obXMLElement::Ref ZAZCategory::WriteXML() const
{
    auto category = std::make_shared<obXMLElement>("Category");
    category->AddObject(TagXMLForm::TextElement("Text", mText));
    category->AddObject(TagXMLForm::NumberElement("ID", mID));
    category->AddObject(TagXMLForm::NumberElement("SortOrder", mSortOrder));
    WriteStyle(*category);
    return category;
}

void ZAZCategory::ReadXML(const obXMLElement& element)
{
    if (const auto text = TagXMLForm::ChildText(element, "Text"))
        mText = *text;
    if (const auto id = TagXMLForm::ChildText(element, "ID"))
        mID = TagXMLForm::Number(*id);
    if (const auto sortorder = TagXMLForm::ChildText(element, "SortOrder"))
        mSortOrder = TagXMLForm::Number(*sortorder);
    ReadStyle(element);
}

obXMLElement::Ref ZAZCategory::WriteOBXML() const
{
    auto category = std::make_shared<obXMLElement>("Category");
    TagXMLForm::AddAttribute(*category, "Text", mText);
    TagXMLForm::AddAttribute(*category, "ID", mID);
    TagXMLForm::AddAttribute(*category, "SortOrder", mSortOrder);
    WriteStyle(*category);
    return category;
}

void ZAZCategory::ReadOBXML(const obXMLElement& element)
{
    // The type of the field picks the overload: the name is taken as text, the ID and sort order
    // go through Number.
    TagXMLForm::ReadAttribute(element, "Text", mText);
    TagXMLForm::ReadAttribute(element, "ID", mID);
    TagXMLForm::ReadAttribute(element, "SortOrder", mSortOrder);
    ReadStyle(element);
}

void ZAZCategory::WriteStyle(obXMLElement& category) const
{
    auto color = std::make_shared<obXMLElement>("TextColor");
    TagXMLForm::AddAttribute(*color, "red", mTextColor.Red());
    TagXMLForm::AddAttribute(*color, "green", mTextColor.Green());
    TagXMLForm::AddAttribute(*color, "blue", mTextColor.Blue());
    category.AddObject(color);
    auto style = std::make_shared<obXMLElement>("TextStyle");
    TagXMLForm::AddAttribute(*style, "bold", mTextBold);
    TagXMLForm::AddAttribute(*style, "underline", mTextUnderline);
    TagXMLForm::AddAttribute(*style, "italic", mTextItalic);
    category.AddObject(style);
}

void ZAZCategory::ReadStyle(const obXMLElement& category)
{
    using TagXMLForm::AttributeNumber;
    // The colour is replaced as a whole or kept as a whole: a TextColor with only red at 200 gives
    // 200, 0, 0 and does not keep the old green and blue. TextStyle works the same way.
    if (const obXMLElement::Ref color = category.GetElement("TextColor"))
        mTextColor = Color(AttributeNumber(*color, "red"), AttributeNumber(*color, "green"),
                           AttributeNumber(*color, "blue"));
    if (const obXMLElement::Ref style = category.GetElement("TextStyle"))
        SetTextStyle(AttributeNumber(*style, "bold"), AttributeNumber(*style, "italic"),
                     AttributeNumber(*style, "underline"));
}
