// The mouse of a text pane: a press places the caret (or extends the selection with Shift, or picks words and
// paragraphs on double and triple clicks), moving with the button down extends the selection, release ends it and,
// with Command, turns a caret into its sentence. An action that a click on an embedded object arms runs within the
// press, and the rest of that press then moves nothing.
#pragma once

#include "Core/Common/base/OBMouseEvent.h"

#include <cstdint>

class OBTxeText;

class OBTxeMouseListener : public OBMouseListener {
public:
    explicit OBTxeMouseListener(OBTxeText& text) : mText(text) {}

    bool MouseDown(const OBMouseEvent& event) override;
    void MouseDragged(const OBMouseEvent& event) override;
    void MouseUp(const OBMouseEvent& event) override;

    // The engine's click modifiers for the event.
    static std::uint32_t ClickModifiers(const OBMouseEvent& event);

private:
    OBTxeText& mText;
    bool mActionRan = false;
};
