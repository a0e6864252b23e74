// The DeletedText section: the points of a script where text was deleted under revision.
#pragma once

#include "Common/script-text/revisions/OBDeletionRun.h"
#include "Common/file-formats/OBXMLCollectionReader.h"
#include "Core/Common/xml/OBXML.h"

#include <cstdint>
#include <vector>

class OBDeletionMgr;

// Empties the manager when made and collects the points read; a point with a missing or negative number, or past
// the text's end, is dropped.
class OBXMLDeletedTextCollectionNodeReader : public OBXMLCollectionReader {
public:
    OBXMLDeletedTextCollectionNodeReader(OBXML& xml, OBDeletionMgr& deletions, std::int32_t textLength);

    void ReadOne() override;
    std::vector<OBDeletionRun>& GetRuns() { return mRuns; }

private:
    std::vector<OBDeletionRun> mRuns;
    std::int32_t mTextLength;
};

// Written only when there are points; the cursor stays where it was.
void WriteDeletedText(OBXML& xml, const OBDeletionMgr& deletions);
// A present section replaces the points, a missing one keeps them. The cursor ends where it started.
void ReadDeletedText(OBXML& xml, OBDeletionMgr& deletions, std::int32_t textLength);
