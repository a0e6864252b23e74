/*
 * Stores and restores the six numbers that mark one tagged stretch of a paragraph, in a binary
 * form and in two XML forms. The binary form carries no labels, so write and read must go through
 * the fields in the same order. The XML forms name each value, and AddFields supplies the
 * attributes both writers share, which is why one reader serves both.
 */
#include "tagging/model/ElementInstance.h"

#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

bool ElementInstance::SpanFits(std::int32_t textLength) const
{
    // The sum is made in 64 bits because two large 32-bit values could overflow. Start 8 and
    // length 3 end at 11, which fits a text of 11 characters but not one of 10.
    return mLength >= 0 && std::int64_t{mStart} + mLength <= textLength;
}

void ElementInstance::write(BinaryStream& stream) const
{
    for (const std::int32_t number : {mCategoryID, mParagraphID, mElementID, mSceneID, mStart, mLength})
        stream.WriteLong(number);
}

void ElementInstance::read(BinaryStream& stream, TagFileType generation)
{
    for (std::int32_t* field : {&mCategoryID, &mParagraphID, &mElementID, &mSceneID, &mStart, &mLength})
        *field = TagBinaryForm::ReadNumber(stream, generation);
}

obXMLElement::Ref ElementInstance::WriteXML() const
{
    auto instance = std::make_shared<obXMLElement>("ElementInstance");
    AddFields(*instance);
    return instance;
}

obXMLElement::Ref ElementInstance::WriteOBXML() const
{
    auto instance = std::make_shared<obXMLElement>("QuendarElementInstance");
    // Where the tag starts, ahead of the rest: the screenplay reader anchors the tag by it.
    TagXMLForm::AddAttribute(*instance, "Offset", mStart);
    AddFields(*instance);
    return instance;
}

void ElementInstance::ReadXML(const obXMLElement& element)
{
    TagXMLForm::ReadAttribute(element, "CategoryID", mCategoryID);
    TagXMLForm::ReadAttribute(element, "ParagraphID", mParagraphID);
    TagXMLForm::ReadAttribute(element, "ElementID", mElementID);
    TagXMLForm::ReadAttribute(element, "SceneID", mSceneID);
    TagXMLForm::ReadAttribute(element, "Start", mStart);
    TagXMLForm::ReadAttribute(element, "Length", mLength);
}

void ElementInstance::AddFields(obXMLElement& instance) const
{
    TagXMLForm::AddAttribute(instance, "CategoryID", mCategoryID);
    TagXMLForm::AddAttribute(instance, "ParagraphID", mParagraphID);
    TagXMLForm::AddAttribute(instance, "ElementID", mElementID);
    TagXMLForm::AddAttribute(instance, "SceneID", mSceneID);
    TagXMLForm::AddAttribute(instance, "Start", mStart);
    TagXMLForm::AddAttribute(instance, "Length", mLength);
}
