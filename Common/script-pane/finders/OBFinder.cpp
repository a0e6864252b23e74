/*
 * Supplies the finders' shared last step and the script lookup; the two go-to methods are empty,
 * so a finder overrides just those it supports.
 */
#include "Common/script-pane/finders/OBFinder.h"

#include "Common/script-text/OBSPText.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

void OBFinder::GoToName(const std::string&, OBTextDisplay&) {}

void OBFinder::GoToNextOrPrevious(bool, OBTextDisplay&, const std::string&) {}

void OBFinder::ShowFound(OBTextDisplay& display, const OBGenericRange<int>& range, std::int32_t placement)
{
    display.Activate();
    display.SetSelection(OBRangeSpec(range), 1);
    // The shared selection spec now stands for the range set above, so the order matters.
    display.SelectAndReveal(placement, gSelectionRangeSpec);
}

OBSPText* OBFinder::ScriptTextOf(OBTextDisplay& display)
{
    return dynamic_cast<OBSPText*>(display.GetTxeText());
}
