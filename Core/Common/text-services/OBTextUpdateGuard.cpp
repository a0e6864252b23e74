/*
 * Opens the bracket in the constructor and closes it in the destructor, so early returns and
 * exceptions close it too.
 */
#include "Core/Common/text-services/OBTextUpdateGuard.h"

#include "Core/Common/text-services/OBTextInterface.h"

OBTextUpdateGuard::OBTextUpdateGuard(OBTextInterface& text, int endFlag) : mText(text), mEndFlag(endFlag)
{
    mText.BeginUpdate();
}

OBTextUpdateGuard::~OBTextUpdateGuard()
{
    mText.EndUpdate(mEndFlag);
}
