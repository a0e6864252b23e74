// The base of the readers of one XML element of a text: it reads the element, then hands each child to
// the reader its owner chooses for it.
#pragma once

#include "Core/Common/xml/OBXML.h"

class OBXMLText;

class OBXMLNodeReader {
public:
    // The owner and the cursor must outlive the reader.
    OBXMLNodeReader(OBXMLText& owner, OBXML& xml) : mOwner(owner), mXML(xml) {}
    virtual ~OBXMLNodeReader() = default;
    OBXMLNodeReader(const OBXMLNodeReader&) = delete;
    OBXMLNodeReader& operator=(const OBXMLNodeReader&) = delete;

    // With the cursor on the element; leaves it there, also when a read throws.
    virtual void Read();

protected:
    virtual void ReadText() {}
    virtual void ReadAttributes() {}
    virtual void Apply() {}
    // One element more for the progress display, which moves in steps of 20 elements.
    virtual void CountProgress();

    OBXMLText& GetOwner() const { return mOwner; }
    OBXML& GetXML() const { return mXML; }

private:
    void ReadChildren();

    OBXMLText& mOwner;
    OBXML& mXML;
};

// Reads nothing of its own element, so that known elements inside an unknown one are still read.
class OBNullXMLNodeReader : public OBXMLNodeReader {
public:
    using OBXMLNodeReader::OBXMLNodeReader;

protected:
    void CountProgress() override {}
};

// Passes over its element and everything in it.
class OBSkippedXMLNodeReader : public OBXMLNodeReader {
public:
    using OBXMLNodeReader::OBXMLNodeReader;

    void Read() override {}
};
