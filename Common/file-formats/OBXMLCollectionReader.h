// The base of the readers of repeated sibling elements of the XML document format.
#pragma once

#include "Core/Common/xml/OBXML.h"

#include <functional>
#include <string_view>
#include <utility>

class OBXMLCollectionReader {
public:
    // The cursor must outlive the reader.
    explicit OBXMLCollectionReader(OBXML& xml) : mXML(xml) {}
    virtual ~OBXMLCollectionReader() = default;
    OBXMLCollectionReader(const OBXMLCollectionReader&) = delete;
    OBXMLCollectionReader& operator=(const OBXMLCollectionReader&) = delete;

    // Reads every child of the element under the cursor that has the name, in document order,
    // skipping children of other names. The cursor ends where it started, also when a read throws.
    void ReadAll(std::string_view name);

    // Called with the cursor on one element of the collection; leaves it there.
    virtual void ReadOne() = 0;

protected:
    OBXML& GetXML() const { return mXML; }

private:
    OBXML& mXML;
};

// Calls the function with the cursor on each child of that name.
class OBXMLEachChild : public OBXMLCollectionReader {
public:
    OBXMLEachChild(OBXML& xml, std::function<void()> read) : OBXMLCollectionReader(xml), mRead(std::move(read)) {}
    void ReadOne() override { mRead(); }

private:
    std::function<void()> mRead;
};
