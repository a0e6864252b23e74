/*
 * Ties the element definitions to the paragraphs of the script's text. The link is the style sheet
 * ID: applying an element writes it to the paragraph, and asking for a paragraph's element looks
 * that ID up in the element list. PrepareElement defines an element's styles in the text,
 * SetElementOfRange walks the paragraphs of a range, and SetElementOfParagraph changes one of them
 * and announces it. Offsets are resolved to paragraphs again after edits, because added or removed
 * parentheses move the text behind them.
 */
#include "Common/script-text/OBScript.h"

#include "Common/script-text/characters/OBCharacter.h"
#include "Common/elements/OBElementDefaults.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBAutoContinuedsProcessor.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StQuietFormatPosts.h"

#include <random>

namespace {

// An element keeps its space before in lines of its font; the text takes it in points.
OBParagraphDesc ParagraphDescOf(const OBElement& element, OBSPText& text)
{
    OBParagraphDesc desc = OBParagraphDescFromSpec(element.GetParagraphSpec());
    // Depends on the element's font: 2 lines with a blank line height of 12 give 24.
    desc.SetSpaceBefore(element.GetParagraphSpec().GetSpaceBefore() * text.BlankLineHeight(element.GetFontSpec()));
    return desc;
}

// A scrap carries its source as 4 bytes: a random start per run keeps another run's scripts from matching ours.
std::int32_t NextScrapSourceId()
{
    // Drawn once per run, while the counter rises with each script: a token of 1000 gives 1001,
    // then 1002. The sum is unsigned, so it wraps round instead of overflowing.
    static const std::uint32_t processToken = std::random_device()();
    static std::uint32_t counter = 0;
    return static_cast<std::int32_t>(processToken + ++counter);
}

} // namespace

OBScript::OBScript(OBUndoMgr* undoMgr)
    : mUndoMgr(undoMgr), mScrapSourceId(NextScrapSourceId()), mText(std::make_unique<OBSPText>(*this)),
      mContinuedsProcessor(std::make_unique<OBAutoContinuedsProcessor>(*this))
{
    mContinuedsProcessor->SetEnabled(true);
    InitSceneColors();
    StartObserving();
}

OBScript::~OBScript()
{
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    // Posted while the text and the elements still exist, since the members are destroyed only
    // after this body has run.
    center.Post(kScriptDestroyed, this);
    center.RemoveObserver(this, "");
    // A rebuild still waiting for idle time must not be delivered for a script that is gone.
    center.CancelDeferred(kBuildSceneListAtIdle, this);
}

void OBScript::SetMoreContinued(const OBMoreContinued& settings)
{
    const bool wereAutomatic = mMoreContinued.GetAutomaticCharacterContinueds() != 0;
    const bool markChanged = settings.ContinuedMarkText() != mMoreContinued.ContinuedMarkText();
    // The marks go while mMoreContinued still holds the old settings, old mark text included.
    // Switching automatic continueds on removes nothing, because wereAutomatic is false then.
    if (wereAutomatic && (settings.GetAutomaticCharacterContinueds() == 0 || markChanged))
        mContinuedsProcessor->RemoveAllContinuedMarks();
    mMoreContinued = settings;
}

void OBScript::SetElements(std::vector<OBElement> elements)
{
    mElements = OBElementList();
    mElements.GetElements() = std::move(elements);
}

void OBScript::CompleteElements()
{
    OBElementList defaults;
    MakeDefaultElements(defaults);
    // Starts at the index CompleteFrom answers and runs until At gives null, so the elements in
    // front of that index are not prepared again.
    for (std::int32_t index = mElements.CompleteFrom(defaults); OBElement* added = mElements.At(index); ++index)
        PrepareElement(added);
}

void OBScript::MakeDefaultElements(OBElementList& list)
{
    OBAppendDefaultElements(list, OBScriptDefaultElements());
}

void OBScript::ApplyElementDefinitions()
{
    for (OBElement& element : mElements.GetElements())
        PrepareElement(&element);
}

void OBScript::ResetElementsToDefaults()
{
    // Appended to what the list held, the defaults would stand beside elements of the same names.
    mElements = OBElementList();
    MakeDefaultElements(mElements);
    ApplyElementDefinitions();
}

bool OBScript::HasLockedPages() const
{
    return mText->Data().Data().mLockedPageMgr.HasLockedPages();
}

OBElement* OBScript::GetElementOfParagraph(const OBTextPosition& position)
{
    const OBRangeSpec caret(&position);
    return mElements.FindByStyleSheetID(mText->GetStyleSheetID(caret));
}

std::int32_t OBScript::GetElementTypeOfParagraph(const OBTextPosition& position)
{
    return OBElement::GetTypeCode(GetElementOfParagraph(position));
}

