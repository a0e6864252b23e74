/*
 * Begins a text update on construction and ends it on destruction, also when an exception unwinds.
 */
#include "Core/Common/OBTextUpdateGuard.h"

#include "Core/Common/OBTextInterface.h"

OBTextUpdateGuard::OBTextUpdateGuard(OBTextInterface& text, int endFlag) : mText(text), mEndFlag(endFlag)
{
    mText.BeginUpdate();
}

OBTextUpdateGuard::~OBTextUpdateGuard()
{
    mText.EndUpdate(mEndFlag);
}
