#include "Common/script-text/pagination/OBSPTextBreakRules.h"

#include "Common/script-text/pagination/OBBreakWindow.h"
#include "Common/elements/OBElement.h"

#include <array>
#include <cctype>

namespace {

constexpr std::uint8_t kNoBreakSpace = 0xCA;

bool IsBlank(std::uint8_t character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

// Decides where a page breaks: right before a window line, or at the start of its paragraph.
class Rules {
public:
    Rules(txeDocument* document, const txeTextBlock& block, OBBreakWindow& window)
        : mDocument(document), mBlock(block), mWindow(window)
    {
    }

    std::int32_t Find(int& lineIndex)
    {
        lineIndex = -1;
        mLineIndex = -1;
        std::int32_t position = SceneHeading();
        if (position < 0)
            position = Action();
        if (position < 0)
            position = Character();
        if (position < 0)
            position = Dialogue();
        if (position < 0)
            position = Transition();
        // A negative position, kNone or one the window gave, means no break, and so does one past
        // the block; lineIndex then keeps its -1.
        if (position < 0 || position >= mBlock.end)
            return -1;
        lineIndex = mLineIndex;
        return position;
    }

private:
    static constexpr std::int32_t kNone = -2;

    std::int32_t Type(int line) { return mWindow.TypeAt(line); }
    bool Is(int line, std::int32_t type) { return Type(line) == type; }
    bool IsSpeech(int line) { return Is(line, OBElement::kDialogue) || Is(line, OBElement::kParenthetical); }
    bool First(int line) const { return mWindow.IsFirstLine(line); }

    std::int32_t BeforeLine(int line)
    {
        // Set along with the position, so that Find reports the line of the rule that won, not of
        // one tried before it.
        mLineIndex = line;
        return mWindow.PositionAt(line);
    }
    std::int32_t BeforeParagraphOf(int line)
    {
        mLineIndex = -1;
        const std::int32_t position = mWindow.PositionAt(line);
        if (position < 0)
            return kNone;
        return mWindow.ParagraphStartAt(mDocument, position);
    }
    // A heading right above a paragraph goes to the next page with it.
    std::int32_t WithHeadingAbove(int line, bool wholeParagraph)
    {
        if (line > 0 && Is(line - 1, OBElement::kSceneHeading))
            return BeforeParagraphOf(line - 1);
        return wholeParagraph ? BeforeParagraphOf(line) : BeforeLine(line);
    }

    std::int32_t SceneHeading()
    {
        // A heading may not end a page, unless another heading's paragraph follows it.
        if (Is(4, OBElement::kSceneHeading) && !(First(5) && Is(5, OBElement::kSceneHeading)))
            return BeforeParagraphOf(4);
        return kNone;
    }

    std::int32_t Action()
    {
        const bool firstAction4 = Is(4, OBElement::kAction) && First(4);
        if (Is(5, OBElement::kAction) && !First(5) && First(6)) {
            if (firstAction4)
                return WithHeadingAbove(4, false);
            if (Is(3, OBElement::kAction) && First(3))
                return WithHeadingAbove(3, false);
            return BeforeLine(4);
        }
        // The opposite case: only the first line of the action would stay behind.
        if (firstAction4 && !First(5))
            return WithHeadingAbove(4, false);
        return kNone;
    }

    std::int32_t Character()
    {
        if (!Is(4, OBElement::kCharacter))
            return kNone;
        // A cue with no speech under it may stay at the bottom.
        if (First(5) && !IsSpeech(5))
            return kNone;
        return WithHeadingAbove(4, true);
    }

    std::int32_t Dialogue()
    {
        if (IsSpeech(5) && !IsSpeech(6)) {
            for (int cue = 4; cue >= 2; --cue) {
                if (Is(cue, OBElement::kCharacter))
                    return WithHeadingAbove(cue, true);
            }
            return BeforeLine(4);
        }
        if (Is(3, OBElement::kCharacter) && IsSpeech(4) && IsSpeech(5))
            return WithHeadingAbove(3, true);
        return kNone;
    }

    std::int32_t Transition()
    {
        if (!Is(5, OBElement::kTransition))
            return kNone;
        if (Is(4, OBElement::kAction)) {
            for (int line = 4; line >= 2; --line) {
                if (First(line))
                    return WithHeadingAbove(line, false);
            }
            return BeforeLine(3);
        }
        if (IsSpeech(4)) {
            for (int cue = 3; cue >= 1; --cue) {
                if (Is(cue, OBElement::kCharacter))
                    return WithHeadingAbove(cue, true);
            }
            return BeforeLine(3);
        }
        return BeforeLine(4);
    }

    txeDocument* mDocument;
    const txeTextBlock& mBlock;
    OBBreakWindow& mWindow;
    int mLineIndex = -1;
};

constexpr std::array<std::string_view, 7> kAbbreviations{"dr", "mr", "ms", "mrs", "st", "ave", "blvd"};

// Whether the letters before the offset spell the abbreviation, any case.
bool EndsWith(std::string_view characters, std::int32_t offset, std::string_view abbreviation)
{
    const auto length = static_cast<std::int32_t>(abbreviation.size());
    if (offset < length)
        return false;
    for (std::int32_t index = 0; index < length; ++index) {
        const auto character = static_cast<unsigned char>(characters[static_cast<std::size_t>(offset - length + index)]);
        if (std::tolower(character) != abbreviation[static_cast<std::size_t>(index)])
            return false;
    }
    return true;
}

} // namespace

std::int32_t OBSPTextFindBreak(txeDocument* document, const txeTextBlock& block, OBBreakWindow& window,
                               int& lineIndex)
{
    return Rules(document, block, window).Find(lineIndex);
}

bool OBSPTextIsPrintable(std::uint8_t character)
{
    // Letters beyond ASCII are printable too, so a split never falls inside a word that starts with one.
    if (character >= 0x80)
        return character != kNoBreakSpace;
    return std::isgraph(character) != 0;
}

bool OBSPTextIsSentenceEnd(std::string_view characters, std::int32_t offset)
{
    const auto size = static_cast<std::int32_t>(characters.size());
    if (offset < 0 || offset >= size)
        return false;
    auto at = [&](std::int32_t index) { return static_cast<std::uint8_t>(characters[static_cast<std::size_t>(index)]); };
    std::int32_t mark = offset;
    while (mark > 0 && !OBSPTextIsPrintable(at(mark)))
        --mark;
    const std::uint8_t character = at(mark);
    const bool isMark = character == '.' || character == '?' || character == '!' || character == ';';
    // A mark that ends the characters does not count, as nothing blank follows it.
    if (!isMark || mark + 1 >= size || !IsBlank(at(mark + 1)))
        return false;
    if (mark <= 1)
        return true;
    for (const std::string_view abbreviation : kAbbreviations) {
        if (!EndsWith(characters, mark, abbreviation))
            continue;
        // Only a whole word counts: "Mr. " ends no sentence, but "first. " does, as its "st"
        // follows a letter.
        const std::int32_t begins = mark - static_cast<std::int32_t>(abbreviation.size());
        return !(begins == 0 || IsBlank(at(begins - 1)));
    }
    return true;
}
