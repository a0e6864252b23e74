/*
 * Walks a page's text column by column, paragraph by paragraph and word by word, moving a pen and
 * counting a text offset as it goes. When the offset reaches the start of a link, StartLink places
 * the pooled button with the link's index and makes that link active. DrawWord then either shows
 * the button, draws the word in the link's style or draws it plain. The window must have its
 * margins, pen and parked buttons ready before Draw, because all of these are used as they stand.
 */
#include "advice/ui/PageLayout.h"

#include "advice/model/LinkType.h"
#include "advice/ui/App.h"
#include "advice/ui/DisplayWindow.h"
#include "advice/ui/LinkButton.h"
#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/Graphics.h"
#include "platform/rbframework/RBString.h"

#include <algorithm>

namespace advice {

namespace {

constexpr char kTab = '\t';

bool IsStyle(std::int32_t type)
{
    return type >= kFirstTextStyle && type <= kLastTextStyle;
}

bool EndsSentence(const std::string& word)
{
    return !word.empty() && (word.back() == '.' || word.back() == '?' || word.back() == '!');
}

// The field numbered from 1, or empty past the last, as the runtime's field function answers.
std::string Field(const std::vector<std::string>& fields, int number)
{
    return number >= 1 && number <= static_cast<int>(fields.size()) ? fields[number - 1] : std::string();
}

} // namespace

PageLayout::PageLayout(DisplayWindow& window, const Page& page, std::string pageID)
    : mWindow(window), mPage(page), mPageID(std::move(pageID)), mG(window.G()), mDevice(App::Current().Device())
{
    // A link's index in this list is also the index of its button in the window's pool.
    mPage.GetLinks(mLinks);
}

void PageLayout::Draw()
{
    const std::int32_t columns = std::min(mPage.GetColumns(), DisplayWindow::kMostColumns);
    for (std::int32_t column = 1; column <= columns; ++column)
        LayOutColumn(column);
}

void PageLayout::LayOutColumn(std::int32_t column)
{
    // Offsets start again at 0 in each column, which is why StartLink compares the column as well.
    mBaseline = mWindow.TopMargin();
    mOffset = 0;
    mActiveLink = -1;
    for (const std::string& paragraph : RBString::Split(mPage.GetText(column), "\n"))
        LayOutParagraph(column, RBString::Split(paragraph, " "));
}

void PageLayout::LayOutParagraph(std::int32_t column, const std::vector<std::string>& fields)
{
    std::int32_t& left = mWindow.LeftMargin(column);
    // The reference reaches into the window's own margins. A tab moves the margin so that wrapped
    // rows are indented too, and it has to be put back for the next paragraph.
    const std::int32_t savedLeft = left;
    mPenX = left;
    mBaseline += TextHeight();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].empty())
            LayOutWord(column, {fields[i], static_cast<int>(i) + 1}, fields);
    left = savedLeft;
    // Each word adds its length plus one, and each paragraph one more: after "ab cd" from offset 0
    // the next paragraph starts at 3 + 3 + 1 = 7. Link offsets are matched against this count.
    ++mOffset;
    mBaseline += ParagraphGap();
}

void PageLayout::LayOutWord(std::int32_t column, Word word, const std::vector<std::string>& fields)
{
    std::int32_t& left = mWindow.LeftMargin(column);
    if (word.text.front() == kTab) {
        left += kTabIndent;
        mPenX = left;
        word.text.erase(0, 1);
        ++mOffset;
    }
    // Wrapping comes before StartLink, which takes the button's place from the pen.
    if (mPenX + Width(word.text + " ") > mWindow.RightMargin(column)) {
        mPenX = left;
        mBaseline += static_cast<int>(1.5 * TextHeight());
    }
    StartLink(column, word);
    DrawWord(word.text, fields);
    mPenX += Width(word.text + " ");
    mOffset += static_cast<std::int32_t>(word.text.size()) + 1;
    // A sentence end gets a second space on the canvas only; mOffset does not count it.
    if (EndsSentence(word.text))
        mPenX += Width(" ");
}

