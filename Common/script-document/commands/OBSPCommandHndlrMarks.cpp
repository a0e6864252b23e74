// The scene numbers and labels of a script's paragraphs.
#include "Common/script-document/commands/OBSPCommandHndlr.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/questions/OBUserLiason.h"
#include "Core/Common/graphics/OBWaitCursor.h"

namespace {

constexpr std::int32_t kSceneNumberTitle = 132;
constexpr std::int32_t kSceneNumberPrompt = 235;
constexpr std::int32_t kLabelTitle = 240;
constexpr std::int32_t kLabelPrompt = 241;
constexpr std::int32_t kReplaceNumbersMessage = 238;
constexpr std::int32_t kReplaceNumbersExplanation = 239;
constexpr std::int32_t kClearNumbersStart = 236;
constexpr std::int32_t kClearNumbersOfEvery = 237;

OBSceneNumberMgr& SceneNumbers(OBSPText& text)
{
    return text.Data().Data().mSceneNumberMgr;
}

} // namespace

void OBSPCommandHndlr::EditSceneNumber()
{
    // Only scene headings carry scene numbers: from anywhere in a scene the command numbers its heading.
    OBSceneNumberMgr& numbers = SceneNumbers(Text());
    const std::int32_t heading = numbers.SceneHeadingAt(gSelectionStartPosition);
    // A negative position means that no scene heading belongs to the selection, so there is
    // nothing to number.
    if (heading < 0) {
        OBUserLiason::Get().Beep(1);
        return;
    }
    const std::optional<std::string> entered =
        AskText(OBStringResource(kSceneNumberTitle).GetString(), OBOmbrelString(kSceneNumberPrompt),
                numbers.GetParagraphMark(OBParagraphMarkKind::Number, OBTextPosition(heading)));
    // The document is marked modified only if the script reports that it took the number;
    // cancelling or a rejected number leaves it unmarked.
    if (entered && Text().Script().EditSceneNumber(OBParagraphRef(&Text(), heading), *entered))
        MarkModified();
}

void OBSPCommandHndlr::EditLabel(LabelTarget target)
{
    OBSPText& text = Text();
    OBSceneNumberMgr& numbers = SceneNumbers(text);
    if (target == LabelTarget::Next) {
        // The search starts one past the selection's end: a selection that ends at 30 is searched
        // from 31, so that Next moves on from where it stands.
        const std::int32_t after = text.RangeOf(gSelectionRangeSpec).mEnd + 1;
        const OBParDataInfo found = numbers.FindMarkedParagraph(OBParagraphMarkKind::Label, OBTextPosition(after),
                                                                OBSearchDirection::Forward, nullptr);
        if (found.mPosition < 0) {
            OBUserLiason::Get().Beep(1);
            return;
        }
        // Reading and setting the label below both go by the start of the selection, so the
        // selection must move to the found paragraph first. It stays there even if the prompt is
        // cancelled.
        text.SetSelection(OBRangeSpec(text.ParagraphWithoutReturn(found.mPosition)), 1);
        text.ScrollToSelectionStart();
    }
    const std::optional<std::string> entered =
        AskText(OBOmbrelString(kLabelTitle), OBOmbrelString(kLabelPrompt),
                numbers.GetParagraphMark(OBParagraphMarkKind::Label, gSelectionStartPosition));
    if (!entered)
        return;
    // Both targets end here: Current with the selection untouched, Next with the one set above.
    numbers.SetParagraphMark(OBParagraphMarkKind::Label, *entered, gSelectionStartPosition);
    text.InvalidateAll();
    MarkModified();
}

void OBSPCommandHndlr::NumberScenes(const OBElement& element, bool keepExisting, const std::string& startText,
                                    bool fromSelection)
{
    OBSceneNumberMgr& numbers = SceneNumbers(Text());
    // The tests run from left to right, so the question appears only when existing numbers would
    // be replaced. Keeping them, or having none, goes straight on.
    if (!keepExisting && numbers.HasAnyMark(OBParagraphMarkKind::Number) &&
        !Confirm(kReplaceNumbersMessage, kReplaceNumbersExplanation))
        return;
    {
        const OBWaitCursor wait;
        // Without fromSelection the numbering starts at offset 0, the beginning of the script;
        // otherwise at the start of the selection, whose end is not used.
        const std::int32_t start = fromSelection ? Text().RangeOf(gSelectionRangeSpec).mStart : 0;
        numbers.NumberScenes(element, keepExisting, startText, OBTextPosition(start));
    }
    MarkModified();
    // Comes after the block, so the wait cursor is gone before the document is refreshed.
    GetSPDocument()->Refresh();
}

void OBSPCommandHndlr::ClearSceneNumbers(const OBElement& element)
{
    // The question is put together from two strings and the element's display name, so that the
    // user sees which element's numbers will go.
    const std::string message = OBOmbrelString(kClearNumbersStart) +
                                OBOmbrelString(kClearNumbersOfEvery) + " " + element.GetDisplayName() +
                                " ?";
    // Confirm takes string numbers and cannot show a message built here, so the alert is called
    // directly, with the same rule that only 2 confirms.
    if (OBShowAlert(message, {}, 2, OBDialogTypeCaution) != 2)
        return;
    // Passing the element limits the clearing to the numbers of its paragraphs.
    SceneNumbers(Text()).ClearSceneNumbers(&element);
    MarkModified();
    GetSPDocument()->Refresh();
}
