// The text pane's side of drag and drop: it supplies the selection that a drag takes out of the pane, as plain text
// and as this program's styled scrap, and takes text dropped on the pane. Dropped data may come from another
// program: every flavour's size is checked before it is read.
#pragma once

#include "platform/LDragAndDrop.h"
#include "platform/MacTypes.h"

class OBTxeText;
class OMTxeTextPP;

class OMTextPaneDragAndDrop : public LDragAndDrop {
public:
    static constexpr FlavorType kTextFlavor = FourCC("TEXT");
    static constexpr FlavorType kStyledFlavor = FourCC("PAG5");

    explicit OMTextPaneDragAndDrop(OMTxeTextPP& pane) : mPane(pane) {}

    bool PointInDropArea(Point globalPoint) override;
    // Plain or styled text, onto a text that is not locked.
    bool ItemIsAcceptable(DragRef drag, DragItemRef item) override;
    // Inserts the styled scrap, else the plain text, where the mouse let go; data that does not read changes nothing.
    void ReceiveDragItem(DragRef drag, DragItemRef item) override;
    // Nothing for an empty selection.
    void DoDragSendData(FlavorType type, DragItemRef item, DragRef drag) override;

private:
    OBTxeText* Text() const;

    OMTxeTextPP& mPane;
};
