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
class OBXMLText;

class OBXMLSPEmbeddedRefNodeWriter : public OBXMLNodeWriter {
public:
    // The object at the offset of the holder, the script's text or a text inside it (a note's); its paragraphs take
    // the script's elements. Both must outlive the writer.
    OBXMLSPEmbeddedRefNodeWriter(OBXML& xml, std::string_view name, OBSPText& script, OBTxeText& holder,
                                 std::int32_t offset)
        : OBXMLNodeWriter(xml, name), mScript(script), mHolder(holder), mOffset(offset)
    {
    }

protected:
    // The text's paragraphs as script paragraphs under the element, each with the user data of its place in the
    // lists; an empty text as one empty Scene Heading. The number of paragraphs written.
    std::size_t WriteText(OBTxeText& text, std::span<const OBXMLUserDataList> userData = {});
    OBSPText& GetScript() const { return mScript; }
    // What the object's paragraphs keep, in their order; only a script text keeps anything for them.
    std::vector<OBXMLUserDataList> HeldUserData() const;

private:
    OBSPText& mScript;
    OBTxeText& mHolder;
    std::int32_t mOffset;
};

class OBXMLSPEmbeddedRefNodeReader : public OBXMLNodeReader {
public:
    // Into the target, the text of the script being read or a text inside it (a note's), whose paragraphs take the
    // script's elements; the owner hands the element's children on. All must outlive the reader.
    OBXMLSPEmbeddedRefNodeReader(OBXMLText& owner, OBXML& xml, OBSPXMLText& script, OBTxeText& target);

    // The element's Paragraph children are read once, into a scratch script from which the object is built and
    // inserted at the end of the target, the paragraphs' user data kept for it where the target is a script text;
    // an element without them inserts nothing.
    void Read() override;

protected:
    // The object made of the paragraphs read; null inserts nothing.
    virtual std::unique_ptr<OBEmbeddedRef> BuildObject(OBSPText& scratch) = 0;
    // The text whose elements the object's paragraphs take.
    OBSPText& GetScriptText() const;

private:
    OBSPXMLText& mScript;
    OBTxeText& mTarget;
};
