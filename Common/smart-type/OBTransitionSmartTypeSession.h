// Smart type in a transition: the whole paragraph, completed from the transition list at its end.
#pragma once

#include "Common/smart-type/OBSmartTypeSession.h"

class OBTransitionSmartTypeSession : public OBSmartTypeSession {
public:
    using OBSmartTypeSession::OBSmartTypeSession;

    std::int32_t GetPartIndex() override { return OBTextElement::kTransition; }
    std::vector<std::string> ListFor(std::int32_t part) override;
    std::string GetPartText() override;
    bool IsAtCompletablePosition() override { return IsCaretAtParagraphEnd(); }
};
