// The WindowState section: where a document's window stood, its size and whether it filled or left the screen.
#pragma once

class OBDocument;
class OBXML;

class OBXMLWindowStateNode {
public:
    // The cursor stands on the root. Without a document a window of no size is written and nothing is read.
    OBXMLWindowStateNode(OBXML& xml, OBDocument* document) : mXML(xml), mDocument(document) {}

    void Write();
    // An edge or a size below 1 counts 0, and a window of no width or height is not applied.
    void Read();

private:
    OBXML& mXML;
    OBDocument* mDocument;
};
