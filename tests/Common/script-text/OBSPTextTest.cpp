// A script's text: its stored data through a stream, the translation of its names, its locked pages on reading,
// what edits do to its managers, the room its continued marks take, and the delegate's gate.
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBAutoCastListProcessor.h"

#include "Common/reports/OBPrintOptions.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/pages/OBMultiPageTextHooks.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeMemory.h"
#include "tests/Common/RecordingDelegate.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"
#include "tests/support/ScriptedResponder.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Measuring graphics whose lines are as high as their font's size and a point more.
class SizedLineGraphicsImp : public MeasuringGraphicsImp {
public:
    SizedLineGraphicsImp() : MeasuringGraphicsImp(nullptr) {}
    OBFontMetrics GetFontMetrics(const OBFontSpec& font) override { return {font.GetSize(), 1, 0}; }
};

// Gives the engine graphics whose line height follows from the font size alone. The port is 0 in
// both cases, so no real drawing surface is involved.
class SizedLineTxeFactory : public OBTxeFactory {
public:
    std::unique_ptr<OBGraphicsImp> CreateTxeGraphics(txeMemory) override
    {
        return std::make_unique<SizedLineGraphicsImp>();
    }
    txePlatformPort EnginePortOf(const OBGraphicsImp&) override { return 0; }
    txePlatformPort EnginePortOf(const OBPaintSurface&) override { return 0; }
};

class OBSPTextTest : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        // Has to be set before the base set-up runs, so that the set-up finds the script's hooks
        // and the engine calls them on edits.
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        OBTxeTextFixture::SetUp();
        // In place before the script is made, and taken away after it is gone, so the script's
        // text has this factory for its whole life.
        mTxeGraphics = std::make_unique<SizedLineTxeFactory>();
        mScript = std::make_unique<OBScript>();
    }
    void TearDown() override
    {
        mScript.reset();
        mTxeGraphics.reset();
        OBTxeTextFixture::TearDown();
    }

    // A template, because the tests write both whole texts and their data records.
    template <class Stored> static std::string Written(const Stored& stored)
    {
        OBMemObject memory;
        OBODataStream output(memory);
        stored.Write(output);
        return std::string(reinterpret_cast<const char*>(memory.GetData()), memory.GetSize());
    }
    static void ReadInto(OBSPText& text, const std::string& bytes)
    {
        OBMemObject memory;
        memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        // Writing leaves the position at the end of the bytes, so it goes back to the start before
        // the stream reads.
        memory.SetPosition(0);
        OBIDataStream input(memory);
        text.Read(input);
    }
    // Without header and footer.
    static void SetMargins(OBSPText& text, std::int32_t top, std::int32_t bottom, std::int32_t header,
                           std::int32_t footer)
    {
        // With both hidden they add no height of their own, which leaves the margins and the
        // continued marks to decide the result.
        text.HeaderMgr().SetHeaderVisible(false);
        text.HeaderMgr().SetFooterVisible(false);
        text.PageData().mTopMargin = top;
        text.PageData().mBottomMargin = bottom;
        text.SetHeaderMargin(header);
        text.PageData().mFooterMargin = footer;
    }
    static void SetAllMarks(OBScript& script, std::int32_t value)
    {
        // Starts from new settings, so anything else the script had set for its marks goes back to
        // the defaults.
        OBMoreContinued marks;
        for (std::int32_t index : {OBMoreContinued::BottomOfPage, OBMoreContinued::TopOfNext,
                                   OBMoreContinued::SceneBottomOfPage, OBMoreContinued::SceneTopOfNext})
            marks.SetSwitch(index, value);
        script.SetMoreContinued(marks);
    }

    std::unique_ptr<SizedLineTxeFactory> mTxeGraphics;
    ScriptedResponder mResponder;
    std::unique_ptr<OBScript> mScript;
};

TEST_F(OBSPTextTest, ANewTextHasItsDataAndNoDelegate)
{
    OBSPText& text = *mScript->GetText();
    EXPECT_EQ(&text.Script(), mScript.get());
    // The addresses are compared, because the text must give out the stored manager itself: edits
    // made through a copy would never be written.
    EXPECT_EQ(&text.ParagraphDataMgr(), &text.Data().Data().mParagraphDataMgr);
    EXPECT_EQ(text.ScaleThousandths(), 1000);
    EXPECT_NE(text.MacroHandler(), nullptr);
    EXPECT_EQ(text.GetLaidOutFrom(), -1);
    EXPECT_EQ(text.GetRepaginateFrom(), -1);
    EXPECT_TRUE(text.GetPaginationEnabled());
    EXPECT_FALSE(text.IsComparisonText());
    EXPECT_EQ(text.RevisionDrawState(), -1);
    EXPECT_TRUE(text.SplitsAtSentences());
}

