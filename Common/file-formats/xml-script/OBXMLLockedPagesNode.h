// The LockedPages section: where each locked page begins and how it is numbered.
#pragma once

#include "Common/script-text/pagination/OBPageRun.h"
#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Core/Common/xml/OBXML.h"

#include <cstdint>
#include <vector>

class OBSPText;

// Collects the pages in file order; a page whose position is missing or outside the text is dropped.
class OBXMLLockedPageCollectionNodeReader : public OBXMLCollectionReader {
public:
    OBXMLLockedPageCollectionNodeReader(OBXML& xml, std::int32_t textLength)
        : OBXMLCollectionReader(xml), mTextLength(textLength)
    {
    }

    void ReadOne() override;
    std::vector<OBPageRun>& GetPages() { return mPages; }

private:
    std::vector<OBPageRun> mPages;
    std::int32_t mTextLength;
};

// Always written, empty without locked pages; the cursor stays where it was.
void WriteLockedPages(OBXML& xml, const OBSPText& text);
// A present section replaces the locked pages, a missing one keeps them. The cursor ends where it started.
void ReadLockedPages(OBXML& xml, OBSPText& text, std::int32_t textLength);
