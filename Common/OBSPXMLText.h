// Ties a script to an XML cursor: its paragraphs name their elements, and its embedded objects are
// read by the readers registered for their element names.
#pragma once

#include "Common/OBXMLText.h"

#include <functional>
#include <map>
#include <string>

class OBElement;
class OBSPText;

class OBSPXMLText : public OBXMLText {
public:
    using EmbeddedReaderMaker = std::function<std::unique_ptr<OBXMLNodeReader>(OBSPXMLText&, OBXML&)>;

    // The cursor and the text must outlive this object.
    OBSPXMLText(OBXML& xml, OBSPText& text);

    // An embedded object with no registered reader is passed over whole, so that its own
    // paragraphs never join the script's.
    std::unique_ptr<OBXMLNodeReader> CreateNodeReader() override;
    std::unique_ptr<OBXMLNodeWriter> CreateParagraphWriter(const OBGenericRange<int>& range) override;
    // The font of the element of the paragraph being read.
    OBFontDesc FontAtTextEnd() override;

    // The element of the paragraph whose content is read next; null for none.
    void SetParagraphElement(const OBElement* element) { mParagraphElement = element; }

    OBSPText& GetSPText() const { return mText; }

private:
    static const std::map<std::string, EmbeddedReaderMaker, std::less<>>& EmbeddedReaders();
    static bool IsEmbeddedElement(const std::string& name);

    OBSPText& mText;
    const OBElement* mParagraphElement = nullptr;
};
