// What one key press does in a text pane: a handler is made for the press by the pane's factory, run once and
// deleted.
#pragma once

class OBKeyHandler {
public:
    virtual ~OBKeyHandler() = default;
    // True when the key was handled; an unhandled key goes on to the next commander.
    [[nodiscard]] virtual bool Handle() = 0;
};

// Leaves the key where it is: nothing changes and the key goes on to the next commander.
class OBNullKeyHandler : public OBKeyHandler {
public:
    bool Handle() override { return false; }
};
