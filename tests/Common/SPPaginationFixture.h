// Tests of a script's page breaks: pages of ten lines twenty characters wide, one element per paragraph, every
// element without indents or spacing, so that what decides a break is the rules alone.
#pragma once

#include "tests/Common/OBScriptFixture.h"
#include "tests/TxeText/Common/PagedTextFixture.h"

#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class SPPaginationFixture : public PagedTextFixture {
public:
    // A paragraph: its element type and its text.
    using Paragraph = std::pair<std::int32_t, std::string>;

    // A run of words four to a line, the last line as long as asked; "." after the word at each given index.
    static std::string Words(std::int32_t lines, const std::vector<std::int32_t>& sentenceEnds = {})
    {
        std::string text;
        const std::int32_t count = lines * 4 - 1;
        for (std::int32_t word = 0; word < count; ++word) {
            const bool end = std::find(sentenceEnds.begin(), sentenceEnds.end(), word) != sentenceEnds.end();
            text += end ? "abc. " : "abcd ";
        }
        text += "abcd";
        return text;
    }

protected:
    static constexpr std::int32_t kLineHeight = 12;
    static constexpr std::int32_t kLinesPerPage = 10;
    static constexpr std::int32_t kMargin = 36;
    static constexpr std::int32_t kPageWidth = 120;

    void SetUp() override
    {
        PagedTextFixture::SetUp();
        mScript = std::make_unique<OBScript>();
        SetPlainElements(*mScript,
                         {"Scene Heading", "Action", "Character", "Parenthetical", "Dialogue", "Transition", "General"});
        OBSPText& text = Text();
        text.HeaderMgr().SetHeaderVisible(false);
        text.HeaderMgr().SetFooterVisible(false);
        text.PageData().mTopMargin = kMargin;
        text.PageData().mBottomMargin = kMargin;
        text.PageData().mHeaderMargin = 0;
        text.PageData().mFooterMargin = 0;
        text.SetFrame({0, 0, kPageWidth, 2 * kMargin + kLinesPerPage * kLineHeight});
        text.LayOutAgain();
    }
    void TearDown() override
    {
        mScript.reset();
        PagedTextFixture::TearDown();
    }

    OBSPText& Text() { return *mScript->GetText(); }
    OBElement& Element(std::int32_t type) { return *mScript->GetElements().FindByType(type); }

    // Replaces the text by the paragraphs, inserted at once or, given a piece length, piece by piece at the end;
    // the starts of the paragraphs.
    std::vector<std::int32_t> SetParagraphs(const std::vector<Paragraph>& paragraphs, std::size_t pieceLength = 0)
    {
        std::string all;
        std::vector<std::int32_t> starts;
        for (const Paragraph& paragraph : paragraphs) {
            starts.push_back(static_cast<std::int32_t>(all.size()));
            all += paragraph.second + "\r";
        }
        all.pop_back();
        OBSPText& text = Text();
        if (pieceLength == 0)
            pieceLength = all.size();
        for (std::size_t at = 0; at < all.size(); at += pieceLength)
            Insert(text.EngineDocument(), all.substr(at, pieceLength));
        for (std::size_t index = 0; index < paragraphs.size(); ++index) {
            const std::int32_t end =
                index + 1 < paragraphs.size() ? starts[index + 1] : static_cast<std::int32_t>(all.size());
            text.SetStyleSheetID(Element(paragraphs[index].first).GetParagraphSpec().GetStyleSheetID(),
                                 OBRangeSpec(starts[index], end));
        }
        text.PageCount(true);
        return starts;
    }

    std::int32_t PageAt(std::int32_t offset) { return Text().PageIndexAt(offset, true); }

    std::unique_ptr<OBScript> mScript;
};
