/*
 * Chooses the pages of a script that print and sends them to the job one at a time. Run brings the
 * text into its output form, builds one navigator for the script and one for the title page, and
 * filters the script's pages by revision, parity and character. PrintDocument then leads to
 * PrintPage, which takes its page from whichever navigator NextRun returns and moves that
 * navigator on. The navigators therefore hold the printing position, and the guards in Run must
 * last until PrintDocument returns.
 */
#include "Common/script-document/printing/OBPrintScript.h"

#include "Common/script-text/characters/OBCharacter.h"
#include "Common/elements/OBElement.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBAutoContinuedsProcessor.h"
#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/printing/OBTxePrinter.h"
#include "TxeText/Common/pages/StPageLayout.h"

namespace {

constexpr std::int32_t kCharacterNameStyle = 4;
constexpr std::int32_t kCharacterNameSize = 12;
constexpr std::int32_t kCharacterNameDrop = 36;

// The lookup holds the text by reference, so it must not be called once the text is gone.
OBPageNavigator::LabelLookup LabelsOf(OBMultiPageText& text)
{
    return [&text](const std::string& label) { return text.PageIndexFromLabel(label); };
}

// The extension is stripped from the cue alone, so a name given with an extension would not match;
// case does not matter.
bool IsCueOf(const std::string& cue, const std::string& name)
{
    return OBStringUtil::EqualNoCase(OBStripCharacterExtension(cue), name);
}

// A title page of nothing but spaces and returns is no title page: it would print as a blank sheet.
bool HoldsText(OBRTText& text)
{
    const std::string all = text.GetText(OBRangeSpec(0, text.TextLength()), false, false);
    return all.find_first_not_of(" \t\r") != std::string::npos;
}

} // namespace

// Ties the output form to a scope. Whether the text has objects is found once, before BeginOutput,
// so that both ends agree on laying out again. The destructor ends the output form first, since
// the new layout has to see the text as it stands afterwards; mLayout is still held then, because
// members go after the destructor's body.
class OBPrintScript::StOutput {
public:
    explicit StOutput(OBSPDocument& document)
        : mDocument(document), mLayout(*document.GetSPText()), mChangesText(HasObjects(*document.GetSPText()))
    {
        mDocument.BeginOutput();
        if (mChangesText)
            mDocument.GetSPText()->LayOutAgain();
    }
    ~StOutput()
    {
        mDocument.EndOutput();
        if (mChangesText)
            mDocument.GetSPText()->LayOutAgain();
    }
    // A copy would call EndOutput a second time for one BeginOutput.
    StOutput(const StOutput&) = delete;
    StOutput& operator=(const StOutput&) = delete;

private:
    // Notes and omitted scenes, which the output form hides, are objects in the text: a text without any prints as
    // it stands, laid out already.
    static bool HasObjects(OBSPText& text)
    {
        std::int32_t offset = 0;
        return !text.NearestEmbedRun(false, offset).IsEmpty();
    }

    OBSPDocument& mDocument;
    StPageLayout mLayout;
    bool mChangesText;
};

OBPrintScript::OBPrintScript(const OBPrintContext& job, OBSPDocument& document, std::string rangeText,
                             bool printTitlePage)
    : OBPrintObject(job, document.GetName(), 0), mDocument(document), mText(*document.GetSPText()),
      mRangeText(std::move(rangeText)), mPrintTitlePage(printTitlePage)
{
}

