// Scopes that keep a walk of an XML cursor balanced: each brings the cursor back to the parent
// when it ends, if it entered a child.
#pragma once

#include "Core/Common/xml/OBXML.h"

#include <string_view>

class OBXMLNodeAccess {
public:
    virtual ~OBXMLNodeAccess();
    OBXMLNodeAccess(const OBXMLNodeAccess&) = delete;
    OBXMLNodeAccess& operator=(const OBXMLNodeAccess&) = delete;

    void AppendText(std::string_view text) { mXML->AppendText(text); }
    void SetAttribute(std::string_view name, std::string_view value) { mXML->SetAttribute(name, value); }
    void SetAttribute(std::string_view name, int value) { mXML->SetAttribute(name, value); }
    [[nodiscard]] bool IsEntered() const { return mEntered; }

protected:
    // The cursor must outlive the scope.
    OBXMLNodeAccess(OBXML& xml, bool entered) : mXML(&xml), mEntered(entered) {}

private:
    OBXML* mXML;
    bool mEntered;
};

// Enters the first child with the name for reading; IsEntered says whether there was one.
class OBXMLReadNode : public OBXMLNodeAccess {
public:
    OBXMLReadNode(OBXML& xml, std::string_view name);
};

// Appends a child with the name for writing and enters it.
class OBXMLNewNode : public OBXMLNodeAccess {
public:
    OBXMLNewNode(OBXML& xml, std::string_view name);
};