void PageLayout::StartLink(std::int32_t column, const Word& word)
{
    const auto starts = [&](const Page::LinkRef& link) {
        // The match is exact, so a link whose offset falls inside a word is not found.
        return RBString::Val(link->GetOffset()) == mOffset && link->GetColumn() == column;
    };
    const auto found = std::find_if(mLinks.begin(), mLinks.end(), starts);
    const auto index = found - mLinks.begin();
    // A link beyond the pool has no button to stand on.
    if (found == mLinks.end() || index >= DisplayWindow::kLinkButtons)
        return;
    const Link& link = **found;
    if (IsStyle(link.GetType()))
        mStyledWord = 1;
    LinkButton& button = *mWindow.LinkButtonArray()[index];
    const Canvas& canvas = mWindow.Stext();
    // The pen counts from the canvas's corner and the button from the window's, so the canvas's
    // position is added. The button is placed by its top, hence the lift from the baseline.
    button.SetLeft(mPenX + canvas.Left());
    button.SetTop(mBaseline + canvas.Top() - App::Current().fontheightoffset);
    button.SetPage(link.GetLinkToPage());
    button.SetLinkType(link.GetType());
    button.SetFilename(link.GetFilename());
    mActiveLink = static_cast<int>(index);
    mStretchText = word.text;
    mStretchWord = word.field;
    mStretchWordCount = 1;
}

void PageLayout::DrawWord(const std::string& word, const std::vector<std::string>& fields)
{
    if (mActiveLink != -1)
        DrawStretchWord(word, fields);
    else
        DrawPlainWord(word);
}

void PageLayout::DrawStretchWord(const std::string& word, const std::vector<std::string>& fields)
{
    const Link& link = *mLinks[mActiveLink];
    LinkButton& button = *mWindow.LinkButtonArray()[mActiveLink];
    button.SetEnabled(true);
    const double length = RBString::Val(link.GetLength());
    // Adds whole words until the link's length is covered: for length 11, "read" (4) becomes "read
    // the" (8) and then "read the note" (13), three words. Past the last field only the space is
    // added, so the loop still ends. On later words of a styled stretch the text is already long
    // enough.
    while (static_cast<double>(mStretchText.size()) < length) {
        ++mStretchWord;
        ++mStretchWordCount;
        mStretchText += " " + Field(fields, mStretchWord);
    }
    if (button.GetText() != mStretchText)
        button.SetText(mStretchText);
    if (!IsStyle(button.GetLinkType())) {
        button.Show();
        if (mWindow.NumberCB().Value())
            DrawOffsetOverlay();
        // The button carries the whole stretch, so its first word is not drawn. The later words go
        // through DrawPlainWord, which keeps the pen moving to where the text after the link
        // belongs.
        mActiveLink = -1;
        return;
    }
    mWindow.SetLinkStyle(button.GetLinkType());
    mDevice.DrawString(mG, word, mPenX, mBaseline);
    mG.SetItalic(false);
    // In a stretch of three words mStyledWord runs 1, 2, 3, and the third word ends the style.
    if (mStyledWord == mStretchWordCount)
        mActiveLink = -1;
    ++mStyledWord;
}

void PageLayout::DrawPlainWord(const std::string& word)
{
    // Clears what a styled stretch left on the pen; DrawStretchWord itself resets only the italic.
    mG.SetBold(false);
    mG.SetItalic(false);
    mG.SetUnderline(false);
    mDevice.DrawString(mG, word, mPenX, mBaseline);
    if (mWindow.NumberCB().Value())
        DrawOffsetOverlay();
}

void PageLayout::DrawOffsetOverlay()
{
    // LayOutWord advances mOffset after drawing, so the number shown is the offset where the word
    // starts, the value a link to it must carry.
    mDevice.DrawString(mG, RBString::Str(mOffset), mPenX, mBaseline + static_cast<int>(0.75 * TextHeight()));
}

int PageLayout::Width(const std::string& text) const
{
    return mDevice.StringWidth(mG, text);
}

int PageLayout::TextHeight() const
{
    return mDevice.TextHeight(mG);
}

// The next paragraph adds a full text height of its own: at a height of 12, baselines lie 12 + 12
// = 24 apart as a rule, and 4 + 12 = 16 on the closer page.
int PageLayout::ParagraphGap() const
{
    // This one page of the screen advice sets its paragraphs closer together.
    if (App::Current().mode == 1 && mPageID == "191")
        return static_cast<int>(0.35 * TextHeight());
    return TextHeight();
}

} // namespace advice
