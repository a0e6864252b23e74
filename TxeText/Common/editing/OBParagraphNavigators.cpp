/*
 * Moves the caret or the selection's moving end by paragraphs. A position already at a paragraph's
 * edge first steps across the mark, so repeated presses keep advancing, and the document-end
 * checks keep that step inside the text.
 */
#include "TxeText/Common/editing/OBParagraphNavigators.h"

bool OBPreviousParagraphNavigator::Navigate()
{
    const std::int32_t start = SelectionStart();
    if (IsDocumentStart(start))
        return false;
    // With paragraphs starting at 0 and 4, a caret at 6 goes to 4, and one at 4 looks from 3 and
    // goes to 0.
    MoveCaretTo(ParagraphTextStart(IsParagraphStart(start) ? start - 1 : start));
    return true;
}

bool OBNextParagraphNavigator::Navigate()
{
    const std::int32_t end = ParagraphTextEnd(SelectionStart());
    MoveCaretTo(IsDocumentEnd(end) ? end : ParagraphTextStart(end + 1));
    return true;
}

bool OBNextParagraphEndNavigator::Navigate()
{
    const std::int32_t start = SelectionStart();
    if (IsDocumentEnd(start))
        return false;
    MoveCaretTo(ParagraphTextEnd(IsParagraphEnd(start) ? start + 1 : start));
    return true;
}

bool OBNextParagraphSelectionExtender::Navigate()
{
    const std::int32_t end = ParagraphTextEnd(MovingEnd());
    // Takes in the paragraph mark, except at the end of the text, which has nothing after it.
    ExtendTo(IsDocumentEnd(end) ? end : end + 1);
    return true;
}

bool OBNextParagraphEndSelectionExtender::Navigate()
{
    const std::int32_t moving = MovingEnd();
    const bool pastMark = IsParagraphEnd(moving) && !IsDocumentEnd(moving);
    ExtendTo(ParagraphTextEnd(pastMark ? moving + 1 : moving));
    return true;
}

bool OBPreviousParagraphSelectionExtender::Navigate()
{
    const std::int32_t moving = MovingEnd();
    const bool beforeMark = IsParagraphStart(moving) && !IsDocumentStart(moving);
    ExtendTo(ParagraphTextStart(beforeMark ? moving - 1 : moving));
    return true;
}
