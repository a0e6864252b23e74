// Comparing two scripts into a third: the result's text read back as runs marked "=" black, "-" red and struck out,
// "+" blue.
#include "Common/script-document/compare/OBCompareDocument.h"

#include "Common/script-text/OBParagraphRef.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/questions/OBProgressDialog.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Macintosh/questions/OMDialogFactory.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/TxeText/Common/AnsweringDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Compared exactly with the colour of each character, so another shade reads as "?" in the runs.
const OBColor kRed{0xFFFF, 0, 0};
const OBColor kBlue{0, 0, 0xFFFF};

// A progress window whose user cancels at the given check of it.
class CancellingProgress : public OBProgressDialog {
public:
    explicit CancellingProgress(int cancelAt) : mCancelAt(cancelAt) {}
    void SetMessage(const std::string&) override {}
    // Counts its own calls, hence the mutable counter, and stays cancelled once reached: with 3
    // the answers are false, false, true, true.
    bool IsCancelled() const override { return ++mChecks >= mCancelAt; }
    void SetRange(std::int32_t, std::int32_t) override {}
    void Increment(std::int32_t) override {}
    void SetValue(std::int32_t) override {}
    void StartRange(std::pair<std::int32_t, std::int32_t>) override {}
    void AddProgress(std::int32_t) override {}
    void SetPercent(std::int32_t) override {}

private:
    int mCancelAt;
    mutable int mChecks = 0;
};

class CancellingDialogs : public AnsweringDialogs {
public:
    explicit CancellingDialogs(int cancelAt) : mCancelAt(cancelAt) {}
    // Each progress window starts its count at zero, so the given check is counted within one
    // window.
    std::unique_ptr<OBProgressDialog> CreateProgressWindow(const std::string&, const std::string&) override
    {
        return std::make_unique<CancellingProgress>(mCancelAt);
    }

private:
    int mCancelAt;
};

// Progress windows cancelled at the given check in place of the platform's, while it lives.
class StCancellingDialogs {
public:
    explicit StCancellingDialogs(int cancelAt)
    {
        // The old factory goes before the new one is made. The new object is not kept in a member;
        // it is reached, and later deleted, through Instance().
        delete OBDialogFactory::Instance();
        new CancellingDialogs(cancelAt);
    }
    ~StCancellingDialogs()
    {
        delete OBDialogFactory::Instance();
        // Puts the platform's factory back, so tests that follow get their usual dialogs.
        new OMDialogFactory;
    }
    // A copy would run the destructor twice and swap the factory once too often.
    StCancellingDialogs(const StCancellingDialogs&) = delete;
    StCancellingDialogs& operator=(const StCancellingDialogs&) = delete;
};

class OBCompareDocumentTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        NewDocuments();
    }
    void TearDown() override
    {
        mResult.reset();
        mNew.reset();
        SPDocumentFixture::TearDown();
    }

    // Old, new and result, as new scripts.
    void NewDocuments()
    {
        // Result and new script go first, then all three are made afresh. Compare inserts at the
        // start of whatever text is there, so each further comparison in one test needs this call
        // before it.
        mResult.reset();
        mNew.reset();
        mDocument = std::make_unique<OBSPDocument>(&mPlatform);
        mNew = std::make_unique<OBSPDocument>(&mNewPlatform);
        mResult = std::make_unique<OBSPDocument>(&mResultPlatform);
    }

    OBSPDocument& Old() { return *mDocument; }
    OBSPText& ResultText() { return *mResult->GetSPText(); }

    // Paragraphs apart by "\r".
    bool Compare(const std::string& oldText, const std::string& newText)
    {
        Old().GetSPText()->InsertString(oldText, OBRangeSpec(0));
        mNew->GetSPText()->InsertString(newText, OBRangeSpec(0));
        // The result is false when the user cancels, otherwise true, even for two empty scripts.
        return OBCompareDocument(Old().GetScript(), mNew->GetScript(), ResultText()).Compare();
    }

    // The result as runs of one marking each: "=" black, "-" red and struck out, "+" blue, "?" anything else.
    std::string Runs()
    {
        OBSPText& text = ResultText();
        std::string runs;
        char current = 0;
        for (std::int32_t offset = 0; offset < text.TextLength(); ++offset) {
            // Asks for one character at a time, so the description never mixes two markings.
            const OBFontDesc desc = text.GetFontDesc(OBRangeSpec(offset, offset + 1));
            const bool struck = (desc.GetStyle() & OBFontStyle::Strikeout) != 0;
            char mark = '?';
            if (desc.GetTextColor() == OBColor::Black() && !struck)
                mark = '=';
            else if (desc.GetTextColor() == kRed && struck)
                mark = '-';
            else if (desc.GetTextColor() == kBlue && !struck)
                mark = '+';
            // Comes after the colour checks on purpose: a background other than white turns even a
            // well-marked character into "?".
            if (desc.GetBackgroundColor() != OBColor::White())
                mark = '?';
            // A run starts only where the mark changes, with "|" between runs: "The cat sat."
            // against "The dog sat." reads "=:The |-:cat |+:dog |=:sat.".
            if (mark != current)
                runs += std::string(runs.empty() ? "" : "|") + mark + ":";
            current = mark;
            runs += static_cast<char>(text.CharAt(offset));
        }
        return runs;
    }

    // Each paragraph's element name, whether its first character is bold, its scene number and its scene title.
    static std::vector<std::string> ParagraphLooks(OBSPText& text)
    {
        std::vector<std::string> looks;
        // The bound includes the text length, so an empty last paragraph counts: "A\r" has starts
        // 0 and 2, and an empty text still gives one entry.
        for (std::int32_t start = 0; start <= text.TextLength();) {
            const OBFontDesc desc = text.GetFontDesc(OBRangeSpec(start, start + 1));
            const OBElement* element = text.FindElementAt(OBRangeSpec(start));
            const std::string number = text.Data().Data().mSceneNumberMgr.GetParagraphMark(
                OBParagraphMarkKind::Number, OBTextPosition(start));
            looks.push_back((element ? element->GetName() : "?") +
                            ((desc.GetStyle() & OBFontStyle::Bold) != 0 ? " bold" : "") + " #" + number + " " +
                            OBParagraphRef(&text, start).SceneTitle());
            std::int32_t end = start;
            while (end < text.TextLength() && text.CharAt(end) != '\r')
                ++end;
            // Steps over the return; at the last paragraph this passes the text length and ends
            // the loop.
            start = end + 1;
        }
        return looks;
    }

    // The platforms are declared before the documents holding their addresses, so they are
    // destroyed after them.
    FakePlatformDocument mNewPlatform;
    FakePlatformDocument mResultPlatform;
    std::unique_ptr<OBSPDocument> mNew;
    std::unique_ptr<OBSPDocument> mResult;
};

TEST_F(OBCompareDocumentTest, TheResultShowsWhatBothScriptsHoldBlackWhatOnlyOneHoldsInItsColour)
{
    struct Case {
        const char* what;
        std::string oldText;
        std::string newText;
        std::string runs;
    };
    // A word is compared together with the space after it, while the full stop is matched by
    // itself, as "three." against "five." shows. That is why "Wait " and "Wait" have nothing in
    // common, and the removed text becomes a paragraph of its own, before the added one. Within a
    // change, the removed text comes first.
    const std::vector<Case> cases = {
        {"identical", "Dawn.\rMara walks on.\rEnd.", "Dawn.\rMara walks on.\rEnd.", "=:Dawn.\rMara walks on.\rEnd."},
        {"inserted paragraph", "Dawn.\rEnd.", "Dawn.\rRain falls.\rEnd.", "=:Dawn.\r|+:Rain falls.\r|=:End."},
        {"deleted paragraph", "Dawn.\rRain falls.\rEnd.", "Dawn.\rEnd.", "=:Dawn.\r|-:Rain falls.\r|=:End."},
        {"added last paragraph", "Dawn.", "Dawn.\rEnd.", "=:Dawn.\r|+:End."},
        {"removed last paragraph", "Dawn.\rEnd.", "Dawn.", "=:Dawn.\r|-:End."},
        {"one changed word", "Dawn.\rThe cat sat.\rEnd.", "Dawn.\rThe dog sat.\rEnd.",
         "=:Dawn.\rThe |-:cat |+:dog |=:sat.\rEnd."},
        {"removed text before added", "Dawn.\rOne two three.\rEnd.", "Dawn.\rFour five.\rEnd.",
         "=:Dawn.\r|-:One two three|+:Four five|=:.\rEnd."},
        {"no paragraph in common", "The cat sat.", "The dog sat.", "=:The |-:cat |+:dog |=:sat."},
        {"case differs", "Dawn.\rRain falls.", "Dawn.\rRAIN FALLS.", "=:Dawn.\r|-:Rain falls|+:RAIN FALLS|=:."},
        {"word with spaces against word at the end", "Wait here", "Wait", "-:Wait here|=:\r|+:Wait"},
        {"empty new script", "Dawn.", "", "-:Dawn."},
    };
    for (const Case& c : cases) {
        NewDocuments();
        ASSERT_TRUE(Compare(c.oldText, c.newText)) << c.what;
        EXPECT_EQ(Runs(), c.runs) << c.what;
    }
}

