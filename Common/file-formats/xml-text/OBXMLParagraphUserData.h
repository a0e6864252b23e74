// The UserParagraphData elements of a Paragraph, kept in the paragraph's run. The file's offsets do not count the
// paragraph's embedded objects; the kept copies do, so that they follow edits of the text.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/xml/OBXMLUserData.h"

#include <cstdint>
#include <vector>

class OBTxeText;
class OBXML;

namespace OBXMLParagraphUserData {

// Where the paragraph's embedded objects stand, counted from its start, in text order.
std::vector<std::int32_t> EmbeddedOffsets(OBTxeText& text, const OBGenericRange<int>& paragraph);

// With the cursor on the Paragraph; leaves it there.
void Read(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& paragraph);
// Leaves the kept elements themselves as they were.
void Write(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& paragraph);

} // namespace OBXMLParagraphUserData
