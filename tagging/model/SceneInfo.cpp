/*
 * Moves one scene's record between its fields and the two stored forms. The binary form has no
 * field names, so the loops in Write and Read must list eighths, pages, scene and length in the
 * same order, with the start last. The XML form goes by attribute name instead.
 */
#include "tagging/model/SceneInfo.h"

#include "platform/rbframework/RBString.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

void SceneInfo::SetPage(std::int32_t pages, std::int32_t eighths)
{
    mPages = pages;
    mEighths = eighths;
}

void SceneInfo::Write(BinaryStream& stream) const
{
    for (const std::int32_t number : {mEighths, mPages, mSceneID, mSceneLength})
        stream.WriteLong(number);
    TagBinaryForm::WriteText(stream, mStart, kListName);
}

void SceneInfo::Read(BinaryStream& stream, TagFileType generation)
{
    // Pointers to the fields let the loop assign them, each at the width the generation calls for.
    for (std::int32_t* field : {&mEighths, &mPages, &mSceneID, &mSceneLength})
        *field = TagBinaryForm::ReadNumber(stream, generation);
    // Only TG2 holds the start as text. In the other generations a stored 12 becomes the text
    // "12", so the rest of the program deals with one type.
    mStart = generation == TagFileType::TG2 ? TagBinaryForm::ReadText(stream)
                                            : RBString::Str(TagBinaryForm::ReadNumber(stream, generation));
}

obXMLElement::Ref SceneInfo::WriteXML() const
{
    auto record = std::make_shared<obXMLElement>("SceneInfo");
    TagXMLForm::AddAttribute(*record, "Eighths", mEighths);
    TagXMLForm::AddAttribute(*record, "Pages", mPages);
    TagXMLForm::AddAttribute(*record, "SceneID", mSceneID);
    TagXMLForm::AddAttribute(*record, "SceneLength", mSceneLength);
    TagXMLForm::AddAttribute(*record, "Start", mStart);
    return record;
}

void SceneInfo::ReadXML(const obXMLElement& element)
{
    TagXMLForm::ReadAttribute(element, "Eighths", mEighths);
    TagXMLForm::ReadAttribute(element, "Pages", mPages);
    TagXMLForm::ReadAttribute(element, "SceneID", mSceneID);
    TagXMLForm::ReadAttribute(element, "SceneLength", mSceneLength);
    TagXMLForm::ReadAttribute(element, "Start", mStart);
}
