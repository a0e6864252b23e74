// The index cards of a script window's cards panel: a table whose cells are the cards, filled row by row, as many
// columns as the document keeps across, the cards sharing the pane's width and three fifths as high as wide. It
// answers the Font, Size and Cards Across menus for the cards.
#pragma once

#include "Common/scene-panes/OBIndexCardPane.h"
#include "Macintosh/scene-panes/OMScenePaneBridge.h"
#include "platform/framework/URegistrar.h"

class OMIndexCardPane : public OMScenePaneBridge<OBIndexCardPane> {
public:
    static constexpr ClassIDT class_ID = FourCC("NLsT");
    static constexpr SInt16 kCardsAcrossMenu = 142;
    static constexpr SInt16 kFontMenu = 158;
    static constexpr SInt16 kSizeMenu = 159;

    explicit OMIndexCardPane(LStream& stream);

    // Takes the script's card font and cards across, observes the script and selects the scenes the script's
    // selection covers.
    void SetUpForScript(OBScript& script);
    void ShowScript(OBScript& script) override { SetUpForScript(script); }
    // The card size of the pane's width in the columns; nothing without columns.
    void ResizeCells();

    // --- The neutral pane's table ---
    void SetColumns(std::int32_t columns) override;
    void PrepareSummaryEditor() override;

    // --- Menus ---
    // Cards Across, Font and Size choices; the rest as the scene pane's.
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

protected:
    void FitToFrame() override { ResizeCells(); }
    // In the theme's drop-mark colour, the port's pen as it was afterwards.
    void PaintDropMarker(Drawing::Port& port, const Drawing::Rect& marker) override;

private:
    // True when the choice was one of the three menus'.
    bool ObeyMenuChoice(SInt16 menu, UInt16 item);
    bool MenuChoiceStatus(SInt16 menu, UInt16 item, OBCommandUIObject& target);
    // The commands a cards panel enables or disables whoever else would answer them.
    bool PlainCommandStatus(CommandT command, OBCommandUIObject& target);
    std::string MenuItemText(SInt16 menu, UInt16 item) const;
    void SetCardFont(const OBFontSpec& font);
    // Through the installed card printing, the selected cards.
    void PrintCards();
};
