// Shows the watch cursor while an object of it lives.
#pragma once

// Guards do not count: the first to end brings the arrow back.
class OBWaitCursor {
public:
    OBWaitCursor();
    virtual ~OBWaitCursor();
    OBWaitCursor(const OBWaitCursor&) = delete;
    OBWaitCursor& operator=(const OBWaitCursor&) = delete;
};
