/*
 * Gives the last paragraph of the text the tab stops listed under the cursor: it collects them,
 * clears the paragraph's present ones, then sets the new ones in turn.
 */
#include "Common/file-formats/xml-text/OBXMLTabStopsNodeReader.h"

#include "Common/file-formats/xml-text/OBXMLTabStopsNode.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBValueTriple.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBXMLTabStopsNodeReader::Apply()
{
    OBXMLTabStopCollectionNodeReader collection(GetXML());
    collection.ReadAll("Tabstop");
    // Paragraphs are appended at the end of the text, so the one being read is the last.
    const std::int32_t end = mText.TextLength();
    // Must come before the loop below, or it would remove the new tab stops as well.
    ClearTabStops(mText, end);
    const OBRangeSpec paragraph(end);
    for (const OBTabStop& tabStop : collection.GetTabStops())
        mText.SetTab(OBValueTriple(tabStop.mPosition, tabStop.mKind, tabStop.mReserved), paragraph);
}

void OBXMLTabStopsNodeReader::ClearTabStops(OBTxeText& text, std::int32_t offset)
{
    // A tab stop is removed by setting kind kNone at its position.
    for (const OBValueTriple& tab : text.TabsAt(OBRangeSpec(offset)))
        text.SetTab(OBValueTriple(tab.GetFirst(), OBTabStop::kNone, 0), OBRangeSpec(offset));
}
