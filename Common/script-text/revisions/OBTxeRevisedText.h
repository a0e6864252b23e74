// The revised stretches of a styled text, read from the revision stamps of its style runs.
#pragma once

#include "Common/script-text/revisions/OBRevisionMgr.h"

class OBTxeText;

class OBTxeRevisedText : public OBRevisedText {
public:
    explicit OBTxeRevisedText(OBTxeText& text) : mText(text) {}

    std::optional<OBRevisedRun> NextRevisedRun(std::int32_t position) const override;

private:
    OBTxeText& mText;
};
