/*
 * Supplies the script's own transition names and the typed paragraph without its leading white
 * space, so blanks ahead of a transition stay out of the part's text.
 */
#include "Common/smart-type/OBTransitionSmartTypeSession.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"

std::vector<std::string> OBTransitionSmartTypeSession::ListFor(std::int32_t)
{
    return OBSmartTypeLists::Names(mText->Data().Data(), OBSmartTypeLists::kTransitions);
}

std::string OBTransitionSmartTypeSession::GetPartText()
{
    std::string text = OBSmartTypeSession::GetPartText();
    OBStringUtil::TrimLeftWhite(text);
    return text;
}
