/*
 * Moves the caret or extends the selection to an end of the line or the text, each Navigate
 * working out one target offset.
 */
#include "TxeText/Common/editing/OBLineNavigators.h"

bool OBDocStartNavigator::Navigate()
{
    MoveCaretTo(0);
    return true;
}

bool OBDocEndNavigator::Navigate()
{
    MoveCaretTo(DocumentEnd());
    return true;
}

bool OBDocStartSelectionExtender::Navigate()
{
    ExtendTo(0);
    return true;
}

bool OBDocEndSelectionExtender::Navigate()
{
    ExtendTo(DocumentEnd());
    return true;
}

bool OBLineStartNavigator::Navigate()
{
    MoveCaretTo(LineStart(SelectionStart()));
    return true;
}

bool OBLineEndNavigator::Navigate()
{
    // With several lines selected, this is the end of the first one.
    MoveCaretTo(LineEnd(SelectionStart()));
    return true;
}

bool OBStartOfLineSelectionExtender::Navigate()
{
    ExtendTo(LineStart(MovingEnd()));
    return true;
}

bool OBEndOfLineSelectionExtender::Navigate()
{
    // Starts from the moving end.
    ExtendTo(LineEnd(MovingEnd()));
    return true;
}