TEST_F(OBCompareDocumentTest, TheResultHasNoRevisionMarksTheOldContinuedSettingsAndItsPagesBack)
{
    Old().GetSPText()->InsertString("Dawn.\rEnd.", OBRangeSpec(0));
    // Marks the old script's first paragraph with a custom style, so there is something for the
    // result to have dropped; the check below expects style 0 over the whole text.
    Old().GetSPText()->SetFontDesc(OBFontDescCustomStyle(3), OBRangeSpec(0, 5), false);
    OBMoreContinued settings = Old().GetScript().GetMoreContinued();
    // Only the old script gets this wording, so finding it in the result shows which script the
    // settings came from.
    settings.SetDialogueBottom("(MORE TO COME)");
    Old().GetScript().SetMoreContinued(settings);
    mNew->GetSPText()->InsertString("Dawn.\rEnd.", OBRangeSpec(0));

    ASSERT_TRUE(OBCompareDocument(Old().GetScript(), mNew->GetScript(), ResultText()).Compare());
    const OBFontDesc whole = ResultText().GetFontDesc(OBRangeSpec(0, ResultText().TextLength()));
    EXPECT_TRUE(whole.IsCustomStyleValid());
    EXPECT_EQ(whole.GetCustomStyle(), 0);
    EXPECT_EQ(ResultText().MoreContinued().DialogueBottom(), "(MORE TO COME)");
    EXPECT_TRUE(ResultText().IsComparisonText());
    EXPECT_TRUE(ResultText().IsPageLayoutOn());
    EXPECT_TRUE(ResultText().IsPageView());
}

TEST_F(OBCompareDocumentTest, AnElementBothDefineKeepsTheOldDefinitionAndNewOnesFollow)
{
    const auto define = [](OBSPDocument& document, const std::string& name, std::int32_t indent) {
        // A copy of the action element with another name and indent, so the indent alone tells
        // which script's definition was kept.
        OBElement element = *document.GetScript().GetElements().GetAction();
        element.SetName(name);
        element.GetParagraphSpec().SetLeftIndent(indent);
        document.GetScript().GetElements().GetElements().push_back(element);
    };
    define(Old(), "Montage", 100);
    define(*mNew, "Montage", 200);
    define(*mNew, "Insert", 300);
    // Counted after "Montage" joined the old list, so the merged list may grow by "Insert" only; a
    // second "Montage" would make it two.
    const std::size_t oldCount = Old().GetScript().GetElements().GetElements().size();

    ASSERT_TRUE(Compare("Dawn.", "Dawn."));
    OBElementList& merged = ResultText().Script().GetElements();
    ASSERT_EQ(merged.GetElements().size(), oldCount + 1);
    EXPECT_EQ(merged.FindByName("Montage")->GetParagraphSpec().GetLeftIndent(), 100);
    EXPECT_EQ(merged.GetElements().back().GetName(), "Insert");
    EXPECT_EQ(merged.GetElements().back().GetParagraphSpec().GetLeftIndent(), 300);
}

