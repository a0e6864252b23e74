// How one revised run of a script is drawn: in its set's colour and style, or only marked in the margin. Made on the
// stack for each revised run drawn.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRecords.h"

#include <cstdint>

class OBSPText;

// What applying a revision did to the run being drawn, for the run drawing to use and undo.
struct OBRevisionRunLook {
    OBColor mColor;
    bool mColorForced = false;
    bool mStyleSaved = false;
    txeStyleRecord mSavedStyle{};
    txeStyleRecord mSavedScratch{};
    txeTextSettings mSavedPortText{};
};

class TextRevisionStyleHandler {
public:
    virtual ~TextRevisionStyleHandler() = default;

    // The ID shown in the "Last" mode: one more than the revision index of the page holding the position, -1 when
    // the page holds no revision.
    virtual std::int32_t ShownRevision(OBSPText& text, std::int32_t position);
    // The set's colour, unless printing with coloured revisions off, and its style added to the run's; the run's ID
    // becomes the line's pending mark even when no set has it.
    virtual void ApplyRevision(OBSPText& text, txeDocument* document, txeRunWalker& walker, std::int32_t runID,
                               OBRevisionRunLook& look);
    // The run's ID becomes the line's pending mark; the run looks as it is.
    virtual void MarkOnly(OBSPText& text, std::int32_t runID);

private:
    void ApplyStyle(txeDocument* document, txeRunWalker& walker, std::uint32_t style, OBRevisionRunLook& look);
};

// Puts back the run record, drawing state and port face that ApplyRevision changed.
void OBRestoreRevisionStyle(txeRunWalker& walker, const OBRevisionRunLook& look);
