// The Tabstops element of a text document's paragraph: each tab stop's place in inches and its kind.
#pragma once

#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Common/file-formats/OBXMLNodeWriter.h"
#include "Core/Common/xml/OBXML.h"

#include <cstdint>
#include <vector>

// One tab stop of a paragraph.
struct OBTabStop {
    enum Kind : std::int32_t { kNone = 0, kLeft = 1, kCenter = 2, kRight = 3, kDecimal = 4 };

    std::int32_t mPosition = 0; // points
    std::int32_t mKind = kNone;
    std::int32_t mReserved = 1;

    friend bool operator==(const OBTabStop&, const OBTabStop&) = default;
};

// Collects the tab stops in file order; one with a negative or unreadable place, or a kind other than "Left",
// "Center", "Right" or "Decimal" exactly, is dropped.
class OBXMLTabStopCollectionNodeReader : public OBXMLCollectionReader {
public:
    using OBXMLCollectionReader::OBXMLCollectionReader;

    void ReadOne() override;
    const std::vector<OBTabStop>& GetTabStops() const { return mTabStops; }

private:
    std::vector<OBTabStop> mTabStops;
};

// Appends Tabstops, to be made only for a paragraph that has tab stops; a kind outside 1 to 4 is written empty.
class OBXMLTabStopsNodeWriter : public OBXMLNodeWriter {
public:
    // The list must outlive the writer.
    OBXMLTabStopsNodeWriter(OBXML& xml, const std::vector<OBTabStop>& tabStops)
        : OBXMLNodeWriter(xml, "Tabstops"), mTabStops(tabStops)
    {
    }

    void Write() override;

private:
    const std::vector<OBTabStop>& mTabStops;
};

// The tab stops of the Tabstops under the cursor; none without one. The cursor ends where it started.
std::vector<OBTabStop> OBReadTabStops(OBXML& xml);
