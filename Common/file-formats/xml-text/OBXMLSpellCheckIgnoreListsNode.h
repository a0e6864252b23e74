// Stores a text's spelling exceptions, the ranges ignored once and the words ignored everywhere, in
// SpellCheckIgnoreLists.
#pragma once

class OBTxeText;
class OBXML;

class OBXMLSpellCheckIgnoreListsNode {
public:
    // The cursor stands on the root; both must outlive the node.
    OBXMLSpellCheckIgnoreListsNode(OBXML& xml, OBTxeText& text) : mXML(xml), mText(text) {}

    // Both lists, also when empty.
    void Write();
    // A list whose element is missing keeps what it held. Ranges that are empty, start before the text or end
    // beyond it are dropped, as are empty words.
    void Read();

private:
    void ReadRanges();
    void ReadWords();

    OBXML& mXML;
    OBTxeText& mText;
};
