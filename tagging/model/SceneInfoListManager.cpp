/*
 * Carries the list of scene records to and from the two stored forms. The list helpers do the
 * framing and are handed the SceneInfo method that treats a single record.
 */
#include "tagging/model/SceneInfoListManager.h"

#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagXMLForm.h"

void SceneInfoListManager::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteList(stream, mList, SceneInfo::kListName, &SceneInfo::Write);
}

void SceneInfoListManager::Read(BinaryStream& stream, TagFileType generation)
{
    // The assignment happens only after ReadList has returned, so an exception leaves the former
    // records in place.
    mList = TagBinaryForm::ReadList<SceneInfo>(stream, generation, SceneInfo::kListName, &SceneInfo::Read);
}

obXMLElement::Ref SceneInfoListManager::WriteXML(ListWriteProgress& progress) const
{
    return TagXMLForm::WriteList("SceneInfoList", mList, &SceneInfo::WriteXML, progress);
}

void SceneInfoListManager::ReadXML(const obXMLElement& parent)
{
    if (auto records = TagXMLForm::ReadList<SceneInfo>(parent, "SceneInfoList", &SceneInfo::ReadXML))
        mList = std::move(*records);
}
