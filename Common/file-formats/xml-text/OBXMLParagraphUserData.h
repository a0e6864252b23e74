// The UserParagraphData elements of a Paragraph, kept in the paragraph's run. The file's offsets do not count the
// paragraph's embedded objects; the kept copies do, so that they follow edits of the text.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/xml/OBXMLUserData.h"

#include <cstdint>
#include <span>
#include <vector>

class OBAbstractParagraphRun;
class OBTxeText;
class OBXML;

namespace OBXMLParagraphUserData {

// The run that starts the paragraph; null when it has none and none is to be made, or the text keeps no runs.
OBAbstractParagraphRun* FindRun(OBTxeText& text, const OBGenericRange<int>& paragraph, bool create);

// Where the paragraph's embedded objects stand, counted from its start, in text order.
std::vector<std::int32_t> EmbeddedOffsets(OBTxeText& text, const OBGenericRange<int>& paragraph);

// With the cursor on the Paragraph; leaves it there.
void Read(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& paragraph);
// Leaves the kept elements themselves as they were.
void Write(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& paragraph);

// What each paragraph of the text keeps, in text order; empty when no paragraph keeps anything.
std::vector<OBXMLUserDataList> KeptByParagraphs(OBTxeText& text);
// The lists handed to the text's paragraphs in order, as far as both go; the number of paragraphs.
std::size_t GiveToParagraphs(OBTxeText& text, std::span<const OBXMLUserDataList> lists);

} // namespace OBXMLParagraphUserData
