/*
 * Moves one record between its fields and the two stored forms. The binary form is positional, so
 * Write and Read must take element, scene and category in the same order. The XML form finds each
 * value by attribute name, so ReadXML is free to use another order.
 */
#include "tagging/model/ElementScene.h"

#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

void ElementScene::Write(BinaryStream& stream) const
{
    stream.WriteLong(mElementID);
    stream.WriteLong(mSceneID);
    stream.WriteLong(mCategoryID);
}

void ElementScene::Read(BinaryStream& stream, TagFileType generation)
{
    // The generation decides how wide a number is read, while Write puts out 32 bits for each.
    mElementID = TagBinaryForm::ReadNumber(stream, generation);
    mSceneID = TagBinaryForm::ReadNumber(stream, generation);
    mCategoryID = TagBinaryForm::ReadNumber(stream, generation);
}

obXMLElement::Ref ElementScene::WriteXML() const
{
    auto record = std::make_shared<obXMLElement>("ElementScene");
    TagXMLForm::AddAttribute(*record, "ElementID", mElementID);
    TagXMLForm::AddAttribute(*record, "SceneID", mSceneID);
    TagXMLForm::AddAttribute(*record, "CategoryID", mCategoryID);
    return record;
}

void ElementScene::ReadXML(const obXMLElement& element)
{
    TagXMLForm::ReadAttribute(element, "CategoryID", mCategoryID);
    TagXMLForm::ReadAttribute(element, "ElementID", mElementID);
    TagXMLForm::ReadAttribute(element, "SceneID", mSceneID);
}
