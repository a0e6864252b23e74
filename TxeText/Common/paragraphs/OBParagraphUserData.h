// The user data kept in a text's paragraph runs, taken from a stretch of paragraphs and given to one, in text order.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/xml/OBXMLUserData.h"

#include <span>
#include <vector>

class OBAbstractParagraphRun;
class OBTxeText;

namespace OBParagraphUserData {

// The run that starts the paragraph; null when it has none and none is to be made, or the text keeps no runs.
OBAbstractParagraphRun* FindRun(OBTxeText& text, const OBGenericRange<int>& paragraph, bool create);

// What each paragraph starting from first to last, both included, keeps; empty when none keeps anything.
std::vector<OBXMLUserDataList> KeptByParagraphs(OBTxeText& text, std::int32_t first, std::int32_t last);
// Gives those paragraphs the lists in order, as far as both go, each a list of its own: a paragraph with a run and
// an empty list keeps nothing. The number of paragraphs.
std::size_t GiveToParagraphs(OBTxeText& text, std::int32_t first, std::int32_t last,
                             std::span<const OBXMLUserDataList> lists);

} // namespace OBParagraphUserData
