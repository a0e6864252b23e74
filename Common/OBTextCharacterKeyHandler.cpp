/*
 * Passes the key to the pane's text and reports whether that handled it.
 */
#include "Common/OBTextCharacterKeyHandler.h"

#include "Common/OBTextPane.h"

bool OBTextCharacterKeyHandler::Handle()
{
    mPane.PassKeyToText(mEvent);
    return mEvent.IsHandled();
}
