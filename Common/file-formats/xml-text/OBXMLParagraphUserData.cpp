/*
 * Moves a paragraph's UserParagraphData elements between the XML cursor and the list kept in the
 * paragraph's run, converting their offsets on the way. Reading stores the elements and then
 * reports each embedded object to the run as one inserted character; writing subtracts the objects
 * again, on copies. Both directions find the objects by scanning the text, so the paragraph's text
 * and objects must be in place before its user data is read.
 */
#include "Common/file-formats/xml-text/OBXMLParagraphUserData.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLUserData.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"
#include "TxeText/Common/paragraphs/OBParagraphUserData.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kUserParagraphData = "UserParagraphData";

} // namespace

namespace OBXMLParagraphUserData {

// Each character of an embedded run gives one offset: a run of length 2 that starts 3 into the
// paragraph gives 3 and 4. Write's binary search relies on the ascending order.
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
    OBAbstractParagraphRun* run = OBParagraphUserData::FindRun(text, paragraph, true);
    if (run == nullptr) {
        xml.SetCurrentNode(start);
        return;
    }
    OBXMLUserDataList& kept = *run->GetUserData();
    do
        OBXMLUserData::Keep(kept.emplace_back(), xml);
    while (xml.MoveToNextSibling(kUserParagraphData));
    xml.SetCurrentNode(start);
    // The order matters, as each offset already counts the objects before it. With objects at 2
    // and 5, a file offset of 5 becomes 6, then 7.
    for (const std::int32_t offset : EmbeddedOffsets(text, paragraph))
        run->TextChanged(1, paragraph.mStart + offset);
}

void Write(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& paragraph)
{
    const OBAbstractParagraphRun* run = OBParagraphUserData::FindRun(text, paragraph, false);
    if (run == nullptr || run->GetUserData()->empty())
        return;
    const std::vector<std::int32_t> objects = EmbeddedOffsets(text, paragraph);
    // An offset on an object stays where the object stood; a span loses the objects inside it.
    const OBXMLUserData::OffsetMap withoutObjects = [&objects](int offset, OBXMLUserData::Place) {
        // Subtracts the objects strictly before the offset: with objects at 2 and 5, 7 becomes 5
        // and 5 becomes 4.
        return std::optional<int>(
            offset - static_cast<int>(std::lower_bound(objects.begin(), objects.end(), offset) - objects.begin()));
    };
    const OBXMLUserDataNodeWriter writer(xml);
    for (const std::shared_ptr<OBXML>& kept : *run->GetUserData()) {
        std::shared_ptr<OBXML> copy = kept->CopyToNewDocument();
        copy->MoveToChild("root");
        OBXMLUserData::MapOffsets(*copy, withoutObjects);
        writer(copy);
    }
}

} // namespace OBXMLParagraphUserData
