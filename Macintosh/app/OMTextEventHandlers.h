// The events other programs send to read and change the front script's text: get and put the selected text (class
// 'app1'), move the caret, step to the next scene and add a paragraph of an element (the program's own class).
// Each is answered as it arrives, from the script as it is then; what it changes is done by the work it hands back.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "platform/toolbox/AppleEvents.h"

#include <cstdint>

class OBSPText;

class OMTextEventHandlers {
public:
    static constexpr AEEventClass kTextEventClass = FourCC("app1");
    static constexpr OSErr kNoSuchObject = -1728;
    static constexpr OSErr kDescNotFound = -1701;
    static constexpr OSErr kWrongDataType = -1703;
    // A locked script, or one a collaboration session holds, cannot be changed.
    static constexpr OSErr kWriteDenied = -10006;

    // Whether the event is one of these, given the program's own event class.
    static bool Handles(const AppleEvent& event, AEEventClass ownClass);
    static AppleEventWork Handle(const AppleEvent& event, AppleEventReply& reply);

    // Where the next scene begins from the selection, as `NEXT` with this k finds it: the range to select, or a
    // start of -1 when there is none.
    static OBGenericRange<int> FindNextScene(OBSPText& text, std::int16_t k);
    // The element type code `ADDP` gives for k.
    static std::int32_t ElementTypeForParagraph(std::int16_t k);
};