TEST_F(OBSPTextTest, AssignIsRefusedAndChangesNothing)
{
    OBSPText& text = *mScript->GetText();
    Insert(text.EngineDocument(), "FADE IN:");
    OBScript otherScript;
    OBSPText& other = *otherScript.GetText();
    try {
        text.Assign(other);
        FAIL() << "assigned";
    } catch (const OBAssert& failure) {
        EXPECT_STREQ(failure.GetSourcePath(), "Common/OBSPText");
        // The path and the line are compared as fixed values, so changing what the assertion
        // reports breaks this test.
        EXPECT_EQ(failure.GetLine(), 2391);
    }
    EXPECT_EQ(Text(text), "FADE IN:");
}

TEST_F(OBSPTextTest, TheTextAndItsDataRoundTripThroughAStream)
{
    OBSPText& source = *mScript->GetText();
    Insert(source.EngineDocument(), "INT. HOUSE - DAY\rJOHN\rHello.");
    OBSPTextData::Stored& stored = source.Data().Data();
    stored.mSmartTypeLocations.emplace_back("HOUSE");
    stored.mTimeOfDaySeparator = " -- ";
    // The locked page starts at 0, which fits the text, so the read keeps it and raises no alert.
    stored.mLockedPageMgr.SetRuns({OBPageRun(0, 0, 0, "1")});
    stored.mRevisionMgr.AddDefaultRevision();
    const std::string bytes = Written(source);

    OBScript script;
    OBSPText& read = *script.GetText();
    ReadInto(read, bytes);

    EXPECT_EQ(Text(read), "INT. HOUSE - DAY\rJOHN\rHello.");
    const OBSPTextData::Stored& got = read.Data().Data();
    ASSERT_EQ(got.mSmartTypeLocations.size(), 1u);
    EXPECT_EQ(got.mSmartTypeLocations[0].GetName(), "HOUSE");
    EXPECT_EQ(got.mTimeOfDaySeparator, " -- ");
    EXPECT_EQ(got.mLockedPageMgr.GetRuns().size(), 1u);
    EXPECT_EQ(got.mRevisionMgr.GetRevisions().size(), 1u);
    // Compares the records byte for byte, which also covers settings that the checks above leave
    // out.
    EXPECT_EQ(Written(read.Data()), Written(source.Data()));
}

TEST_F(OBSPTextTest, StoredNamesAreTranslatedOnlyWhenTheTextWas)
{
    const std::string windows = "\x93Q\x94";
    const std::string translated = "\xD2Q\xD3";
    for (const bool converted : {false, true}) {
        SCOPED_TRACE(converted);
        OBScript sourceScript;
        OBSPText& source = *sourceScript.GetText();
        Insert(source.EngineDocument(), windows);
        source.Data().Data().mSmartTypeLocations.emplace_back(windows);
        // 0x04E4 is 1252, the Windows code page. The mark on the engine document is the sole
        // difference between the two rounds, so it alone decides whether the read translates.
        if (converted)
            txeMemoryUse<txeDocument>(source.EngineDocument())->textEncoding = 0x04E4;

        OBScript readScript;
        OBSPText& read = *readScript.GetText();
        ReadInto(read, Written(source));

        EXPECT_EQ(read.WasTranslatedOnRead(), converted);
        // The names carry no encoding of their own and follow the text. Translating them when the
        // text was not would turn good characters into others.
        EXPECT_EQ(read.Data().Data().mSmartTypeLocations.at(0).GetName(), converted ? translated : windows);
    }
}

TEST_F(OBSPTextTest, LockedPagesThatDoNotFitTheTextReadAreDroppedWithOneWarning)
{
    OBScript sourceScript;
    OBSPText& source = *sourceScript.GetText();
    Insert(source.EngineDocument(), "Short.");
    // The text has six characters, so a page starting at 500 cannot belong to it. The page at 0
    // would fit, but it is dropped along with the other.
    source.Data().Data().mLockedPageMgr.SetRuns({OBPageRun(0, 0, 0, "1"), OBPageRun(500, 1, 0, "2")});

    OBSPText& read = *mScript->GetText();
    // The alert comes up during the read, so its answer has to be waiting beforehand.
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    ReadInto(read, Written(source));

    EXPECT_FALSE(read.Data().Data().mLockedPageMgr.HasLockedPages());
    // One question for the whole set, not one for each page that is dropped.
    ASSERT_EQ(mResponder.Asked().size(), 1u);
    EXPECT_EQ(mResponder.LastAsked().mAlertType, 2);
    EXPECT_EQ(Text(read), "Short.");
}

