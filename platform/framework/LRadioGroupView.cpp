/*
 * Listens to its own radio buttons and, when one reports being turned on, turns the rest off
 * through SetCurrentRadioID. The state lives in the buttons themselves, so nothing here can fall
 * out of step with them.
 */
#include "platform/framework/LRadioGroupView.h"

#include "platform/framework/LControls.h"
#include "platform/framework/URegistrar.h"

LRadioGroupView::LRadioGroupView(LStream& stream) : LView(stream.RequireFrame(), stream.ReadPaneID()) {}

// Collected afresh on each call, in sub-pane order, so buttons added or removed later are
// accounted for.
std::vector<LRadioButton*> LRadioGroupView::Buttons() const
{
    std::vector<LRadioButton*> buttons;
    for (const std::unique_ptr<LPane>& pane : GetSubPanes())
        if (auto* button = dynamic_cast<LRadioButton*>(pane.get()))
            buttons.push_back(button);
    return buttons;
}

PaneIDT LRadioGroupView::GetCurrentRadioID() const
{
    for (LRadioButton* button : Buttons())
        if (button->GetValue() != 0)
            return button->GetPaneID();
    return 0;
}

void LRadioGroupView::SetCurrentRadioID(PaneIDT radioID)
{
    // Off first, so that listeners never hear two buttons on.
    for (LRadioButton* button : Buttons())
        if (button->GetPaneID() != radioID)
            button->SetValue(0);
    for (LRadioButton* button : Buttons())
        if (button->GetPaneID() == radioID)
            button->SetValue(1);
}

void LRadioGroupView::ListenToMessage(MessageT message, void* parameter)
{
    // The parameter points to the button's new value; ignoring 0 keeps the turning off of the
    // others from starting another round.
    if (parameter == nullptr || *static_cast<const SInt32*>(parameter) == 0)
        return;
    // The message does not carry its sender, so the button is found by its value message and by
    // being on.
    for (LRadioButton* button : Buttons())
        if (button->GetValueMessage() == message && button->GetValue() != 0) {
            SetCurrentRadioID(button->GetPaneID());
            return;
        }
}

void LRadioGroupView::FinishCreateSelf()
{
    for (LRadioButton* button : Buttons())
        button->AddListener(this);
}
