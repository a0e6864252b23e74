/*
 * Carries out the choices of the format menus on a styled text. The formatting commands hand a
 * small action to Apply, which supplies the command handler to act on, while scaling works on the
 * text directly. Each Execute returns whether the command was carried out.
 */
#include "TxeText/Common/OBTxeCommand.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/OBTxeNotifications.h"
#include "TxeText/Common/OBTxeText.h"

// The cast gives null when the interface is not a styled text, so mText must be tested before use.
OBTxeCommand::OBTxeCommand(OBTextInterface* text) : mText(dynamic_cast<OBTxeText*>(text))
{
}

bool OBFontMenuCommand::Execute()
{
    return Apply([this](OBTxeCmdHandler& handler) { handler.SetFontName(mFontName); });
}

bool OBFontSizeMenuCommand::Execute()
{
    const std::int32_t size = OBStringUtil::StringToInt(mSize);
    // A size of 0 or less returns false before Apply is reached.
    return size > 0 && Apply([size](OBTxeCmdHandler& handler) { handler.SetFontSize(size); });
}

bool OBSpaceBeforeMenuCommand::Execute()
{
    return Apply([this](OBTxeCmdHandler& handler) { handler.SetSpaceBefore(mLines); });
}

bool OBColorMenuCommand::Execute()
{
    return Apply([this](OBTxeCmdHandler& handler) { handler.SetTextColor(mColor); });
}

bool OBHiliteColorMenuCommand::Execute()
{
    return Apply([this](OBTxeCmdHandler& handler) { handler.SetHighlightColor(mColor); });
}

bool OBScalingMenuCommand::Execute()
{
    if (mText == nullptr)
        return false;
    mText->SetScaleThousandths(mScale);
    // Pages are centred again only once the new scale is set, since their width on screen depends
    // on it.
    mText->RecenterPages();
    mText->InvalidateAll();
    OBNotificationCenter::Instance().Post(kCheckMaxScrollChanged, static_cast<OBTextInterface*>(mText));
    return true;
}
