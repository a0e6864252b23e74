// Replaces a script's whole text by paragraphs, each given its element.
#pragma once

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using ScriptParagraphList = std::vector<std::pair<std::int32_t, std::string>>;

inline void SetScriptParagraphs(OBScript& script, const ScriptParagraphList& paragraphs)
{
    OBSPText& text = *script.GetText();
    std::string all;
    for (const auto& paragraph : paragraphs)
        all += paragraph.second + "\r";
    all.pop_back();
    text.InsertText(all, OBRangeSpec(0, text.TextLength()), false, false);
    std::int32_t start = 0;
    for (const auto& [type, paragraph] : paragraphs) {
        const auto end = start + static_cast<std::int32_t>(paragraph.size());
        text.SetElement(*script.GetElements().FindByType(type), OBRangeSpec(start, end), false);
        start = end + 1;
    }
}