std::int32_t OBScript::FindSpeakerOfParagraph(std::string& name, const OBTextPosition& position, bool& crossedAction,
                                              bool& crossedHeading, bool stripExtension)
{
    crossedAction = false;
    crossedHeading = false;
    // The walk begins with the position's own paragraph, so a cue there is answered at once with
    // both flags false. The name is left as it was when no cue is found.
    std::int32_t offset = mText->GetOffset(position);
    for (;;) {
        const std::int32_t start = ParagraphStart(offset);
        const std::int32_t type = GetElementTypeOfParagraph(OBTextPosition(offset));
        if (type == OBElement::kCharacter) {
            name = mText->GetText(OBRangeSpec(ParagraphText(start)), false, false);
            if (stripExtension)
                name = OBStripCharacterExtension(name);
            return start;
        }
        if (type == OBElement::kAction)
            crossedAction = true;
        else if (type == OBElement::kSceneHeading)
            crossedHeading = true;
        // The offset just before a paragraph's start lies in the one before it: from a start of 40
        // the walk goes on at 39.
        offset = start - 1;
        if (offset < 1)
            return -1;
    }
}

std::int32_t OBScript::FindNextParagraphOfType(std::int32_t type, const OBTextPosition& position,
                                               bool* crossedHeading)
{
    const std::int32_t end = mText->GetRange(OBDocumentRangeSpec()).mEnd;
    // The comparison includes the end, so that an empty last paragraph, which starts exactly
    // there, is looked at too.
    for (std::int32_t start = ParagraphStart(mText->GetOffset(position)); start <= end;) {
        const std::int32_t found = GetElementTypeOfParagraph(OBTextPosition(start));
        if (found == type)
            return start;
        // Reached only by paragraphs that did not match, so a search for headings does not count
        // the one it finds. The flag is set but never cleared here; the caller must start it at
        // false.
        if (crossedHeading && found == OBElement::kSceneHeading)
            *crossedHeading = true;
        const std::int32_t next = mText->GetParagraphRange(start).mEnd;
        // A paragraph that ends no further than it starts, such as an empty last one, would keep
        // the loop in place for ever.
        if (next <= start)
            break;
        start = next;
    }
    return -1;
}

void OBScript::SetElementOfRange(const OBElement& element, const OBRangeSpec& spec, bool skipParentheses)
{
    OBTextUpdateGuard guard(*mText, 1);
    // Each paragraph's change is posted once, below, not once for each of its formats.
    const StQuietFormatPosts quiet(*mText);
    const OBGenericRange<int> range = mText->GetRange(spec);
    // The range's end is exclusive: 10 to 20 has its last character at 19, so a paragraph starting
    // at 20 keeps its element. An empty range stands for the paragraph at its caret.
    const std::int32_t last = range.mEnd != range.mStart ? range.mEnd - 1 : range.mEnd;
    const std::int32_t first = ParagraphText(range.mStart).mStart;
    // Last paragraph first, so that added or removed parentheses leave the offsets still to visit alone.
    for (std::int32_t offset = ParagraphText(last).mEnd; offset >= first;) {
        // Taken before the change and still valid after it, because parentheses come and go only
        // from this start onward. One less is then still the end of the paragraph before.
        const std::int32_t start = ParagraphStart(offset);
        SetElementOfParagraph(element, offset, skipParentheses);
        offset = start - 1;
    }
}

void OBScript::SetElementOfParagraph(const OBElement& element, std::int32_t offset, bool skipParentheses)
{
    const std::int32_t start = ParagraphStart(offset);
    const OBTextPosition startPosition(start);
    // The old element and ID must be read before ApplyParagraphFormat overwrites the style sheet
    // ID they are found by.
    const OBElement* old = GetElementOfParagraph(startPosition);
    const OBStyleSheetID oldID = mText->GetStyleSheetID(OBRangeSpec(start));
    const OBStyleSheetID newID = element.GetParagraphSpec().GetStyleSheetID();
    const std::int32_t type = OBElement::GetTypeCode(&element);

    if (type != OBElement::kSceneHeading) {
        // A paragraph that is no heading keeps no scene title, summary or colour. Where the offset
        // has no run, or one of another class, there is nothing to clear.
        if (auto* run = dynamic_cast<OBSPParagraphRun*>(mText->ParagraphDataMgr().FindRunAt(start))) {
            run->SetSceneTitle("");
            run->SetSceneSummary("");
            run->SetColorIndex(0);
        }
    }
    ApplyParagraphFormat(element, offset);
    // The mark belongs to the range, so it takes the element's font along with the text.
    const OBRangeSpec paragraph(
        mText->GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(start))));
    OBFontDesc font = OBFontDescFromSpec(element.GetFontSpec());
    // The custom style holds the revision stamp, which belongs to the text, not to the element.
    font.SetCustomStyleValid(false);
    mText->SetFontDesc(font, paragraph, false);
    // Giving a paragraph the style it already has leaves its parentheses alone. With a real
    // change, "(softly)" turned from Parenthetical into Dialogue becomes "softly". Between two
    // different Parenthetical styles the pair is removed and then added again.
    const bool styleChanged = !skipParentheses && oldID.DifferentParagraphStyle(newID);
    if (styleChanged && OBElement::GetTypeCode(old) == OBElement::kParenthetical)
        RemoveParentheses(start);
    if (styleChanged && type == OBElement::kParenthetical)
        AddParentheses(start);
    // The paragraph's own number only: not that of the heading it follows.
    mText->Data().Data().mSceneNumberMgr.SetParagraphMark(OBParagraphMarkKind::Number, "", startPosition);

    const OBTextInterface* textSender = mText.get();
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    // Posted once the format, font, parentheses and number are all in place, so that observers who
    // read the paragraph find it finished.
    center.Post(kTextChanged, textSender);
    center.Post(kCheckMaxScrollChanged, textSender);
    center.Post(kElementChanged, this);
}

