// A view whose radio buttons ('rgpv') are one group: the button turned on turns the others off, so at most one is on.
#pragma once

#include "platform/framework/LBroadcaster.h"
#include "platform/framework/LView.h"

class LRadioButton;
class LStream;

class LRadioGroupView : public LView, public LListener {
public:
    explicit LRadioGroupView(LStream& stream);

    // The pane identifier of the button that is on; 0 when none is.
    PaneIDT GetCurrentRadioID() const;
    // Turns that button on and the others off; an identifier of no button of the group turns them all off.
    void SetCurrentRadioID(PaneIDT radioID);

    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    // Hears its buttons before any listener linked to them later.
    void FinishCreateSelf() override;

private:
    std::vector<LRadioButton*> Buttons() const;
};
