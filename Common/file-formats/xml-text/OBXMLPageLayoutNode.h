// Stores a text's page settings in PageLayout: margins, document leading, smart quotes and colours; a script adds
// its sentence breaks and the automatic cast list.
#pragma once

#include <cstdint>

class OBMultiPageText;
class OBSPText;
class OBXML;

class OBXMLPageLayoutNode {
public:
    // The cursor stands on the root; both must outlive the node.
    explicit OBXMLPageLayoutNode(OBXML& xml) : mXML(xml) {}
    virtual ~OBXMLPageLayoutNode() = default;
    OBXMLPageLayoutNode(const OBXMLPageLayoutNode&) = delete;
    OBXMLPageLayoutNode& operator=(const OBXMLPageLayoutNode&) = delete;

    void Write();
    // Without the element every setting takes its default.
    void Read();

protected:
    // A margin below 0 other than the missing value reads as 0; top and bottom margins that leave no room on the
    // page fall back to the defaults.
    virtual void ReadAttributes();
    virtual void WriteAttributes();
    virtual OBMultiPageText& GetText() = 0;
    OBXML& GetXML() const { return mXML; }

private:
    void ReadMargins();

    OBXML& mXML;
};

class OBXMLTextPageLayoutNode : public OBXMLPageLayoutNode {
public:
    OBXMLTextPageLayoutNode(OBXML& xml, OBMultiPageText& text) : OBXMLPageLayoutNode(xml), mText(text) {}

protected:
    OBMultiPageText& GetText() override { return mText; }

private:
    OBMultiPageText& mText;
};

class OBXMLSPPageLayoutNode : public OBXMLPageLayoutNode {
public:
    OBXMLSPPageLayoutNode(OBXML& xml, OBSPText& text) : OBXMLPageLayoutNode(xml), mText(text) {}

protected:
    void ReadAttributes() override;
    void WriteAttributes() override;
    OBMultiPageText& GetText() override;

private:
    void ReadAutoCastList();
    // A standard element names the script's Cast List element instead; an unknown name changes nothing.
    void ReadCastListElement();

    OBSPText& mText;
};
