// One problem that the spelling checker found: what is wrong, and which characters to mark.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/text-services/spelling/OBSpellProblem.h"

struct OBSpellResult {
    int mKind = kNoProblem;
    OBGenericRange<int> mRange = OBGenericRange<int>::None();

    static OBSpellResult None() { return {}; }
    friend bool operator==(const OBSpellResult&, const OBSpellResult&) = default;
};
