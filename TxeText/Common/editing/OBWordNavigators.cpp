/*
 * Computes word targets as text offsets and then moves the caret or extends the selection to them.
 * Each extender shares its target computation with the matching navigator and differs in the final
 * call.
 */
#include "TxeText/Common/editing/OBWordNavigators.h"

std::int32_t OBNextWordNavigator::NextWordOffset(std::int32_t offset)
{
    if (!IsDocumentEnd(offset) && IsParagraphEnd(offset))
        return offset + 1;
    std::int32_t next = WordEnd(offset);
    // An unchanged offset means no word continues from here, so a punctuation run is passed
    // instead. In "one, two", offset 3 passes the comma to 4 and then the space to 5.
    if (next == offset) {
        while (!IsDocumentEnd(next) && IsPunctuationAt(next))
            ++next;
    }
    while (!IsDocumentEnd(next) && !IsParagraphEnd(next) && IsSpaceAt(next))
        ++next;
    return next;
}

bool OBNextWordStartNavigator::Navigate()
{
    MoveCaretTo(NextWordOffset(SelectionStart()));
    return true;
}

bool OBNextWordStartSelectionExtender::Navigate()
{
    ExtendTo(NextWordOffset(MovingEnd()));
    return true;
}

std::int32_t OBNextWordEndNavigator::NextWordOffset(std::int32_t offset)
{
    // The base version is named explicitly to avoid calling this override again. Its result may
    // rest at a paragraph's end, where no word follows, so the mark is stepped over too.
    const std::int32_t start = OBNextWordNavigator::NextWordOffset(offset);
    return !IsDocumentEnd(start) && IsParagraphEnd(start) ? start + 1 : start;
}

std::int32_t OBNextWordEndNavigator::Target()
{
    std::int32_t moving = MovingEnd();
    // Already at a word's end, or in no word: without this step the caret would stay put.
    if (moving == WordEnd(moving))
        moving = NextWordOffset(moving);
    return WordEnd(moving);
}

bool OBNextWordEndNavigator::Navigate()
{
    MoveCaretTo(Target());
    return true;
}

bool OBNextWordEndSelectionExtender::Navigate()
{
    ExtendTo(Target());
    return true;
}

std::int32_t OBPreviousWordNavigator::Target()
{
    std::int32_t moving = MovingEnd();
    if (IsParagraphStart(moving) && !IsDocumentStart(moving))
        return moving - 1;
    while (FollowsSpace(moving) && !IsParagraphStart(moving))
        --moving;
    if (FollowsPunctuation(moving)) {
        while (FollowsPunctuation(moving))
            --moving;
        return moving;
    }
    return IsParagraphStart(moving) ? moving : WordStart(moving);
}

bool OBPreviousWordNavigator::Navigate()
{
    MoveCaretTo(Target());
    return true;
}

bool OBPreviousWordSelectionExtender::Navigate()
{
    ExtendTo(Target());
    return true;
}
