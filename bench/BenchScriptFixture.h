// A script set up as its tests set one up, with a new script's elements, holding a generated script read from its
// tab-separated form (an element name, a tab, the paragraph's text, a line each).
#pragma once

#include "bench/ScriptTsv.h"
#include "tests/Common/OBScriptFixture.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

inline const std::map<std::string, std::int32_t> kBenchElementTypes = {
    {"Scene Heading", OBElement::kSceneHeading}, {"Action", OBElement::kAction},
    {"Character", OBElement::kCharacter},        {"Parenthetical", OBElement::kParenthetical},
    {"Dialogue", OBElement::kDialogue},          {"Transition", OBElement::kTransition},
};

class BenchScript : public OBScriptFixture {
public:
    explicit BenchScript(const char* path)
    {
        SetUp();
        mScript->CompleteElements();
        Load(ReadScriptTsv(path));
    }
    ~BenchScript() override { TearDown(); }
    BenchScript(const BenchScript&) = delete;
    BenchScript& operator=(const BenchScript&) = delete;

    OBScript& Script() { return *mScript; }

private:
    void TestBody() override {}
    void Load(const std::vector<ScriptTsvParagraph>& paragraphs)
    {
        std::string all;
        std::vector<std::int32_t> starts;
        for (const ScriptTsvParagraph& paragraph : paragraphs) {
            starts.push_back(static_cast<std::int32_t>(all.size()));
            all += paragraph.text + "\r";
        }
        starts.push_back(static_cast<std::int32_t>(all.size()));
        Insert(mScript->GetText()->EngineDocument(), all);
        // Each element applied while drawing would lay the script out again: once at the end is enough.
        mScript->GetText()->SuppressDrawing();
        for (std::size_t index = 0; index < paragraphs.size(); ++index) {
            const auto type = kBenchElementTypes.find(paragraphs[index].element);
            if (type == kBenchElementTypes.end())
                throw std::runtime_error("not an element: " + paragraphs[index].element);
            const OBElement& element = *mScript->GetElements().FindByType(type->second);
            mScript->GetText()->SetStyleSheetID(element.GetParagraphSpec().GetStyleSheetID(),
                                                OBRangeSpec(starts[index], starts[index + 1]));
        }
        mScript->GetText()->ResumeDrawing(false);
        mScript->GetText()->PageCount(true);
    }
};
