/*
 * Writes notes as it finds them, with no list gathered first. The position is a character offset
 * into the source, so progress is measured in text length and a step resumes where the last search
 * stopped. The first step sets up the pages and the heading before any note is written.
 */
#include "Common/script-reports/OBScriptNoteReport.h"

#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

namespace {

constexpr std::int32_t kNotesPerStep = 10;
constexpr std::int32_t kNoteRightInset = 36;

} // namespace

OBScriptNoteReport::OBScriptNoteReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                                       OBScriptNoteReportPrefs& prefs)
    : OBReportImp(source, result, prefs, documentName),
      mNotePrefs(prefs)
{
}

std::uint32_t OBScriptNoteReport::GetStepCount()
{
    return static_cast<std::uint32_t>(Source().TextLength());
}

std::string OBScriptNoteReport::ReportName() const
{
    return OmbrelString(369);
}

std::string OBScriptNoteReport::ProgressTitle() const
{
    return OmbrelString(263);
}

std::string OBScriptNoteReport::TitleSuffix() const
{
    return OmbrelString(193);
}

bool OBScriptNoteReport::DoStep(std::uint32_t& position)
{
    if (position == 0) {
        SetUpPages();
        WriteHeading();
        // Laid out once, so that each note's page is read without laying the text out again.
        Source().PageCount(true);
    }
    WriteNotesStep(position);
    return position != static_cast<std::uint32_t>(Source().TextLength());
}

void OBScriptNoteReport::WriteNotesStep(std::uint32_t& position)
{
    auto offset = static_cast<std::int32_t>(position);
    // Excluded notes count too, so a step may write fewer than ten.
    for (std::int32_t count = 0; count < kNotesPerStep; ++count) {
        const OBEmbeddedRef found = Source().FindEmbeddedRef(OBSearchDirection::Forward, offset, OBScriptNote::kType);
        if (found.IsEmpty()) {
            // With no note left, the offset goes to the end of the text, which is what makes
            // DoStep report that it is done.
            offset = Source().TextLength();
            break;
        }
        // The search goes on past the note's characters.
        offset += OBTxeText::kEmbedLength;
        const OBScriptNote note(found.Item());
        if (!mNotePrefs.IsExcluded(note.GetID()))
            WriteNote(note, offset);
    }
    // DoStep stops just when the position equals the text length, so the offset must not end up
    // beyond it.
    position = static_cast<std::uint32_t>(std::min(offset, Source().TextLength()));
}

void OBScriptNoteReport::WriteNote(const OBScriptNote& note, std::int32_t offset)
{
    const OBReportLineFormat page = LineFormat(kDetailLine);
    WriteSceneLine(offset, "P." + Source().PageLabelAt(offset, false), LineFormat(kSecondHeadingLine), page, page.Font(),
                   0);
    ApplyElement(LineFormat(kDetailLine, 1, kNoteRightInset));
    Insert(std::string(1, note.GetMarker()) + " - ");
    // A note without a text still gets its line, with the marker and the dash alone.
    if (note.Text() != nullptr)
        Insert(note.Text()->GetText(OBDocumentRangeSpec(), false, true));
    Insert("\r\r");
}
