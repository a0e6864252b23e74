// The text pane's side of drag and drop: it supplies the selection that a drag takes out of the pane, as plain text
// and as this program's styled scrap, and takes text dropped on the pane. Dropped data may come from another
// program: every flavour's size is checked before it is read.
#pragma once

#include "Core/Common/base/OBPeriodicAction.h"
#include "platform/framework/LDragAndDrop.h"
#include "platform/toolbox/MacTypes.h"

#include <cstdint>
#include <memory>

class OBTxeText;
class OMTxeTextPP;

class OMTextPaneDragAndDrop : public LDragAndDrop, private OBPeriodicAction {
public:
    static constexpr FlavorType kTextFlavor = FourCC("TEXT");
    static constexpr FlavorType kStyledFlavor = FourCC("PAG5");
    // How far outside the pane a held mouse still scrolls the text.
    static constexpr int kScrollBand = 20;
    // Scroll steps a second while the mouse is held in the band: one each 4 ticks.
    static constexpr double kScrollStepsPerSecond = 60.0 / 4;

    explicit OMTextPaneDragAndDrop(OMTxeTextPP& pane) : mPane(pane) {}

    bool PointInDropArea(Point globalPoint) override;
    // Plain or styled text, onto a text that is not locked.
    bool ItemIsAcceptable(DragRef drag, DragItemRef item) override;
    void EnterDropArea(DragRef drag) override;
    // Shows where a drop would go, but not inside the selection the pane is dragging itself.
    void InsideDropArea(DragRef drag) override;
    // From then on, while the button stays down with the mouse in the band around the pane, the text scrolls towards
    // the mouse one unit per step along each direction the text lets scroll on its own.
    void LeaveDropArea(DragRef drag) override;
    // Inserts the styled scrap, else the plain text, where the mouse let go; data that does not read changes nothing.
    void ReceiveDragItem(DragRef drag, DragItemRef item) override;
    // Nothing for an empty selection.
    void DoDragSendData(FlavorType type, DragItemRef item, DragRef drag) override;

    // The drag shows the pixels of the selection's part inside the pane, held where the mouse went down.
    void MakeDragImage(DragRef drag, Point globalMouseDown);

protected:
    static bool HasFlavor(DragRef drag, DragItemRef item, FlavorType type);

private:
    OBTxeText* Text() const;
    // The offset under the drag's mouse, or -1 outside the text.
    std::int32_t DropOffset(DragRef drag);
    // Inverts a one-pixel line over the caret at the offset, so that a second call takes it away.
    void ToggleDropCaret(std::int32_t offset);
    void EraseDropCaret();
    // One scroll step, or the end of scrolling once the button is up or the mouse has left the band.
    void Perform() override;

    OMTxeTextPP& mPane;
    std::int32_t mDropCaret = -1;
    // While the text scrolls towards a mouse outside the pane.
    std::unique_ptr<OBPeriodicActionInvoker> mScrollTimer;
};
