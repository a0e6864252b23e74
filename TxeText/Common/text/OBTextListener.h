// The owner of a styled text, told of the changes the text gathered.
#pragma once

class OBTextEvent;

class OBTextListener {
public:
    virtual ~OBTextListener() = default;
    virtual void TextChangedEvent(const OBTextEvent& event) = 0;
};
