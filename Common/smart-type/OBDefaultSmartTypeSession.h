// The session of every element smart type does not complete: it only carries the state of the element chooser.
#pragma once

#include "Common/smart-type/OBSmartTypeSession.h"

class OBDefaultSmartTypeSession : public OBSmartTypeSession {
public:
    using OBSmartTypeSession::OBSmartTypeSession;

    std::int32_t GetPartIndex() override { return OBTextElement::kNoPart; }
};
