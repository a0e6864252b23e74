// Stores how a text was last seen, its zoom, selection and whether invisibles show, in TextState.
#pragma once

#include <cstdint>

class OBTxeText;
class OBXML;

class OBXMLTextStateNode {
public:
    // The cursor stands on the element that holds TextState; both must outlive the node.
    OBXMLTextStateNode(OBXML& xml, OBTxeText& text) : mXML(xml), mText(text) {}

    void WriteTextState();
    // Without the element the text goes back to actual size, a caret at its start and invisibles hidden. A
    // selection beyond the text is held to it.
    void ReadTextState();

    // The percentage written for a zoom in thousandths, and the zoom a percentage read gives.
    static std::int32_t ScalingOfZoom(std::int32_t zoom);
    static std::int32_t ZoomOfScaling(std::int32_t scaling);

private:
    void SetState(std::int32_t zoom, std::int32_t start, std::int32_t end, bool showInvisibles);

    OBXML& mXML;
    OBTxeText& mText;
};