TEST_F(OBSPTextTest, LockedPagesAreLabelledFromTheTextsFirstPageNumber)
{
    OBSPText& text = *mScript->GetText();
    Insert(text.EngineDocument(), "FADE IN:");
    text.HeaderMgr().SetPageNumberOffset(4);
    OBLockedPageMgr& locked = text.Data().Data().mLockedPageMgr;

    locked.LockPages();

    ASSERT_EQ(locked.GetRuns().size(), 1u);
    // The first page is 1 and the offset adds 4, which gives "5". Position 3 is in the middle of
    // that page, so any place on it finds the label.
    EXPECT_EQ(locked.PageLabelAt(3, OBLockedPageText::Layout::LayOutFirst), "5");
}

TEST_F(OBSPTextTest, EditsMoveTheLockedPagesParagraphRunsAndDeletionPoints)
{
    OBSPText& text = *mScript->GetText();
    Insert(text.EngineDocument(), "ABCDEF\rGHIJKL");
    OBLockedPageMgr& locked = text.Data().Data().mLockedPageMgr;
    locked.SetRuns({OBPageRun(0, 0, 0, "1"), OBPageRun(7, 1, 0, "2")});
    text.ParagraphDataMgr().SetRunAt(OBSPParagraphRun({7, 13}, "1", "", "", 0, "", 0), 7);
    mScript->GetDeletionMgr().AddDeletion(5, 9);

    // The test tells no manager about this edit. It goes to the engine, and the hooks installed in
    // SetUp have to pass it on to all three.
    Insert(text.EngineDocument(), "xx", 2);

    // Two characters at 2 move everything behind them: the page from 7 to 9, the run from {7, 13}
    // to {9, 15}, and the deletion point from 9 to 11.
    EXPECT_TRUE(locked.IsLockedPageStart(9));
    EXPECT_EQ(text.ParagraphDataMgr().FindRunAt(9)->GetRange(), (OBGenericRange<int>{9, 15}));
    ASSERT_EQ(mScript->GetDeletionMgr().GetRuns().size(), 1u);
    EXPECT_EQ(mScript->GetDeletionMgr().GetRuns()[0].GetOffset(), 11);
}

TEST_F(OBSPTextTest, ADeletionInRevisionModeLeavesAPointOfTheCurrentSet)
{
    for (const bool revising : {false, true}) {
        SCOPED_TRACE(revising);
        OBScript script;
        OBSPText& text = *script.GetText();
        OBRevisionMgr& revisions = text.Data().Data().mRevisionMgr;
        // There must be a set before the mode is turned on, since the point takes its identifier
        // from the current one.
        revisions.AddDefaultRevision();
        revisions.SetRevisionMode(revising);
        Insert(text.EngineDocument(), "Hello, world.");

        // Takes out ", world" and leaves "Hello.". The seven characters collapse to one point at
        // 5, where they began.
        const txeOffsetPair range{5, 12};
        txeDeleteRange(text.EngineDocument(), &range, kTxeDrawNone);

        const auto& points = script.GetDeletionMgr().GetRuns();
        // Stops the test when the count is wrong, so that points[0] below is not read from an
        // empty list.
        ASSERT_EQ(points.size(), revising ? 1u : 0u);
        if (revising) {
            EXPECT_EQ(points[0].GetOffset(), 5);
            EXPECT_EQ(points[0].GetRevisionID(), revisions.CurrentRevision()->GetID());
        }
    }
}

TEST_F(OBSPTextTest, WithNoMarksAndNoHeaderOrFooterTheMarginsAreThePageMargins)
{
    SetAllMarks(*mScript, 0);
    OBSPText& text = *mScript->GetText();
    // Header and footer margins of 0 leave nothing that could add to 40 and 50.
    SetMargins(text, 40, 50, 0, 0);

    EXPECT_EQ(text.EffectiveTopMargin(), 40);
    EXPECT_EQ(text.EffectiveBottomMargin(), 50);
}