TEST_F(OBCompareDocumentTest, EveryParagraphKeepsItsElementStyleAndSceneDataWhicheverScriptItCameFrom)
{
    // Elements whose formats are alike (action, heading) must not be taken one for the other, nor an element only the
    // new script defines for one of the old script's.
    OBElement insert = *mNew->GetScript().GetElements().GetAction();
    insert.SetName("Insert");
    // The copy carries the style sheet ID of the action element. It is emptied before
    // PrepareElement, so the new element does not pass for the one it was copied from.
    insert.GetParagraphSpec().SetStyleSheetID(OBStyleSheetID());
    mNew->GetScript().PrepareElement(&insert);
    mNew->GetScript().GetElements().GetElements().push_back(insert);
    ScriptParagraphList scenes;
    for (int scene = 1; scene <= 6; ++scene) {
        const std::string number = std::to_string(scene);
        scenes.push_back({OBElement::kSceneHeading, "INT. ROOM " + number + " - DAY"});
        scenes.push_back({OBElement::kAction, "Mara waits in room " + number + "."});
        scenes.push_back({OBElement::kCharacter, "MARA"});
        scenes.push_back({OBElement::kDialogue, "Line " + number + "."});
    }
    SetScriptParagraphs(Old().GetScript(), scenes);
    // Four paragraphs make a scene, so index 5 is the action of scene 2. The transition then goes
    // in after the heading of scene 3, and, with everything behind it moved by one, index 14 lies
    // just after the heading of scene 4.
    scenes[5].second = "Mara waits alone in room 2.";
    scenes.insert(scenes.begin() + 9, {OBElement::kTransition, "CUT TO:"});
    scenes.insert(scenes.begin() + 14, {OBElement::kAction, "A note on the door."});
    SetScriptParagraphs(mNew->GetScript(), scenes);
    OBSPText& newText = *mNew->GetSPText();
    const std::int32_t door = newText.GetText(OBRangeSpec(0, newText.TextLength()), false, false).find("A note");
    newText.SetElement(insert, OBRangeSpec(door), false);
    // Both scripts get the same bold start, number and title on the first heading, so the
    // comparison sees the paragraph as common and the result has to carry all three over.
    for (OBSPText* text : {Old().GetSPText(), &newText}) {
        text->SetFontDesc(OBFontDescAddStyle(OBFontStyle::Bold), OBRangeSpec(0, 3), false);
        text->Data().Data().mSceneNumberMgr.SetParagraphMark(OBParagraphMarkKind::Number, "1A", OBTextPosition(0));
        OBParagraphRef(text, 0).SetSceneTitle("Dawn");
    }

    ASSERT_TRUE(OBCompareDocument(Old().GetScript(), mNew->GetScript(), ResultText()).Compare());
    // No old paragraph was removed, so the result has the same paragraphs as the new script and
    // the two lists can be compared entry by entry.
    EXPECT_EQ(ParagraphLooks(ResultText()), ParagraphLooks(newText));
    // The changed line only gains "alone ", so no old-only text stands in the result and the
    // offset taken from the new script still fits.
    EXPECT_EQ(ResultText().FindElementAt(OBRangeSpec(door))->GetName(), "Insert");
}

TEST_F(OBCompareDocumentTest, TwoEmptyScriptsGiveAnEmptyParagraphOfTheOldElement)
{
    // Only the old script's empty paragraph gets a title, so the looks compared below show that
    // the result took it from there.
    OBParagraphRef(Old().GetSPText(), 0).SetSceneTitle("Dawn");
    ASSERT_TRUE(Compare("", ""));
    EXPECT_EQ(ResultText().TextLength(), 0);
    EXPECT_EQ(ParagraphLooks(ResultText()), ParagraphLooks(*Old().GetSPText()));
}

TEST_F(OBCompareDocumentTest, CancellingAtAnyCheckReturnsFalse)
{
    // Two checks while the paragraphs are read, three more for the changed paragraph's words.
    for (int cancelAt = 1; cancelAt <= 5; ++cancelAt) {
        NewDocuments();
        // Made after the documents and alive during the comparison; leaving the round puts the
        // platform's dialogs back before the next.
        const StCancellingDialogs cancelling(cancelAt);
        EXPECT_FALSE(Compare("Dawn.\rThe cat sat.", "Dawn.\rThe dog sat.")) << cancelAt;
    }
    NewDocuments();
    // The comparison makes five checks, so a cancel at the sixth is never reached and it finishes.
    // This also shows that the loop above covered each check.
    const StCancellingDialogs cancelling(6);
    EXPECT_TRUE(Compare("Dawn.\rThe cat sat.", "Dawn.\rThe dog sat."));
}

} // namespace
