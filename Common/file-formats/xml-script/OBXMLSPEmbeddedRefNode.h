// The bases of the readers and writers of embedded objects whose content is script text (omitted scenes, dual
// dialogue): the content travels as script Paragraph elements inside the object's element, through a scratch script
// with the document's elements.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"
#include "Common/file-formats/OBXMLNodeWriter.h"
#include "Core/Common/xml/OBXMLUserData.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class OBEmbeddedRef;
class OBSPText;
class OBSPXMLText;
class OBTxeText;

class OBXMLSPEmbeddedRefNodeWriter : public OBXMLNodeWriter {
public:
    // The object at the offset of the owner text, which must outlive the writer.
    OBXMLSPEmbeddedRefNodeWriter(OBXML& xml, std::string_view name, OBSPText& owner, std::int32_t offset)
        : OBXMLNodeWriter(xml, name), mOwner(owner), mOffset(offset)
    {
    }

protected:
    // The text's paragraphs as script paragraphs under the element, each with the user data of its place in the
    // lists; an empty text as one empty Scene Heading. The number of paragraphs written.
    std::size_t WriteText(OBTxeText& text, std::span<const OBXMLUserDataList> userData = {});
    OBSPText& GetOwner() const { return mOwner; }
    // What the object's paragraphs keep, in their order.
    std::vector<OBXMLUserDataList> HeldUserData() const;

private:
    OBSPText& mOwner;
    std::int32_t mOffset;
};

class OBXMLSPEmbeddedRefNodeReader : public OBXMLNodeReader {
public:
    // The owner's text is the one read into; the owner must outlive the reader.
    OBXMLSPEmbeddedRefNodeReader(OBSPXMLText& owner, OBXML& xml);

    // The element's Paragraph children are read once, into a scratch script from which the object is built and
    // inserted at the end of the text, the paragraphs' user data kept for it; an element without them inserts
    // nothing.
    void Read() override;

protected:
    // The object made of the paragraphs read; null inserts nothing.
    virtual std::unique_ptr<OBEmbeddedRef> BuildObject(OBSPText& scratch) = 0;
    OBSPText& GetTarget() const { return mTarget; }

private:
    OBSPXMLText& mOwner;
    OBSPText& mTarget;
};
