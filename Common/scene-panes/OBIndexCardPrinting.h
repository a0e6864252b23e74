// Prints the cards of an index-card pane: the print-cards sheet installs itself here. Until one is installed the
// null printing answers, and the cards' Print stays disabled.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class OBIndexCardPane;

class OBIndexCardPrinting {
public:
    virtual ~OBIndexCardPrinting() = default;

    virtual bool CanPrint() const { return false; }
    // The selected cards' indices, and whether the cards show the scenes' text.
    virtual void PrintCards(OBIndexCardPane&, const std::vector<std::int32_t>&, bool) {}

    // The null printing while none is installed.
    static OBIndexCardPrinting& Instance();
    // Null puts the null printing back.
    static void Install(std::unique_ptr<OBIndexCardPrinting> printing);
};
