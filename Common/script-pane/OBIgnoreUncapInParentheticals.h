// A script's spelling policy: a parenthetical may well open with a small letter.
#pragma once

#include "Core/Common/text-services/spelling/OBIgnoreUncapPolicy.h"

class OBSPText;

class OBIgnoreUncapInParentheticals : public OBIgnoreUncapPolicy {
public:
    explicit OBIgnoreUncapInParentheticals(OBSPText& text) : mText(text) {}

    bool ShouldIgnore(const OBGenericRange<int>& problem) override;

private:
    OBSPText& mText;
};