bool OBPrintScript::Run()
{
    // The order of the locals matters, as they are undone in reverse: the title layout first, then
    // the output form, the colour choices, and last the guard on the continueds.
    OBAutoContinuedsProcessor& continueds = mDocument.GetScript().GetAutoContinuedsProcessor();
    continueds.ProcessWholeText();
    const OBAutoContinuedsProcessor::StTextPutBack putBack(continueds);
    const OBPrintOptions::StHeldColorChoices colorChoices;
    // The pages are chosen on the text as it prints, which hidden notes change.
    const StOutput output(mDocument);
    mPages = std::make_unique<OBPageNavigator>(mText.PageCount(true), OBPrintOptions::Get().GetPrintBackwards(),
                                               mRangeText, LabelsOf(mText));
    mPages->ReportError();
    FilterPages();
    // Nothing left to print is not a failure. The title page does not print alone here either,
    // even when it was asked for.
    if (!mPages->HasCurrent())
        return true;
    OBRTText& titlePage = mDocument.GetTitlePage();
    const StPageLayout titleLayout(titlePage);
    // With a count of 0 the navigator has no page, and NextRun passes it over. The title pages run
    // forwards even when the script prints backwards.
    mTitlePages = std::make_unique<OBPageNavigator>(mPrintTitlePage && HoldsText(titlePage) ? titlePage.PageCount(true) : 0, false, "",
                                                    LabelsOf(titlePage));
    return PrintDocument();
}

void OBPrintScript::FilterPages()
{
    // Parity is tested only on pages that passed the revision test, and after it, because
    // FilterByRevision calls Select on a passing page and the parity test may still have to skip
    // that page.
    for (std::int32_t page = 0; page < mPages->PageCount(); ++page)
        if (FilterByRevision(page))
            FilterByParity(page);
    const std::string sides = OBPrintOptions::Get().GetCharacterSides();
    if (!sides.empty())
        FilterCharacterSides(sides);
    // The start is set after all the filters, so that it falls on a page that is still selected.
    mPages->Start();
}

bool OBPrintScript::FilterByRevision(std::int32_t page)
{
    // A page already outside the chosen range stays out; without this test the Select below could
    // bring it back.
    if (!mPages->IsSelected(page))
        return false;
    const OBPrintOptions& options = OBPrintOptions::Get();
    OBRevisionMgr& revisions = mText.Data().Data().mRevisionMgr;
    bool prints = true;
    switch (options.GetPrintRevisionSet()) {
    case OBPrintRevisionPages::OneSet: {
        const OBRevisionObject* named = revisions.FindRevisionByName(options.GetSelectedRevision());
        // No revisions at all gives -1, which prints no page. A name that is not found falls back
        // to the current revision.
        const std::int32_t wanted = revisions.GetRevisions().empty() ? -1
                                    : named ? revisions.IndexOfRevisionID(named->GetID())
                                            : revisions.GetCurrentRevisionIndex();
        // Only the highest revision on the page counts: a page changed in revisions 1 and 3 prints
        // for 3 but not for 1.
        prints = wanted >= 0 &&
                 mText.DeletionMgr().HighestRevisionInRange(revisions, mText.GetPageRange(page)) == wanted;
        break;
    }
    case OBPrintRevisionPages::Revised:
        prints = mText.PageHasRevisions(page);
        break;
    case OBPrintRevisionPages::Unrevised:
        prints = !mText.PageHasRevisions(page);
        break;
    case OBPrintRevisionPages::All:
        break;
    }
    if (prints)
        mPages->Select(page);
    else
        mPages->Skip(page);
    return prints;
}

void OBPrintScript::FilterByParity(std::int32_t page)
{
    // Parity goes by the page's place in the script, not by its label. Index 0 is page 1, so Odd
    // keeps it and Even skips it.
    const OBPrintWhichPages which = OBPrintOptions::Get().GetPrintWhichPages();
    // Page numbers count from 1, so odd numbers sit at even indices.
    if ((which == OBPrintWhichPages::Odd && page % 2 == 1) || (which == OBPrintWhichPages::Even && page % 2 == 0))
        mPages->Skip(page);
}

void OBPrintScript::FilterCharacterSides(const std::string& name)
{
    for (std::int32_t page = 0; page < mPages->PageCount(); ++page)
        if (mPages->IsSelected(page) && !PageHasCue(page, name))
            mPages->Skip(page);
}

