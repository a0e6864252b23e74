#include "Core/Macintosh/questions/OMUserLiason.h"

#include "Core/Common/questions/OBUserInteraction.h"
#include "platform/toolbox/HelpTags.h"

namespace {

const bool sInstalledUserLiason = [] {
    if (OBUserLiason::Instance() == nullptr)
        new OMUserLiason;
    return true;
}();

} // namespace

void OMUserLiason::Beep(std::int32_t)
{
    // Before the service is installed (early start-up) there is no one to hear it.
    if (OBUserInteraction* service = OBUserInteraction::Instance())
        service->Beep();
}

void OMUserLiason::ShowMacroTip(const std::string& text, const OBGenericRect<int>& caret)
{
    HMDisplayTag(text, Drawing::Rect{caret.Top(), caret.Left(), caret.Bottom(), caret.Right()});
}

void OMUserLiason::HideMacroTip()
{
    HMHideTag();
}
