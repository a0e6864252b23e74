// One drawing of a page's columns on the display window's canvas: words laid out with word wrap, link
// stretches turned into the link buttons laid over them, styled stretches drawn in their style.
#pragma once

#include "advice/model/Page.h"

#include <cstdint>
#include <string>
#include <vector>

class Graphics;

namespace advice {

class DisplayWindow;
class TextDevice;

class PageLayout {
public:
    static constexpr std::int32_t kTabIndent = 25;

    PageLayout(DisplayWindow& window, const Page& page, std::string pageID);

    // Columns past the three the window has margins for are not drawn.
    void Draw();

private:
    struct Word {
        std::string text;
        // Counted from 1 among the paragraph's fields, empty ones too.
        int field;
    };

    void LayOutColumn(std::int32_t column);
    void LayOutParagraph(std::int32_t column, const std::vector<std::string>& fields);
    void LayOutWord(std::int32_t column, Word word, const std::vector<std::string>& fields);
    void StartLink(std::int32_t column, const Word& word);
    void DrawWord(const std::string& word, const std::vector<std::string>& fields);
    void DrawStretchWord(const std::string& word, const std::vector<std::string>& fields);
    void DrawPlainWord(const std::string& word);
    void DrawOffsetOverlay();
    int Width(const std::string& text) const;
    int TextHeight() const;
    int ParagraphGap() const;

    DisplayWindow& mWindow;
    const Page& mPage;
    std::string mPageID;
    Graphics& mG;
    const TextDevice& mDevice;
    std::vector<Page::LinkRef> mLinks;
    int mPenX = 0;
    int mBaseline = 0;
    std::int32_t mOffset = 0;
    int mActiveLink = -1;
    std::string mStretchText;
    int mStretchWord = 0;
    int mStretchWordCount = 0;
    int mStyledWord = 0;
};

} // namespace advice