void OBScript::ApplyParagraphFormat(const OBElement& element, std::int32_t offset)
{
    mText->ApplyStyleSheetToParagraph(element.GetParagraphSpec().GetStyleSheetID(), OBTextPosition(offset));
    // The ids alone leave the paragraph's own formats as they were.
    const OBRangeSpec paragraph(
        mText->GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(ParagraphStart(offset)))));
    mText->SetParagraphDesc(ParagraphDescOf(element, *mText), paragraph);
}

bool OBScript::HasParagraphFormatOf(const OBElement& element, std::int32_t offset)
{
    // Only the style sheet and the three indents are compared. A paragraph whose space before
    // differs still counts as having the element's format.
    const OBParagraphDesc wanted = ParagraphDescOf(element, *mText);
    const std::int32_t start = ParagraphStart(offset);
    const OBParagraphDesc present = mText->GetParagraphDesc(OBRangeSpec(start, start));
    return !mText->GetStyleSheetID(OBRangeSpec(start))
                .DifferentParagraphStyle(element.GetParagraphSpec().GetStyleSheetID()) &&
           present.SameFirstIndent(wanted) && present.SameLeftIndent(wanted) && present.SameRightIndent(wanted);
}

void OBScript::RemoveParentheses(std::int32_t offset)
{
    const OBGenericRange<int> paragraph = ParagraphText(offset);
    // In an empty paragraph mEnd - 1 would lie before its start, outside the paragraph.
    if (paragraph.mStart >= paragraph.mEnd)
        return;
    // The closing one first, so that the start stays where it is.
    if (mText->CharAt(paragraph.mEnd - 1) == ')')
        mText->DeleteText(OBRangeSpec(paragraph.mEnd - 1, paragraph.mEnd));
    // Tested apart from the closing one, so "(softly" loses its single parenthesis too.
    // Parentheses within the text are not touched.
    if (mText->CharAt(paragraph.mStart) == '(')
        mText->DeleteText(OBRangeSpec(paragraph.mStart, paragraph.mStart + 1));
}

void OBScript::AddParentheses(std::int32_t offset)
{
    const OBGenericRange<int> paragraph = ParagraphText(offset);
    if (paragraph.mStart >= paragraph.mEnd) {
        // Into the paragraph itself, wherever the selection is, with the caret left between the two.
        mText->InsertText("()", OBRangeSpec(paragraph.mStart), false, false);
        mText->SetSelection(OBRangeSpec(paragraph.mStart + 1), 0);
        const OBTextInterface* textSender = mText.get();
        OBNotificationCenter::Instance().Post(kSelectionChanged, textSender);
        return;
    }
    // The closing one goes in first, since an opening one would push mEnd along by one. For
    // "softly" at 10 to 16, ")" is inserted at 16 and then "(" at 10. A side that already has its
    // parenthesis gets no second one.
    if (mText->CharAt(paragraph.mEnd - 1) != ')')
        mText->InsertText(")", OBRangeSpec(paragraph.mEnd), false, false);
    if (mText->CharAt(paragraph.mStart) != '(')
        mText->InsertText("(", OBRangeSpec(paragraph.mStart), false, false);
}

void OBScript::PrepareElement(OBElement* element)
{
    if (element == nullptr)
        return;
    OBParagraphSpec& paragraph = element->GetParagraphSpec();
    if (OBElement::GetTypeCode(element) == OBElement::kParenthetical) {
        const std::int32_t width = mText->GetGraphics().GetTextDimension("(", element->GetFontSpec()).mWidth;
        // The first line starts left of the others by the width of "(" in the element's own font:
        // a width of 7 gives -7. The value is set rather than added to, so preparing an element
        // again does not move it further.
        paragraph.SetFirstIndent(-width);
    }
    // Comes after the indent is set, so that the styles are defined from the adjusted paragraph
    // values.
    mText->DefineElementStyles(element->GetFontSpec(), paragraph);
}

std::int32_t OBScript::ParagraphStart(std::int32_t offset)
{
    return mText->GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithMark, OBRangeSpec(offset))).mStart;
}

OBGenericRange<int> OBScript::ParagraphText(std::int32_t offset)
{
    // Without the mark, an empty paragraph has equal start and end, which is what the parenthesis
    // methods test for.
    return mText->GetRange(OBParagraphRangeSpec(OBParagraphRangeSpec::kWithoutMark, OBRangeSpec(offset)));
}
