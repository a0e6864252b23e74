// Something a pane hands its key events to.
#pragma once

class OBKeyEvent;

class OBKeyListener {
public:
    virtual ~OBKeyListener() = default;
    virtual void HandleKey(OBKeyEvent& event) = 0;
};
