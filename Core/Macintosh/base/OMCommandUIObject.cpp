/*
 * Carries a command's status answers back to whoever asked. One class writes through references
 * into the framework's out-parameters; the other changes the toolbox menu item itself and holds
 * only the enabled flag by reference. Both strip ampersands from the text first.
 */
#include "Core/Macintosh/base/OMCommandUIObject.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/framework/LCommander.h"

namespace {

constexpr std::size_t kLongestName = 255;

std::string WithoutAccelerators(const std::string& text)
{
    return OBStringUtil::RemoveChar(text, '&');
}

} // namespace

OMCommandUIObject::OMCommandUIObject(std::int32_t command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
    : mEnabled(enabled), mUsesMark(usesMark), mMark(mark), mName(name), mCommand(command)
{
}

void OMCommandUIObject::SetText(const std::string& text)
{
    // The marks go before the cut, so they use up none of the 255 bytes.
    mName = WithoutAccelerators(text).substr(0, kLongestName);
}

void OMCommandUIObject::SetChecked(bool checked)
{
    // Set when unchecking too, so that noMark is reported as an answer.
    mUsesMark = true;
    mMark = checked ? checkMark : noMark;
}

OMCarbonCommandUIObject::OMCarbonCommandUIObject(UInt32& enabled, MenuRef menu, MenuItemIndex index)
    : mEnabled(enabled), mMenu(menu), mIndex(index)
{
}

void OMCarbonCommandUIObject::SetText(const std::string& text)
{
    if (mMenu)
        OMCMenuItem(mMenu, mIndex).SetText(WithoutAccelerators(text));
}

void OMCarbonCommandUIObject::SetChecked(bool checked)
{
    if (mMenu)
        CheckMenuItem(mMenu, mIndex, checked);
}

std::int32_t OMCarbonCommandUIObject::GetCommand() const
{
    if (!mMenu)
        return -1;
    return static_cast<std::int32_t>(OMCMenuItem(mMenu, mIndex).GetCommandID());
}

std::string OMCarbonCommandUIObject::GetText() const
{
    return mMenu ? OMCMenuItem(mMenu, mIndex).GetText() : std::string();
}
