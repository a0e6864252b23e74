/*
 * The element at the problem's first character decides, however far the problem reaches.
 */
#include "Common/script-pane/OBIgnoreUncapInParentheticals.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"

bool OBIgnoreUncapInParentheticals::ShouldIgnore(const OBGenericRange<int>& problem)
{
    return mText.ElementTypeAt(OBRangeSpec(problem.mStart)) == OBElement::kParenthetical;
}
