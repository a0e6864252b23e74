// Prints a script's scenes as index cards: one card to a sheet of card stock, three down a page, or a grid of the
// columns and rows chosen in the print-cards dialog.
#pragma once

#include "Common/script-document/printing/OBScenePrinter.h"

class OBPrintCardsDialog;
class OBPrintSpec;

class OBIndexCardPrinter : public OBScenePrinter {
public:
    // The alternate mode shows each scene's text on its card instead of its summary.
    OBIndexCardPrinter(const OBPrintContext& job, const std::string& documentName, OBScript& script,
                       const std::vector<std::int32_t>& selectedScenes, bool alternateMode);

    // Read once, before printing; a grid of fewer than one column or row counts as one.
    void ReadCardOptions(const OBPrintCardsDialog& dialog);
    // One card to a sheet turns the paper into landscape card stock, before the print dialog opens on it.
    static void PrepareCardPaper(OBPrintSpec& spec, const OBPrintCardsDialog& dialog);

protected:
    bool DrawsBodyFrame() const override { return mFrameBody; }
    std::int32_t GetScenesPerPage(OBGraphics& /*graphics*/) override { return mColumns * mRows; }
    void PrepareLayout(OBGraphics& /*graphics*/) override {}
    void DrawPageScene(OBGraphics& graphics, std::int32_t scene, std::int32_t k) override;
    OBGenericRect<int> GetBodyRect(OBGraphics& graphics) override;

private:
    // The k-th place of the page, filling each row from the left.
    OBGenericRect<int> CardRect(OBGraphics& graphics, std::int32_t k);

    bool mMarkCards = false;
    std::int32_t mLayout = 0;
    bool mFrameBody = false;
    std::int32_t mColumns = 1;
    std::int32_t mRows = 1;
    double mOffsetX = 0;
    double mOffsetY = 0;
    bool mAlternateMode;
};
