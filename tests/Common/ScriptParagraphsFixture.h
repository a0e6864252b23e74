// Tests of a script's paragraphs as elements: a script with an undo manager whose elements are a new script's and a
// user-defined "End of Act", and a text filled from a list of element types and characters.
#pragma once

#include "tests/Common/OBScriptFixture.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ScriptParagraphsFixture : public OBScriptFixture {
protected:
    // Type 0 is a paragraph of no element.
    using Paragraphs = std::vector<std::pair<std::int32_t, std::string>>;
    static constexpr std::int32_t kEndOfAct = OBElement::kUserDefined;

    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mScript = std::make_unique<OBScript>(&mUndo);
        mScript->CompleteElements();
        OBElement endOfAct;
        endOfAct.SetName("eND OF aCT");
        std::vector<OBElement>& elements = mScript->GetElements().GetElements();
        elements.push_back(endOfAct);
        mScript->PrepareElement(&elements.back());
    }

    void TearDown() override
    {
        // Undo entries hold engine memory: they go before the engine stops.
        mScript.reset();
        mUndo.Clear();
        OBScriptFixture::TearDown();
    }

    OBSPText& Text() { return *mScript->GetText(); }
    OBElement& Element(std::int32_t type) { return *mScript->GetElements().FindByType(type); }

    // The paragraphs joined by marks, with a final mark when asked; answers each paragraph's start.
    std::vector<std::int32_t> Fill(const Paragraphs& paragraphs, bool finalMark = false)
    {
        std::string all;
        std::vector<std::int32_t> starts;
        for (const auto& paragraph : paragraphs) {
            starts.push_back(static_cast<std::int32_t>(all.size()));
            all += paragraph.second + "\r";
        }
        if (!finalMark)
            all.pop_back();
        Insert(Text().EngineDocument(), all);
        for (std::size_t index = 0; index < paragraphs.size(); ++index) {
            const std::int32_t type = paragraphs[index].first;
            if (type != 0)
                SetType(starts[index], type);
        }
        return starts;
    }
    void SetType(std::int32_t offset, std::int32_t type)
    {
        mScript->SetElementOfRange(Element(type), OBRangeSpec(offset), true);
    }
    std::string All() { return Text().GetText(OBDocumentRangeSpec(), false, false); }
    // Each paragraph's element type and characters, as Fill takes them.
    Paragraphs Contents()
    {
        const std::string all = All();
        Paragraphs paragraphs;
        for (std::size_t start = 0;;) {
            const std::size_t mark = all.find('\r', start);
            const std::size_t end = mark == std::string::npos ? all.size() : mark;
            paragraphs.emplace_back(
                mScript->GetElementTypeOfParagraph(OBTextPosition(static_cast<std::int32_t>(start))),
                all.substr(start, end - start));
            if (mark == std::string::npos)
                return paragraphs;
            start = mark + 1;
        }
    }

    OBUndoMgr mUndo;
};