TEST_F(OBSPTextTest, ContinuedMarksMakeRoomAboveAndBelowTheText)
{
    struct Case {
        OBMoreContinued::Mark on;
        std::int32_t topLines;
        std::int32_t bottomLines;
    };
    // One mark at a time is switched on, and it must take one line on its own side and none on the
    // other.
    for (const Case& c : {Case{OBMoreContinued::TopOfNext, 1, 0}, Case{OBMoreContinued::SceneTopOfNext, 1, 0},
                          Case{OBMoreContinued::BottomOfPage, 0, 1}, Case{OBMoreContinued::SceneBottomOfPage, 0, 1}}) {
        SCOPED_TRACE(c.on);
        OBScript script;
        SetAllMarks(script, 0);
        OBMoreContinued marks = script.GetMoreContinued();
        marks.SetSwitch(c.on, 1);
        script.SetMoreContinued(marks);
        OBSPText& text = *script.GetText();
        // The page margins are 0 here, so the header margin of 3 and the footer margin of 4 are
        // what the lines are added to.
        SetMargins(text, 0, 0, 3, 4);

        const std::int32_t line = text.MoreContinuedLineHeight();
        // With a line height of 0 the sums below would be right even if the marks made no room at
        // all.
        ASSERT_GT(line, 0);
        EXPECT_EQ(text.EffectiveTopMargin(), 3 + c.topLines * line);
        EXPECT_EQ(text.EffectiveBottomMargin(), 4 + c.bottomLines * line);
    }

    OBSPText& everyMark = *mScript->GetText();
    SetMargins(everyMark, 0, 0, 3, 4);
    const std::int32_t line = everyMark.MoreContinuedLineHeight();
    // This script keeps its default marks. At the top the two marks take a line each, 3 + 2 lines,
    // while at the bottom they share one, 4 + 1 line.
    EXPECT_EQ(everyMark.EffectiveTopMargin(), 3 + 2 * line);
    EXPECT_EQ(everyMark.EffectiveBottomMargin(), 4 + line);
    // The layout reads them through the document's margins hook.
    txeRect insets{};
    OBMultiPageTextMarginsHook(txeMemoryUse<txeDocument>(everyMark.EngineDocument()).get(), 1, &insets, 0);
    EXPECT_EQ(insets.top, 3 + 2 * line);
    EXPECT_EQ(insets.bottom, 4 + line);
}

// The insertion over a range deletes it on the way.
TEST_F(OBSPTextTest, AnEditGoesAheadOnlyWhenTheDelegateAcceptsItAndIsOfferedOnce)
{
    OBFontDesc desc;
    desc.SetName("Liberation Serif");
    // The same two edits run with a refusing delegate, 0, and an accepting one, 1. Both must be
    // offered either way, and what differs is whether they are carried out and reported as
    // finished.
    for (const std::int32_t answer : {0, 1}) {
        SCOPED_TRACE(answer);
        OBScript script;
        OBSPText& text = *script.GetText();
        Insert(text.EngineDocument(), "Hello, world.");
        RecordingDelegate delegate(answer);
        delegate.Attach(text);

        text.SetFontDesc(desc, OBRangeSpec(0, 5), false);
        // Replaces "world". The deletion inside this edit must not be offered separately, so the
        // delegate sees two names and not three.
        text.InsertText("there", OBRangeSpec(7, 12), false, true);

        const std::vector<std::string> edits{"FontDesc", "SetText"};
        EXPECT_EQ(delegate.mNames, edits);
        EXPECT_EQ(delegate.mFinished, answer ? edits : std::vector<std::string>{});
        // After a refusal the text still has the font it started with, so the edit was stopped
        // before it touched the engine.
        EXPECT_EQ(FontNameAt(text.EngineDocument(), 0), answer ? "Liberation Serif" : "Courier Ombrel");
        EXPECT_EQ(Text(text), answer ? "Hello, there." : "Hello, world.");
    }
}

TEST_F(OBSPTextTest, WithoutADelegateAnEditIsCarriedOutDirectly)
{
    OBSPText& text = *mScript->GetText();
    Insert(text.EngineDocument(), "Hello.");
    OBFontDesc desc;
    desc.SetName("Liberation Serif");
    // With nobody to ask, the edit must not wait for an answer or be dropped.
    text.SetFontDesc(desc, OBRangeSpec(0, 6), false);
    EXPECT_EQ(FontNameAt(text.EngineDocument(), 0), "Liberation Serif");
}

