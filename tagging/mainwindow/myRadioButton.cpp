/*
 * Links a radio button to the group box drawn around it by comparing rectangles, then uses that
 * link at each click to note the latest choice.
 */
#include "tagging/mainwindow/myRadioButton.h"

#include "platform/rbframework/Window.h"
#include "tagging/mainwindow/myGroupBox.h"

myRadioButton::myRadioButton(const std::string& caption) : RadioButton(caption)
{
    Action = [this] { Event_Action(); };
}

void myRadioButton::Event_Open()
{
    if (const ::Window* window = Window()) {
        const auto& controls = window->Controls();
        // Walks backwards and stops at the first match, so of two nested boxes the later one in
        // the window's list wins.
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            auto* box = dynamic_cast<myGroupBox*>(control->get());
            if (box && EnclosedBy(*box)) {
                whichGroupBox = box;
                break;
            }
        }
    }
    PostOpen();
}

void myRadioButton::Event_Action()
{
    if (whichGroupBox)
        whichGroupBox->whichButton = this;
    PostAction();
}

bool myRadioButton::EnclosedBy(const myGroupBox& box) const
{
    return box.Left() < Left() && box.Top() < Top() && Left() + Width() < box.Left() + box.Width()
           && Top() + Height() < box.Top() + box.Height();
}