bool OBPrintScript::PageHasCue(std::int32_t page, const std::string& name)
{
    const OBGenericRange<int> range = mText.GetPageRange(page);
    // A page that opens with the rest of the character's speech is one of the sides.
    std::string continued;
    if (mText.SpeechGoingOnAt(range.mStart, continued) >= 0 && IsCueOf(continued, name))
        return true;
    for (std::int32_t position = range.mStart; position < range.mEnd;) {
        const std::int32_t cue =
            mDocument.GetScript().FindNextParagraphOfType(OBElement::kCharacter, OBTextPosition(position));
        // A result before the position means that no further cue was found, and one at or past the
        // page's end belongs to a later page.
        if (cue < position || cue >= range.mEnd)
            return false;
        const OBGenericRange<int> paragraph = mText.GetParagraphRange(cue);
        std::string text = mText.GetText(OBRangeSpec(paragraph), false, true);
        // The paragraph mark has to go before the comparison, or the last part of the cue would
        // never match the name.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (IsCueOf(text, name))
            return true;
        // Moves on by at least one character, so that an empty paragraph range cannot hold the
        // loop in place.
        position = std::max(paragraph.mEnd, cue + 1);
    }
    return false;
}

OBPageNavigator* OBPrintScript::NextRun()
{
    // Backwards printing puts the script before the title page; otherwise the title page leads. A
    // run with no current page gives way to the other.
    OBPageNavigator* first = mPages->Backwards() ? mPages.get() : mTitlePages.get();
    OBPageNavigator* second = first == mPages.get() ? mTitlePages.get() : mPages.get();
    return first->HasCurrent() ? first : second->HasCurrent() ? second : nullptr;
}

bool OBPrintScript::PrintPage(int)
{
    // The page number passed in is ignored, since the navigators keep the place. The run cannot be
    // null on the first page, because Run returns early when the script has none to print.
    OBPageNavigator* run = NextRun();
    if (run == mTitlePages.get()) {
        PrintCurrentPage(*run, mDocument.GetTitlePage());
    } else {
        PrintCurrentPage(*run, mText);
        DrawCharacterName();
    }
    run->Next();
    // True tells the caller that this was the last page, so the run has to move on before the
    // question is asked.
    return NextRun() == nullptr;
}

void OBPrintScript::PrintCurrentPage(OBPageNavigator& run, OBMultiPageText& text)
{
    // The title page is framed as the script is.
    OBTxePrinter(GetContext(), mDocument.GetSheetArea())
        .PrintFrom(text, text.RangeOf(OBPageRangeSpec(run.Current())).mStart);
}

void OBPrintScript::DrawCharacterName()
{
    const OBPrintOptions& options = OBPrintOptions::Get();
    if (options.GetCharacterSides().empty() || !options.GetCharSidesToTopOfPage())
        return;
    const OBElement* heading = mDocument.GetScript().GetElements().FindByType(OBElement::kSceneHeading);
    if (heading == nullptr)
        return;
    // The style and size are set on a copy, which leaves the script's own heading font alone.
    OBFontSpec font = heading->GetFontSpec();
    font.SetStyle(kCharacterNameStyle);
    font.SetSize(kCharacterNameSize);
    OBGenericRect<int> rect = GetContext().GetPageRect();
    rect.OffsetBy({0, kCharacterNameDrop});
    // The name starts at the scene heading's left indent, to line up with the headings.
    rect.SetLeft(rect.Left() + heading->GetParagraphSpec().GetLeftIndent());
    GetContext().GetGraphics().DrawTextInRect(options.GetCharacterSides(), rect, 0, font);
}

std::string OBPrintScript::GetTitle()
{
    return OBOmbrelString(16);
}

int OBPrintScript::GetPageCount()
{
    // A title page counts once, however many pages it has.
    return mPages->SelectedCount() + (mTitlePages && mTitlePages->PageCount() > 0 ? 1 : 0);
}
