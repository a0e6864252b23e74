// The index cards of a script window's cards panel: a table whose cells are the cards, filled row by row, as many
// columns as the document keeps across, the cards sharing the pane's width and three fifths as high as wide. It
// answers the Font, Size and Cards Across menus for the cards.
#pragma once

#include "Common/scene-panes/OBIndexCardPane.h"
#include "Macintosh/scene-panes/OMScenePane.h"
#include "platform/URegistrar.h"

class OMIndexCardPane : public OMScenePane, public OBIndexCardPane {
public:
    static constexpr ClassIDT class_ID = FourCC("NLsT");
    static constexpr SInt16 kCardsAcrossMenu = 142;
    static constexpr SInt16 kFontMenu = 158;
    static constexpr SInt16 kSizeMenu = 159;
    // Enabled over cards: the first always, the second unless the script is locked.
    static constexpr CommandT kCmdAlwaysOverCards = 1704;
    static constexpr CommandT kCmdCardFontSize = 5001;
    // What revealing a card below the view adds to the scroll.
    static constexpr std::int32_t kScrollMargin = 2;

    explicit OMIndexCardPane(LStream& stream);
    ~OMIndexCardPane() override;

    // Takes the script's card font and cards across, observes the script and selects the scenes the script's
    // selection covers.
    void SetUpForScript(OBScript& script);
    // The card size of the pane's width in the columns; nothing without columns.
    void ResizeCells();

    // --- The neutral pane's table ---
    void SetColumns(std::int32_t columns) override;
    void PrepareSummaryEditor() override;
    bool IsTarget() override { return IsPaneOrEditorTarget(); }
    std::int32_t GetColumnCount() override { return static_cast<std::int32_t>(GetColCount()); }
    void AdjustRows() override { AdjustSceneRows(); }
    void SelectSceneRange(std::int32_t first, std::int32_t last) override { SelectIndexRange(first, last); }
    void ClearSelection() override { UnselectAllScenes(); }
    std::int32_t GetFirstSelectedIndex() override { return FirstSelectedScene(); }
    void GetSelectedScenes(std::vector<std::int32_t>& scenes) override { SelectedScenes(scenes); }
    OBGenericRect<int> GetVisibleFrame() override { return VisibleImageRect(); }
    OBGenericRect<int> GetSceneFrame(std::int32_t scene) override { return SceneImageFrame(scene); }
    void ScrollTo(std::int32_t top) override { ScrollImageTo(top); }
    void ScrollToKeepingField(std::int32_t top) override { ScrollImageTo(top); }
    void ScrollBy(std::int32_t dy) override { ScrollImageTo(GetScrollPosition() + dy); }
    OBTxeTextEdit* GetEditor() override;
    void ActivateEditor() override;
    OBGenericPoint<int> MapPointToEditor(const OBGenericPoint<int>& point) override { return ImageToEditor(point); }
    std::uint32_t GetDoubleClickTicks() override;
    void SelectSceneAt(std::int32_t scene) override { SelectSceneCell(scene); }
    void UnselectSceneAt(std::int32_t scene) override { UnselectSceneCell(scene); }
    void SelectOnlyScene(std::int32_t scene) override { SelectOnlySceneCell(scene); }
    void ExtendSelectionTo(std::int32_t scene) override { ExtendSelectionToScene(scene); }
    std::int32_t GetDropIndex() override { return SceneDropIndex(); }
    OBGraphics NewGraphics() override { return PaneGraphics(); }
    void Refresh() override { LPane::Refresh(); }
    std::int32_t GetScrollMargin() override { return kScrollMargin; }

    // --- Menus ---
    // Cards Across, Font and Size choices; the rest as the scene pane's.
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

protected:
    void FitToFrame() override { ResizeCells(); }
    // The insertion marker in the system's highlight colour.
    Drawing::Color GetInsertionLineColor() const override;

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
