/*
 * Saves a script's locked pages as XML and rebuilds them from it. Writing walks the runs held by
 * the script's locked page manager. Reading gathers the accepted pages in the reader's own list,
 * which then replaces the manager's runs in one step. The caller supplies the text length that
 * bounds the positions, so it must belong to the text the pages lie in.
 */
#include "Common/file-formats/xml-script/OBXMLLockedPagesNode.h"

#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

namespace {

// Levels below -1 become 0; a text that is no number gives -1.
std::int32_t ParseLevel(const std::string& text)
{
    if (text.empty())
        return 0;
    // "3" gives 3, "-1" stays -1 and "-7" gives 0.
    const std::int32_t value = OBXMLValues::ParseInt(text);
    return value >= -1 ? value : 0;
}

} // namespace

void OBXMLLockedPageCollectionNodeReader::ReadOne()
{
    const OBXML& xml = GetXML();
    const std::string positionText = xml.GetAttribute("Position");
    const std::int32_t position = positionText.empty() ? -1 : OBXMLValues::ParseInt(positionText);
    // A missing position has become -1 and fails here. The end of the text is still a valid start:
    // with a length of 100, position 100 is kept and 101 is dropped.
    if (position < 0 || position > mTextLength)
        return;
    const std::int32_t levelIndex = ParseLevel(xml.GetAttribute("LevelIndex"));
    const std::int32_t lockLevel = ParseLevel(xml.GetAttribute("LockLevel"));
    OBPageRun page(position, levelIndex, lockLevel, xml.GetAttribute("PageNumber"));
    const std::string revision = xml.GetAttribute("RevisionIDAtPageCreation");
    page.SetRevisionIDAtPageCreation(revision.empty() ? -1 : ParseLevel(revision));
    mPages.push_back(page);
}

void WriteLockedPages(OBXML& xml, const OBSPText& text)
{
    const OBXMLNewNode node(xml, "LockedPages");
    for (const OBPageRun& page : text.Data().Data().mLockedPageMgr.GetRuns()) {
        const OBXMLNewNode pageNode(xml, "LockedPage");
        xml.SetAttribute("Position", page.GetPosition());
        xml.SetAttribute("LockLevel", page.GetLockLevel());
        xml.SetAttribute("LevelIndex", page.GetLevelIndex());
        xml.SetAttribute("PageNumber", page.GetPageNumber());
        // A negative ID is left out, and the reader turns the missing attribute back into -1.
        if (page.GetRevisionIDAtPageCreation() >= 0)
            xml.SetAttribute("RevisionIDAtPageCreation", page.GetRevisionIDAtPageCreation());
    }
}

void ReadLockedPages(OBXML& xml, OBSPText& text, std::int32_t textLength)
{
    const OBXMLReadNode node(xml, "LockedPages");
    if (!node.IsEntered())
        return;
    OBXMLLockedPageCollectionNodeReader reader(xml, textLength);
    reader.ReadAll("LockedPage");
    text.Data().Data().mLockedPageMgr.SetRuns(std::move(reader.GetPages()));
}
