#include "Common/script-text/OBSPTextCommandDelegate.h"

#include "Common/script-text/OBBaseToken.h"

bool OBSPTextCommandDelegate::Delegate(OBBaseToken& token)
{
    // A token without a value leads only until the next one arrives.
    if (mToken == nullptr || mToken->Value() == 0)
        mToken = &token;
    if (Handle(token) == 0) {
        // A dropped sequence leaves no value behind, or the next action would pass for one this caused.
        mToken = nullptr;
        mValue = 0;
        return false;
    }
    if (mValue == 0)
        mValue = token.Value();
    return true;
}

void OBSPTextCommandDelegate::EndSequence(OBBaseToken& token)
{
    if (&token != mToken)
        return;
    mToken = nullptr;
    mValue = 0;
}
