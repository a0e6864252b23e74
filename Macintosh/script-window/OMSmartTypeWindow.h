// The smart type window on screen: a frameless list beside the caret that never takes the focus, so that typing
// goes on in the script; a click on a row accepts it. Made from its layout through the class registry; the
// constructor only builds its bases, and the table is found once every pane of the layout exists.
#pragma once

#include "Common/smart-type/OBSmartTypeWindow.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "platform/framework/LBroadcaster.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

#include <memory>

class OMSmartTypeTable;

class OMSmartTypeWindow : public OMWindow, public LListener, public OBSmartTypeWindow {
public:
    static constexpr ClassIDT class_ID = FourCC("SmtW");
    static constexpr ResIDT kViewID = 205;
    static constexpr PaneIDT kTableID = FourCC("TABL");
    // What the table says when a row is clicked; the parameter points to the row's index.
    static constexpr MessageT kClickMessage = FourCC("CLIK");

    explicit OMSmartTypeWindow(LStream& stream);
    ~OMSmartTypeWindow() override;

    // The window and its table classes.
    static void RegisterClasses();
    // From view kViewID of the layout in use; throws OBException when it cannot be made or is of another class.
    static std::unique_ptr<OMSmartTypeWindow> Make();

    // Null until the window has finished creating itself, and in a layout without the table.
    OMSmartTypeTable* GetTable() const { return mTable; }
    // Typing stays with the script: the list takes no target, even where the platform activates it.
    void Activate() override {}
    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    void FinishCreateSelf() override;
    bool HoldsRows() const override { return mTable != nullptr; }
    std::int32_t GetColumnCount() const override;
    void ShowWindow(const std::string& title, const OBGenericPoint<int>& position) override;
    void HideWindow() override;
    void RowsChanged() override;
    void SelectionChanged() override;

private:
    // The widest item's text as shown, with room for the cell's inset and the frame.
    int NeededWidth() const;
    // Content bounds for the manager's place and remembered size, above the caret line near the screen's bottom.
    Rect PlacedBounds(const OBGenericPoint<int>& position) const;
    void CellClicked(std::int32_t cell);

    OMSmartTypeTable* mTable = nullptr;
};
