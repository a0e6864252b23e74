// The SceneProperties element of a scene heading's Paragraph: the scene's page, length, title, colour and summary.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"

#include <string>

class OBParagraphRef;
class OBSPText;
class OBXML;

// With the cursor on the heading's Paragraph; the cursor ends there again. Page and Length are for other programs;
// the length is the scene's up to its end-of-scene marker, as its writer found the scene.
void OBXMLWriteSceneProperties(OBXML& xml, const OBParagraphRef& heading, const std::string& lengthText);

class OBXMLScenePropertiesNodeReader : public OBXMLNodeReader {
public:
    // The text and the owner must outlive the reader.
    OBXMLScenePropertiesNodeReader(OBXMLText& owner, OBXML& xml, OBSPText& text)
        : OBXMLNodeReader(owner, xml), mText(text)
    {
    }

    // Sets the title, summary and colour of the paragraph being read, the last of the text; Page and Length are
    // recomputed from the layout, so they are not read.
    void Read() override;

private:
    OBSPText& mText;
};
