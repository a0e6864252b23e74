// The cards panel's Print: the print-cards sheet on the panel's window.
#pragma once

#include "Common/scene-panes/OBIndexCardPrinting.h"

class OMPrintCardsPrinting : public OBIndexCardPrinting {
public:
    bool CanPrint() const override { return true; }
    // Nothing when the pane lies in no script window.
    void PrintCards(OBIndexCardPane& pane, const std::vector<std::int32_t>& selected, bool scriptCards) override;
};