TEST_F(OBSPTextTest, AKeystrokeIsOfferedWithWhetherItStaysInItsParagraph)
{
    struct Case {
        OBKey key;
        std::int32_t caret;
        std::int32_t value;
    };
    // The value is 1 for a letter and for Enter in the middle of "AB". It is 0 for Enter at the
    // end of a paragraph, at 2 before the break and at 5 at the end of the text, and for Tab.
    for (const Case& c : {Case{OBKey('x', 0), 1, 1}, Case{OBKey(OBKey::kEnter), 1, 1}, Case{OBKey(OBKey::kEnter), 2, 0},
                          Case{OBKey(OBKey::kEnter), 5, 0}, Case{OBKey("Tab"), 1, 0}}) {
        SCOPED_TRACE(c.key.GetName() + " at " + std::to_string(c.caret));
        OBScript script;
        OBSPText& text = *script.GetText();
        Insert(text.EngineDocument(), "AB\rCD");
        text.SetSelection(OBRangeSpec(c.caret), 0);
        // Refusing keeps the text as it was, so the test sees just what was offered and not the
        // effects of the key.
        RecordingDelegate refusing(0);
        refusing.Attach(text);
        OBKeyEvent event(false, false, false, OBClock::Time{}, c.key);

        text.HandleKey(event);

        EXPECT_EQ(refusing.mNames, std::vector<std::string>{"CharTyped"});
        EXPECT_EQ(refusing.mValues, std::vector<std::int32_t>{c.value});
        EXPECT_EQ(Text(text), "AB\rCD");
    }
}

TEST_F(OBSPTextTest, AnAcceptedKeystrokeIsTyped)
{
    OBSPText& text = *mScript->GetText();
    Insert(text.EngineDocument(), "AB");
    text.SetSelection(OBRangeSpec(1), 0);
    RecordingDelegate accepting(1);
    accepting.Attach(text);
    OBKeyEvent event(false, false, false, OBClock::Time{}, OBKey('x', 0));

    text.HandleKey(event);

    EXPECT_EQ(Text(text), "AxB");
    // The delegate hears of the key a second time once it has been typed, under the name it was
    // offered with.
    EXPECT_EQ(accepting.mFinished, std::vector<std::string>{"CharTyped"});
}

TEST_F(OBSPTextTest, WithSmartQuotesTheDelegateIsSentStraightQuotesAndTheTextKeepsCurlyOnes)
{
    OBSPText& text = *mScript->GetText();
    text.SetSmartQuotes(true);
    RecordingDelegate delegate(1);
    delegate.Attach(text);

    // 0xD2 and 0xD3 are the curly double quotes in Mac Roman, the form in which the text keeps
    // them.
    text.InsertText("\xD2Hi\xD3", OBRangeSpec(0), false, true);

    ASSERT_EQ(delegate.mOffered.size(), 1u);
    // Looks for the quoted word inside what was offered, since the edit may carry more than the
    // characters.
    EXPECT_NE(delegate.mOffered[0].find("\"Hi\""), std::string::npos);
    EXPECT_EQ(Text(text), "\xD2Hi\xD3");
}

TEST_F(OBSPTextTest, ARefusedPasteAnswersTheTargetRange)
{
    OBSPText& text = *mScript->GetText();
    Insert(text.EngineDocument(), "Hello.");
    OBTxeText source(nullptr, nullptr);
    Insert(source.EngineDocument(), "Bye");
    RecordingDelegate refusing(0);
    refusing.Attach(text);

    // The answer is the range asked for, 0 to 5, and not the three characters that "Bye" would
    // have taken up, so a caller gets a range that still fits the unchanged text.
    EXPECT_EQ(text.PasteText(source, OBRangeSpec(0, 5)), (OBGenericRange<int>{0, 5}));
    EXPECT_EQ(refusing.mNames, std::vector<std::string>{"PasteText"});
    EXPECT_EQ(Text(text), "Hello.");
}

TEST_F(OBSPTextTest, ColouredTextPrintsAsThePreferencesSayAtEachCall)
{
    const TemporaryFolder folder;
    // The factory is reached through Instance, so the old one is removed before the new one takes
    // its place. The new pointer is not kept, and the last line of the test deletes the factory
    // the same way.
    delete OBPreferencesFactory::Instance();
    new OBFilePreferencesFactory("ombrel");
    OBSPText& text = *mScript->GetText();
    // The same text is asked twice with the preference changed in between, so an answer remembered
    // from the first call would fail the second round.
    for (const bool colored : {true, false}) {
        OBPrintOptions options;
        options.SetPrintColoredText(colored);
        options.WriteToPreferences();
        EXPECT_EQ(text.PrintsColoredText(), colored);
    }
    // Removed while the temporary folder still exists, as the folder goes only when the test
    // returns, and no later test finds this factory in place.
    delete OBPreferencesFactory::Instance();
}

} // namespace
