// What a click on an embedded object arms, for the mouse listener to run once within the same press.
#pragma once

class OBMouseEvent;

class OBMouseAction {
public:
    virtual ~OBMouseAction() = default;
    virtual void Perform(const OBMouseEvent& event) = 0;
};
