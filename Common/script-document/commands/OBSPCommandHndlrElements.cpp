// Element formats applied again, and the extensions of character cues.
#include "Common/script-document/commands/OBSPCommandHndlr.h"
#include "Common/script-text/pagination/OBMoreContinued.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

#include <array>

namespace {

constexpr std::int32_t kReapplyUndoName = 1012;
constexpr std::int32_t kInsertElementUndoName = 16;
constexpr std::uint32_t kAllCapitals = 0x8000;
// CharacterExtensionOf picks from these by index, so the order must stay in step with its cases.
constexpr std::array<const char*, 4> kExtensions = {"O.S.", "o.s.", "V.O.", "v.o."};

// Cuts the text where the mark first stands.
void CutAt(std::string& text, const std::string& mark)
{
    // An empty mark would be found at 0 and erase the entire cue, hence the test. What follows the
    // mark is cut along with it.
    if (const std::size_t found = text.find(mark); !mark.empty() && found != std::string::npos)
        text.erase(found);
}

// The cue without any extension or continued mark, nor the blanks after it.
std::string StrippedCue(std::string text, const std::string& continuedMark)
{
    // For "JOHN (O.S.) (V.O.)" the first pass cuts at "(O.S.)" and leaves "JOHN ", the later
    // passes find nothing, and trimming gives "JOHN".
    for (const char* extension : kExtensions)
        CutAt(text, "(" + std::string(extension) + ")");
    CutAt(text, continuedMark);
    // In a cue of blanks alone nothing is found, and npos + 1 wraps to 0, so the text becomes
    // empty.
    text.erase(text.find_last_not_of(" \t\r") + 1);
    return text;
}

} // namespace

void OBSPCommandHndlr::ReapplyElements(OptionKey option)
{
    OBSPText& text = Text();
    const OBGenericRange<int> selection = text.RangeOf(gSelectionRangeSpec);
    // The end of a selection is exclusive. One from 10 to 20 has 19 as its last character; taking
    // 20 could bring in the next paragraph. A bare caret uses its own position.
    const std::int32_t last = selection.mEnd > selection.mStart ? selection.mEnd - 1 : selection.mEnd;
    OBGenericRange<int> paragraph = text.ParagraphWithoutReturn(last);
    text.SuppressDrawing();
    {
        const StUndoGroup group(text, kReapplyUndoName);
        for (;;) {
            if (const OBElement* element = text.FindElementAt(OBRangeSpec(paragraph.mStart))) {
                // A copy, so that the element applied does not depend on the pointer staying valid
                // while the paragraph's attributes change.
                const OBElement applied = *element;
                // Down clears the range's attributes before the element is set; Up sets the
                // element over them.
                if (option == OptionKey::Down)
                    text.ClearRangeAttributes(OBRangeSpec(paragraph));
                text.SetElement(applied, OBRangeSpec(paragraph), false);
            }
            if (paragraph.mStart == 0)
                break;
            // One before the paragraph's start is the return that ends the previous paragraph. At
            // start 0 there is none, so the loop has to stop before this step.
            paragraph = text.ParagraphWithoutReturn(paragraph.mStart - 1);
            if (paragraph.mEnd <= selection.mStart)
                break;
        }
    }
    text.ResumeDrawing(true);
    MarkModified();
}

std::string OBSPCommandHndlr::CharacterExtensionOf(std::int32_t command)
{
    switch (command) {
    case kCmdToggleContinued: return Text().MoreContinued().ContinuedMarkText();
    case kCmdToggleOffScreen: return kExtensions[0];
    case kCmdToggleOffScreenLower: return kExtensions[1];
    case kCmdToggleVoiceOver: return kExtensions[2];
    case kCmdToggleVoiceOverLower: return kExtensions[3];
    default: return {};
    }
}

void OBSPCommandHndlr::ToggleCharacterExtension(const std::string& extension)
{
    OBSPText& text = Text();
    const OBGenericRange<int> paragraph = text.ParagraphWithoutReturn(text.RangeOf(gSelectionRangeSpec).mStart);
    const std::string cue = text.GetText(OBRangeSpec(paragraph), false, false);
    // Looked for in the cue as it stands, since stripping takes the extension away and the answer
    // would be lost.
    const bool present = cue.find(extension) != std::string::npos;
    const std::string stripped = StrippedCue(cue, text.MoreContinued().ContinuedMarkText());
    text.SuppressDrawing();
    if (present) {
        text.InsertText(stripped, OBRangeSpec(paragraph), false, true);
    } else {
        // The stripped cue, the font change and the extension are three edits that are undone as
        // one.
        const StUndoGroup group(text, kInsertElementUndoName);
        text.InsertText(stripped, OBRangeSpec(paragraph), false, true);
        // The old paragraph end no longer holds once the cue is replaced, so the caret is placed
        // by the new length: "JOHN" in a paragraph at 50 puts it at 54.
        text.SetSelection(OBRangeSpec(paragraph.mStart + static_cast<std::int32_t>(stripped.size())), 0);
        // The extension keeps its own letter case in a cue set in capitals.
        text.SetFontDesc(OBFontDescStyleMask(kAllCapitals), gSelectionRangeSpec, true);
        // "V.O." goes in as " (V.O.)", while a text that brings its own opening parenthesis, as a
        // continued mark may, gets only the blank.
        text.InsertText(extension.starts_with("(") ? " " + extension : " (" + extension + ")", gSelectionRangeSpec,
                        false, true);
    }
    text.ResumeDrawing(true);
    MarkModified();
}
