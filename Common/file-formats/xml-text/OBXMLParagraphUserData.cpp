#include "Common/file-formats/xml-text/OBXMLParagraphUserData.h"

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLUserData.h"
#include "TxeText/Common/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/OBAbstractParagraphRun.h"
#include "TxeText/Common/OBStyleRunIterator.h"
#include "TxeText/Common/OBTxeText.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kUserParagraphData = "UserParagraphData";

// Each paragraph's range without its mark, in text order, as the writers walk them.
template <class Visit> void ForEachParagraph(OBTxeText& text, Visit visit)
{
    for (std::int32_t offset = 0; offset <= text.TextLength();) {
        const OBGenericRange<int> paragraph =
            text.RangeOf(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
        visit(paragraph);
        offset = paragraph.mEnd + 1;
    }
}

} // namespace

namespace OBXMLParagraphUserData {

OBAbstractParagraphRun* FindRun(OBTxeText& text, const OBGenericRange<int>& paragraph, bool create)
{
    OBAbstractParagraphDataMgr& runs = text.ParagraphDataMgr();
    OBAbstractParagraphRun* run = runs.FindRunAt(paragraph.mStart);
    if (run != nullptr && run->GetRange().mStart == paragraph.mStart)
        return run;
    if (!create)
        return nullptr;
    run = runs.InsertRunAt(paragraph.mStart);
    if (run != nullptr)
        run->SetRange(paragraph);
    return run;
}

std::vector<std::int32_t> EmbeddedOffsets(OBTxeText& text, const OBGenericRange<int>& paragraph)
{
    std::vector<std::int32_t> offsets;
    if (paragraph.IsEmpty())
        return offsets;
    OBStyleRunIterator iterator(text, OBRangeSpec(paragraph));
    for (OBStyleRunRef run = iterator.Next(); run.IsValid(); run = iterator.Next())
        if (run.EmbedRef() != 0)
            for (std::int32_t offset = run.Start(); offset < run.Start() + run.Length(); ++offset)
                offsets.push_back(offset - paragraph.mStart);
    return offsets;
}

void Read(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& paragraph)
{
    const OBXMLNode start = xml.GetCurrentNode();
    if (!xml.MoveToChild(kUserParagraphData))
        return;
    OBAbstractParagraphRun* run = FindRun(text, paragraph, true);
    if (run == nullptr) {
        xml.SetCurrentNode(start);
        return;
    }
    OBXMLUserDataList& kept = *run->GetUserData();
    do
        OBXMLUserData::Keep(kept.emplace_back(), xml);
    while (xml.MoveToNextSibling(kUserParagraphData));
    xml.SetCurrentNode(start);
    for (const std::int32_t offset : EmbeddedOffsets(text, paragraph))
        run->TextChanged(1, paragraph.mStart + offset);
}

void Write(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& paragraph)
{
    const OBAbstractParagraphRun* run = FindRun(text, paragraph, false);
    if (run == nullptr || run->GetUserData()->empty())
        return;
    const std::vector<std::int32_t> objects = EmbeddedOffsets(text, paragraph);
    // An offset on an object stays where the object stood.
    const OBXMLUserData::OffsetMap withoutObjects = [&objects](int offset) -> std::optional<int> {
        return offset - static_cast<int>(std::lower_bound(objects.begin(), objects.end(), offset) - objects.begin());
    };
    const OBXMLUserDataNodeWriter writer(xml);
    for (const std::shared_ptr<OBXML>& kept : *run->GetUserData()) {
        std::shared_ptr<OBXML> copy = kept->CopyToNewDocument();
        copy->MoveToChild("root");
        OBXMLUserData::MapOffsets(*copy, withoutObjects);
        writer(copy);
    }
}

std::vector<OBXMLUserDataList> KeptByParagraphs(OBTxeText& text)
{
    std::vector<OBXMLUserDataList> lists;
    bool any = false;
    ForEachParagraph(text, [&](const OBGenericRange<int>& paragraph) {
        const OBAbstractParagraphRun* run = FindRun(text, paragraph, false);
        lists.push_back(run != nullptr ? *run->GetUserData() : OBXMLUserDataList());
        any = any || !lists.back().empty();
    });
    if (!any)
        lists.clear();
    return lists;
}

std::size_t GiveToParagraphs(OBTxeText& text, std::span<const OBXMLUserDataList> lists)
{
    std::size_t count = 0;
    ForEachParagraph(text, [&](const OBGenericRange<int>& paragraph) {
        if (count < lists.size() && !lists[count].empty()) {
            if (OBAbstractParagraphRun* run = FindRun(text, paragraph, true))
                *run->GetUserData() = lists[count];
        }
        ++count;
    });
    return count;
}

} // namespace OBXMLParagraphUserData
