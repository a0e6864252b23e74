// Replaces a script's whole text by paragraphs, each given its element; reads a generated script's paragraphs.
#pragma once

#include "bench/ScriptTsv.h"
#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <cstdint>
#include <map>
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

// The generator writes UTF-8 and names each paragraph's element; a script holds Mac OS Roman and element types.
inline ScriptParagraphList GeneratedScriptParagraphs(const std::string& tsv)
{
    static const std::map<std::string, std::int32_t> types{
        {"Scene Heading", OBElement::kSceneHeading}, {"Action", OBElement::kAction},
        {"Character", OBElement::kCharacter},        {"Parenthetical", OBElement::kParenthetical},
        {"Dialogue", OBElement::kDialogue},          {"Transition", OBElement::kTransition}};
    ScriptParagraphList paragraphs;
    for (const ScriptTsvParagraph& paragraph : ReadScriptTsv(tsv.c_str()))
        paragraphs.emplace_back(types.at(paragraph.element), OBMacRoman::FromUTF8(paragraph.text).text);
    return paragraphs;
}
