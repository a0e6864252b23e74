// The user data of the script paragraphs inside a dual-dialogue block or an omitted scene, kept on the run of the
// script paragraph that holds the object, in the paragraphs' order: the object's text keeps no runs of its own.
#pragma once

#include "Core/Common/xml/OBXMLUserData.h"

#include <cstdint>
#include <vector>

class OBSPParagraphRun;
class OBSPText;

namespace OBHeldParagraphData {

// The run of the paragraph holding the offset, made when asked for and missing; null when there is none.
OBSPParagraphRun* HoldingRun(OBSPText& text, std::int32_t offset, bool create);
// What the paragraphs inside the object at the offset keep; empty when nothing.
std::vector<OBXMLUserDataList> Of(OBSPText& text, std::int32_t offset);
// Gives it to the object at the offset; nothing to give makes no run.
void Keep(OBSPText& text, std::int32_t offset, std::vector<OBXMLUserDataList> lists);
// Takes it from the object at the offset, which keeps nothing after.
std::vector<OBXMLUserDataList> Take(OBSPText& text, std::int32_t offset);

} // namespace OBHeldParagraphData
