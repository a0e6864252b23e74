/*
 * Writes one character's report as heading, page set-up, summary and speeches, in that order.
 * Under a progress window DoStep takes one stage per call, and the last stage repeats until the
 * whole text is searched; RunAll goes through the same stages at once. The summary reads what
 * mGetter has gathered, so the gatherer has to run before it. The speeches are found by walking
 * the source's paragraphs from cue to cue.
 */
#include "Common/script-reports/OBCharacterReport.h"

#include "Common/elements/OBElement.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

namespace {

constexpr std::int32_t kSpeechParagraphsPerStep = 100;
constexpr std::int32_t kRightInset = 18;

} // namespace

OBCharacterReport::OBCharacterReport(const std::string& documentName, OBSPText& source, OBMultiPageText& result,
                                     OBCharacterReportPrefs& prefs)
    : OBReportImp(source, result, prefs, documentName),
      mCharacterName(prefs.GetCharacterName()),
      mGetter(source)
{
}

std::uint32_t OBCharacterReport::GetStepCount()
{
    return static_cast<std::uint32_t>(Source().TextLength());
}

std::string OBCharacterReport::ReportName() const
{
    return OmbrelString(482) + " " + mCharacterName;
}

std::string OBCharacterReport::ProgressTitle() const
{
    return OmbrelString(186);
}

std::string OBCharacterReport::TitleSuffix() const
{
    return OmbrelString(188) + "\"" + mCharacterName + "\"";
}

bool OBCharacterReport::DoStep(std::uint32_t& position)
{
    // The first three stages leave the position as it is, so no text is skipped before the speech
    // search begins; only the speech stage moves it.
    switch (mStage) {
    case Stage::Heading:
        WriteHeading();
        mStage = Stage::Pages;
        break;
    case Stage::Pages:
        SetUpPages();
        mStage = Stage::Summary;
        break;
    case Stage::Summary:
        WriteSummary();
        mStage = Stage::Speeches;
        break;
    case Stage::Speeches:
        WriteSpeechesStep(position);
        break;
    }
    return position != static_cast<std::uint32_t>(Source().TextLength());
}

void OBCharacterReport::RunAll()
{
    mGetter.RunAll();
    WriteHeading();
    SetUpPages();
    WriteSummary();
    mStage = Stage::Speeches;
    std::uint32_t position = 0;
    // Runs at least once, so the speeches heading is written even for an empty script.
    do {
        WriteSpeechesStep(position);
    } while (position != static_cast<std::uint32_t>(Source().TextLength()));
}

void OBCharacterReport::WriteSummary()
{
    ApplyElement(LineFormat(kGroupHeadingLine));
    Insert("\r" + OmbrelString(189) + "\r");
    // A character without statistics gets the heading alone.
    for (const OBCharacterStatistics& character : mGetter.GetStatistics().mCharacters) {
        if (OBStringUtil::EqualNoCase(character.mName, mCharacterName))
            WriteCharacterSummary(character);
    }
}

void OBCharacterReport::WriteCharacterSummary(const OBCharacterStatistics& character)
{
    const OBReportLineFormat name = LineFormat(kSceneLine, 1);
    const OBReportLineFormat line = LineFormat(kDetailLine, 1, kRightInset);
    Insert("\r");
    ApplyElement(name);
    Insert(character.mName);
    ApplyElement(line);
    Insert(OBStringUtil::FormatText(AdditionalString(145),
                                    {std::to_string(character.mCues), std::to_string(character.mCuePercentage),
                                     std::to_string(character.mDialogueWords),
                                     std::to_string(character.mDialoguePercentage)}) +
           "\r\r");
    ApplyElement(name);
    Insert(mCharacterName);
    ApplyElement(line);
    Insert(OmbrelString(190));
    ApplyElement(name);
    Insert(character.mMainPartner + ".\r");
    if (character.mLongSpeechPages.empty())
        return;
    ApplyElement(name);
    Insert("\r" + mCharacterName);
    ApplyElement(line);
    Insert(OmbrelString(191) + "\t");
    std::string pages;
    // Pages labelled 3, 7 and 12 come out as "3, 7, 12".
    for (const std::int32_t page : character.mLongSpeechPages)
        pages += (pages.empty() ? "" : ", ") + PageLabel(page);
    Insert(pages + "\r");
}

