#include "TxeText/Common/OBTxeCommand.h"

#include "Core/Common/OBNotificationCenter.h"
#include "Core/Common/OBStringUtil.h"
#include "TxeText/Common/OBTxeCmdHandler.h"
#include "TxeText/Common/OBTxeNotifications.h"
#include "TxeText/Common/OBTxeText.h"

OBTxeCommand::OBTxeCommand(OBTextInterface* text) : mText(dynamic_cast<OBTxeText*>(text))
{
}

bool OBFontMenuCommand::Execute()
{
    if (mText == nullptr)
        return false;
    OBTxeCmdHandler(*mText).SetFontName(mFontName);
    return true;
}

bool OBFontSizeMenuCommand::Execute()
{
    const std::int32_t size = OBStringUtil::StringToInt(mSize);
    if (mText == nullptr || size <= 0)
        return false;
    OBTxeCmdHandler(*mText).SetFontSize(size);
    return true;
}

bool OBSpaceBeforeMenuCommand::Execute()
{
    if (mText == nullptr)
        return false;
    OBTxeCmdHandler(*mText).SetSpaceBefore(mLines);
    return true;
}

bool OBColorMenuCommand::Execute()
{
    if (mText == nullptr)
        return false;
    OBTxeCmdHandler(*mText).SetTextColor(mColor);
    return true;
}

bool OBHiliteColorMenuCommand::Execute()
{
    if (mText == nullptr)
        return false;
    OBTxeCmdHandler(*mText).SetHighlightColor(mColor);
    return true;
}

bool OBScalingMenuCommand::Execute()
{
    if (mText == nullptr)
        return false;
    mText->SetScaleThousandths(mScale);
    mText->RecenterPages();
    mText->InvalidateAll();
    OBNotificationCenter::Instance().Post(kCheckMaxScrollChanged, static_cast<OBTextInterface*>(mText));
    return true;
}
