/*
 * Gives a revised run its set's colour and style for drawing, and afterwards puts the run back.
 * ApplyRevision fills an OBRevisionRunLook: the colour is only noted there, while the style is
 * written straight into the walker's records and the graphics port. Once the run is drawn,
 * OBRestoreRevisionStyle needs the same walker and look, or the added style would stay in the
 * records and the port.
 */
#include "Common/script-text/revisions/TextRevisionStyleHandler.h"

#include "Common/reports/OBPrintOptions.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextDrawHooks.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txePlatformGraphics.h"

std::int32_t TextRevisionStyleHandler::ShownRevision(OBSPText& text, std::int32_t position)
{
    const std::int32_t index = PageRevisionIndex(text, text.PageIndexAt(position, false));
    // Index 2 is shown as 3, but a negative index stays -1 and does not become 0.
    return index < 0 ? -1 : index + 1;
}

void TextRevisionStyleHandler::ApplyRevision(OBSPText& text, txeDocument* document, txeRunWalker& walker,
                                             std::int32_t runID, OBRevisionRunLook& look)
{
    if (const OBRevisionObject* set = text.Data().Data().mRevisionMgr.FindRevisionByID(runID)) {
        if (!text.IsPrinting() || OBPrintOptions::ReadPrintColoredRevisions()) {
            look.mColor = set->GetColor();
            look.mColorForced = true;
        }
        if (set->GetStyle() != 0)
            ApplyStyle(document, walker, set->GetStyle(), look);
    }
    MarkOnly(text, runID);
}

void TextRevisionStyleHandler::MarkOnly(OBSPText& text, std::int32_t runID)
{
    text.SetRevisionDrawState(runID);
}

void TextRevisionStyleHandler::ApplyStyle(txeDocument* document, txeRunWalker& walker, std::uint32_t style,
                                          OBRevisionRunLook& look)
{
    txePlatformGraphics& graphics = txeGraphics();
    // The copies must be taken before the changes below, as they are all the restore has to work
    // from.
    look.mStyleSaved = true;
    look.mSavedStyle = *walker.walkStyle;
    look.mSavedScratch = walker.walkScratchStyle;
    look.mSavedPortText = graphics.TextSettings();
    for (int bit = 0; bit < 32; ++bit) {
        // A style of 3 sets entries 0 and 1 to -1 and leaves the other thirty as they were.
        if ((style >> bit) & 1U) {
            walker.walkStyle->styleValues[bit] = -1;
            walker.walkScratchStyle.styleValues[bit] = -1;
        }
    }
    // The engine takes a run's face from the record whenever it sets the port for a piece of the run.
    walker.walkStyle->faceBits |= style;
    walker.walkScratchStyle.faceBits |= style;
    txeTextSettings settings = look.mSavedPortText;
    settings.face = static_cast<std::int16_t>(settings.face + static_cast<std::int16_t>(style));
    graphics.SetTextSettings(settings);
    txeMeasureStyle(document, walker.walkStyle);
}

void OBRestoreRevisionStyle(txeRunWalker& walker, const OBRevisionRunLook& look)
{
    // A run whose set has no style, or whose ID has no set, saved nothing, and copying its blank
    // records back would wipe the run's own.
    if (!look.mStyleSaved)
        return;
    *walker.walkStyle = look.mSavedStyle;
    walker.walkScratchStyle = look.mSavedScratch;
    txeGraphics().SetTextSettings(look.mSavedPortText);
}
