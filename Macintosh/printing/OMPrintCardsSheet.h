// The sheet on a script window from which its index cards print: one card to a sheet of card stock, three to a page
// or a grid, the selected cards only, the two card options and an adjustment of the printing position. OK prints;
// OK and Cancel close the sheet. Nothing of it is kept for the next one.
#pragma once

#include "Common/reports/OBPrintCardsDialog.h"
#include "platform/framework/LSheet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class OBSPDocument;
class OMShownSheet;

class OMPrintCardsSheet : public LSheet, public OBPrintCardsDialog {
public:
    static constexpr ResIDT kViewID = 2700;
    static constexpr ResIDT kAdjustViewID = 2800;
    static constexpr PaneIDT kColumns = 3;
    static constexpr PaneIDT kRows = 4;
    static constexpr PaneIDT kSelectedOnly = 5;
    static constexpr PaneIDT kMarkCards = 6;
    static constexpr PaneIDT kFrameBody = 7;
    static constexpr PaneIDT kCardSize = 11;
    static constexpr MessageT msg_SingleCard = 10;
    static constexpr MessageT msg_ThreeCards = 1;
    static constexpr MessageT msg_Grid = 2;
    static constexpr MessageT msg_Adjust = 9;

    // Shown on the window at once; the document and the window must outlive the sheet. The cards' indices are the
    // pane's selection; the script cards print each scene's text.
    OMPrintCardsSheet(OBSPDocument& document, LWindow& window, std::vector<std::int32_t> selectedScenes,
                      bool scriptCards);
    ~OMPrintCardsSheet() override;

    bool IsOpen() const { return mShown != nullptr; }
    void ListenToMessage(MessageT message, void* parameter) override;
    // The position dialog, modal until OK or Cancel; the offsets in inches, nothing when cancelled.
    static std::optional<std::pair<double, double>> RunAdjustDialog();

    // --- The dialog as the card printer reads it ---
    bool IsFirstOptionOn() const override { return IsOn(kMarkCards); }
    bool IsFrameOn() const override { return IsOn(kFrameBody); }
    bool IsSelectedOnly() const override { return IsOn(kSelectedOnly); }
    bool IsLargeCard() const override { return Value(kCardSize) != 1; }
    double GetOffsetX() const override { return mOffsetX; }
    double GetOffsetY() const override { return mOffsetY; }
    std::int32_t GetColumns() const override { return Value(kColumns); }
    std::int32_t GetRows() const override { return Value(kRows); }
    void EnableCardSizeMenu(bool enable) override { EnablePane(kCardSize, enable); }
    void EnableAcrossMenu(bool enable) override { EnablePane(kColumns, enable); }
    void EnableDownMenu(bool enable) override { EnablePane(kRows, enable); }
    void EnableFirstLayoutOption(bool enable) override { EnablePane(kMarkCards, enable); }
    void EnableSecondLayoutOption(bool enable) override { EnablePane(kFrameBody, enable); }

protected:
    void SetAcrossItem(std::int32_t item) override;
    void SetDownItem(std::int32_t item) override;

private:
    bool IsOn(PaneIDT pane) const { return Value(pane) != 0; }
    std::int32_t Value(PaneIDT pane) const;
    void EnablePane(PaneIDT pane, bool enable);
    void Adjust();
    void Print();

    OBSPDocument& mDocument;
    double mOffsetX = 0;
    double mOffsetY = 0;
    std::vector<std::int32_t> mSelectedScenes;
    bool mAlternateMode;
    std::unique_ptr<OMShownSheet> mShown;
};
