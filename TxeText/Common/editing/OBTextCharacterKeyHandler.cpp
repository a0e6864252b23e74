/*
 * Keeps its own copy of the event, so the handled mark it answers with is set on that copy, not on
 * the caller's.
 */
#include "TxeText/Common/editing/OBTextCharacterKeyHandler.h"

#include "TxeText/Common/editing/OBTextPane.h"

bool OBTextCharacterKeyHandler::Handle()
{
    mPane.PassKeyToText(mEvent);
    return mEvent.IsHandled();
}
