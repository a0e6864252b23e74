// A key pressed in a script's text, with the text and the element of the paragraph at the selection start.
#pragma once

#include "Core/Common/base/OBEvent.h"

class OBElement;
class OBSPText;

class OBTextKeyEvent : public OBKeyEvent {
public:
    // The element may be null: the paragraph has none. Text and element outlive the event.
    OBTextKeyEvent(const OBKeyEvent& event, OBSPText& text, const OBElement* element)
        : OBKeyEvent(event), mElement(element), mText(text)
    {
    }

    const OBElement* GetElement() const { return mElement; }
    OBSPText& GetText() const { return mText; }

private:
    const OBElement* mElement;
    OBSPText& mText;
};