void OBCharacterReport::WriteSpeechesStep(std::uint32_t& position)
{
    // The heading goes in once, ahead of the first batch.
    if (position == 0) {
        ApplyElement(LineFormat(kGroupHeadingLine));
        Insert("\r\r" + OmbrelString(192) + "\r");
    }
    auto offset = static_cast<std::int32_t>(position);
    const std::int32_t length = Source().TextLength();
    // A speech copied whole counts as one turn here, because next then jumps past its paragraphs.
    for (std::int32_t count = 0; count < kSpeechParagraphsPerStep && offset < length; ++count) {
        std::int32_t next = Source().ParagraphRangeAt(offset).mEnd;
        if (Source().ElementTypeAt(OBRangeSpec(offset)) == OBElement::kCharacter) {
            // The extension is taken off and case ignored, so that a cue carrying one still counts
            // as the character's.
            const std::string cue = OBStripCharacterExtension(Source().GetText(OBRangeSpec(offset, next), false, true));
            if (OBStringUtil::EqualNoCase(cue, mCharacterName))
                next = WriteSpeech(offset, next);
        }
        // A last paragraph without a mark ends the text.
        offset = next > offset ? next : length;
        position = static_cast<std::uint32_t>(offset);
    }
}

std::int32_t OBCharacterReport::WriteSpeech(std::int32_t cue, std::int32_t next)
{
    WriteSceneLineFor(cue);
    ApplyElement(LineFormat(kSceneLine, 2));
    Insert(mCharacterName + ": ");
    ApplyElement(LineFormat(kDetailLine, 2, kRightInset));
    next = CopySpeech(next);
    Insert("\r");
    return next;
}

void OBCharacterReport::WriteSceneLineFor(std::int32_t cue)
{
    const std::int32_t heading = Source().Data().Data().mSceneNumberMgr.SceneHeadingAt(OBTextPosition(cue));
    // Further speeches in the same scene follow without repeating the scene line.
    if (heading == mLastSceneHeading)
        return;
    mLastSceneHeading = heading;
    const OBReportLineFormat line = LineFormat(kSecondHeadingLine, 1);
    WriteSceneLine(cue, "P." + ScenePages(heading, cue), line, LineFormat(kDetailLine, 1), line.Font(), kIndentStep);
}

// The pages from the scene's start to its last character; the cue's page for text before the first heading.
std::string OBCharacterReport::ScenePages(std::int32_t heading, std::int32_t cue)
{
    OBGenericRange<int> scene(cue, cue + 1);
    if (heading >= 0) {
        OBScript& script = Source().Script();
        const OBGenericRange<int> range = script.GetScene(script.SceneIndexOfParagraph(heading)).Range();
        // A range that ends before it starts is not used; the cue's own page stands.
        if (range.mStart <= range.mEnd)
            scene = range;
    }
    const std::string first = Source().PageLabelAt(scene.mStart, false);
    // The end is exclusive, so a scene from 100 to 250 is labelled by characters 100 and 249: on
    // pages 3 and 5 that gives "3-5", on one page just "3". An empty scene at 100 would ask for
    // 99, which the maximum holds at 100.
    const std::string last = Source().PageLabelAt(std::max(scene.mStart, scene.mEnd - 1), false);
    return first == last ? first : first + "-" + last;
}

std::int32_t OBCharacterReport::CopySpeech(std::int32_t offset)
{
    const std::int32_t length = Source().TextLength();
    // Only the next cue or the end of the text stops the copying; paragraphs of other types are
    // passed over but still counted in visited.
    for (std::int32_t visited = 0; offset < length; ++visited) {
        const std::int32_t next = Source().ParagraphRangeAt(offset).mEnd;
        const std::int32_t type = Source().ElementTypeAt(OBRangeSpec(offset));
        if (type == OBElement::kCharacter)
            return offset;
        if (type == OBElement::kParenthetical || type == OBElement::kDialogue) {
            // The first paragraph runs on after the name on its line. The second starts a line of
            // its own, so the first-line indent is set to 0 before its text goes in.
            if (visited == 1)
                Result().SetParagraphDesc(OBParagraphDescFirstIndent(0), OBSelectionRangeSpec());
            Insert(Source().GetText(OBRangeSpec(offset, next), false, true));
        }
        // A paragraph that does not move forward ends the text; answering the length lets the
        // caller's loop finish too.
        if (next <= offset)
            return length;
        offset = next;
    }
    return offset;
}
