// The SmartType section: the six completion lists of a script and the separators of its scene headings.
#pragma once

#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Core/Common/xml/OBXML.h"

#include <string>
#include <vector>

class OBSPText;

// Appends an entry for each item element with text; empty items are skipped, repeated ones kept.
template <class Entry> class OBXMLSmartTypeListNodeReader : public OBXMLCollectionReader {
public:
    // The list must outlive the reader.
    OBXMLSmartTypeListNodeReader(OBXML& xml, std::vector<Entry>& list) : OBXMLCollectionReader(xml), mList(list) {}

    void ReadOne() override
    {
        if (std::string name = GetXML().GetText(); !name.empty())
            mList.emplace_back(std::move(name));
    }

private:
    std::vector<Entry>& mList;
};

// Without a SmartType under the cursor nothing changes; with one, every list is replaced by its element's items,
// a missing element emptying it. The cursor ends where it started.
void ReadSmartType(OBSPText& text, OBXML& xml);
// Every list, an empty one as an empty element; the cursor stays where it was.
void WriteSmartType(const OBSPText& text, OBXML& xml);
