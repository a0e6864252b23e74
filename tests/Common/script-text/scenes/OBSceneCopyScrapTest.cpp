// Whole scenes on the clipboard: what a copy puts there, where a paste inserts them, which drops a scrap takes, and
// scene data from outside that is refused before anything changes.
#include "tests/Common/RecordingDelegate.h"
#include "tests/Common/ScriptParagraphsFixture.h"
#include "tests/Common/TestTextDisplay.h"

#include "Common/script-text/OBSPScrapText.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Common/script-pane/OBScriptPaneCommandFactory.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Takes the whole object from its start, whatever its position. The explicit size keeps zero
// bytes, which the scene data is full of.
std::string Bytes(const OBMemObject& memory)
{
    return std::string(reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize()));
}

OBMemObject Memory(const std::string& bytes)
{
    OBMemObject memory;
    memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    // Writing leaves the position behind the bytes, and a reader has to begin at the first one.
    memory.SetPosition(0);
    return memory;
}

// Four bytes, highest first, as the streams store a number: 1 becomes 00 00 00 01.
std::string Word(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The body framed as one object, as the clipboard carries it.
std::string Framed(const std::string& body)
{
    // The length doesn't count its own four bytes, so a body of four bytes gets the frame 00 00 00
    // 04.
    return Word(static_cast<std::uint32_t>(body.size())) + body;
}

// The clipboard is shared by all tests in the process, so it is emptied on both sides of each one.
// Otherwise scenes copied by one test could be pasted by the next.
class OBSceneCopyScrapTest : public ScriptParagraphsFixture {
protected:
    void SetUp() override
    {
        ScriptParagraphsFixture::SetUp();
        OBClipboard::Clear();
    }
    void TearDown() override
    {
        OBClipboard::Clear();
        ScriptParagraphsFixture::TearDown();
    }

    // Scenes 0 to 5, each a heading and one action.
    void FillSixScenes()
    {
        Paragraphs paragraphs;
        for (const char* name : {"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE"}) {
            paragraphs.push_back({kHeading, std::string("INT. ") + name});
            paragraphs.push_back({kAction, std::string(name) + " acts."});
        }
        Fill(paragraphs);
        // The scenes are looked up through the script's list, which has to learn of the new text
        // first. Clearing the undo steps afterwards lets a test count its own from zero.
        mScript->SceneListChanged();
        mUndo.Clear();
    }
    std::vector<std::string> Headings()
    {
        std::vector<std::string> headings;
        for (auto scene = mScript->ScenesBegin(); scene != mScript->ScenesEnd(); ++scene)
            headings.push_back(scene->Text());
        return headings;
    }
    // The text includes the return of each paragraph. The script's last scene has none at its end,
    // so there the result stops at the last character.
    std::string SceneText(std::int32_t index)
    {
        return Text().GetText(OBRangeSpec(mScript->GetScene(index).Range()), false, false);
    }
    // Keeps the order given, unlike a scrap, so a test can pass {4, 2} and tell the two orders
    // apart.
    OBScript::SceneList Scenes(std::initializer_list<std::int32_t> indices)
    {
        OBScript::SceneList scenes;
        for (std::int32_t index : indices)
            scenes.push_back(mScript->GetScene(index));
        return scenes;
    }
    OBSceneCopyScrap ScrapOf(std::initializer_list<std::int32_t> indices)
    {
        const OBScript::SceneList scenes = Scenes(indices);
        return OBSceneCopyScrap(*mScript, scenes.begin(), scenes.end());
    }
    // The scrap without its outer frame, because Write is called directly and not through
    // WriteObject. It needs Framed before it can go to Read.
    static std::string Body(const OBSceneCopyScrap& scrap)
    {
        OBMemObject memory;
        {
            OBOStream stream(memory);
            scrap.Write(stream);
        }
        return Bytes(memory);
    }
    // Reads the bytes as clipboard scene data; the text must not change whatever they hold.
    std::unique_ptr<OBSceneCopyScrap> Read(const std::string& bytes)
    {
        OBMemObject memory = Memory(bytes);
        return ReadSceneCopyScrap(memory);
    }
};

// The scrap is made from {3, 1}, yet the stream must list scene 1 first.
TEST_F(OBSceneCopyScrapTest, ItsStreamIsTheCountEachIndexWithItsFramedScrapThenTheSource)
{
    FillSixScenes();
    const OBSceneCopyScrap scrap = ScrapOf({3, 1});
    OBMemObject memory = Memory(Body(scrap));
    OBIStream stream(memory);
    std::int32_t value = 0;
    stream.ReadLong(value);
    EXPECT_EQ(value, 2);
    for (const std::int32_t index : {1, 3}) {
        stream.ReadLong(value);
        EXPECT_EQ(value, index);
        std::int32_t frame = 0;
        stream.ReadLong(frame);
        // Taken after the length was read, since the length counts from there. The check at the
        // bottom of the loop then shows that the fields fill the frame exactly.
        const std::int32_t sceneEnd = stream.GetPosition() + frame;
        std::uint32_t kind = 0;
        stream.ReadULong(kind);
        EXPECT_EQ(kind, OBTxeScrapBase::kScreenplayKind);
        // The text, the paste state and the elements, each framed; then the speaker, empty as four zero bytes.
        for (int framed = 0; framed < 3; ++framed) {
            // Each part is skipped by its own length, so the test doesn't depend on what it holds.
            stream.ReadLong(frame);
            stream.SetPosition(stream.GetPosition() + frame);
        }
        // Starts as letters, so the zeros can come only from the stream. The run count below
        // starts at 9 for the same reason.
        std::string speaker(4, 'x');
        stream.ReadBytes(speaker.data(), 4);
        EXPECT_EQ(speaker, std::string(4, '\0'));
        // No heading has a run, so none follows the count.
        std::uint32_t runs = 9;
        stream.ReadULong(runs);
        EXPECT_EQ(runs, 0u);
        EXPECT_EQ(stream.GetPosition(), sceneEnd);
    }
    stream.ReadLong(value);
    EXPECT_EQ(value, mScript->GetScrapSourceId());
    EXPECT_TRUE(stream.AtEnd());
}

TEST_F(OBSceneCopyScrapTest, AScrapReadBackHoldsTheScenesInIndexOrderAndKnowsItsSourceScript)
{
    FillSixScenes();
    const OBSceneCopyScrap scrap = ScrapOf({4, 2});
    OBMemObject memory;
    {
        OBOStream stream(memory);
        // WriteObject puts the length in front that ReadSceneCopyScrap expects.
        stream.WriteObject(scrap);
    }
    const std::unique_ptr<OBSceneCopyScrap> read = ReadSceneCopyScrap(memory);

    EXPECT_EQ(read->SceneIndices(), (std::set<std::int32_t>{2, 4}));
    EXPECT_EQ(read->PlainText(), SceneText(2) + SceneText(4));
    EXPECT_TRUE(read->IsFromScript(*mScript));
    // A second script with no scenes of its own, to show that the scrap is matched by the source
    // ID and that two scripts get different ones.
    const OBScript other;
    EXPECT_FALSE(read->IsFromScript(other));
    EXPECT_NE(other.GetScrapSourceId(), mScript->GetScrapSourceId());
}

TEST_F(OBSceneCopyScrapTest, SceneDataCutShortOrMiscountedIsRefused)
{
    FillSixScenes();
    const std::string body = Body(ScrapOf({1}));
    // The body is a count, an index, the framed scene and the source, where all but the scene take
    // 4 bytes. Skipping 8 in front and 4 behind leaves the scene with its own frame, hence the 12.
    const std::string scene = body.substr(8, body.size() - 12);
    const std::string source = body.substr(body.size() - 4);
    // Each case breaks one spot and keeps the outer length true where there is a body, so the
    // reader has to find the fault inside. With a count of 2 and one scene, the source's four
    // bytes stand where the second index should be. As a signed number 0xFFFFFFFF is -1, and
    // 0x7FFFFFFF is the largest length that is still positive.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"no frame", ""},
        {"an unread frame", Word(0xFFFFFFFF)},
        {"an empty frame", Framed("")},
        {"a count with nothing after", Framed(Word(1))},
        {"a negative count", Framed(Word(0xFFFFFFFF) + Word(1) + scene + source)},
        {"more scenes than bytes", Framed(Word(2) + Word(1) + scene + source)},
        {"a scene cut short", Framed(Word(1) + Word(1) + scene.substr(0, scene.size() - 3))},
        {"no source", Framed(Word(1) + Word(1) + scene)},
        {"an unread scene", Framed(Word(1) + Word(1) + Word(0xFFFFFFFF) + source)},
        {"a scene without text", Framed(Word(1) + Word(1) + Framed(Word(2)) + source)},
        {"a scene frame past the end", Framed(Word(1) + Word(1) + Word(0x7FFFFFFF) + source)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_THROW(Read(bytes), OBException) << name;

    // The same pieces joined undamaged are accepted, so the refusals above are due to the damage
    // and not to how the test builds its bytes.
    const std::unique_ptr<OBSceneCopyScrap> sound = Read(Framed(Word(1) + Word(1) + scene + source));
    EXPECT_EQ(sound->PlainText(), SceneText(1));
}

TEST_F(OBSceneCopyScrapTest, CopyingScenesGivesTheirTextInListOrderAndTheScrapInIndexOrder)
{
    FillSixScenes();
    // A selection away from the copied scenes, to show below that copying neither moves it nor
    // adds an undo step.
    Text().SetSelection(OBRangeSpec(5, 9), 0);
    mScript->CopyScenes(Scenes({4, 2}));

    // The plain text follows the list, scene 4 before 2, while the scrap on the same clipboard
    // holds 2 before 4.
    EXPECT_EQ(OBClipboard::GetText(), SceneText(4) + SceneText(2));
    EXPECT_TRUE(OBClipboard::HasData(gOBSceneScrapType));
    EXPECT_TRUE(OBClipboard::HasData(OBFourCharCode("PAG5")));
    const std::unique_ptr<OBSceneCopyScrap> scrap = ReadSceneCopyScrap();
    EXPECT_EQ(scrap->SceneIndices(), (std::set<std::int32_t>{2, 4}));
    EXPECT_EQ(scrap->PlainText(), SceneText(2) + SceneText(4));
    EXPECT_EQ(Text().GetSelectionRange(), (OBGenericRange<int>{5, 9}));
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(OBSceneCopyScrapTest, PastedScenesGoAfterTheSceneAtTheIndexOrAtTheEndWithNoEmptyLastParagraph)
{
    FillSixScenes();
    mScript->CopyScenes(Scenes({4, 1}));
    // The index names the scene to paste after, so the copies become scenes 3 and 4, and the old
    // scene 3 moves to 5.
    mScript->PasteScenes(2);
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ZERO", "INT. ONE", "INT. TWO", "INT. ONE", "INT. FOUR",
                                                    "INT. THREE", "INT. FOUR", "INT. FIVE"}));
    EXPECT_EQ(SceneText(3), "INT. ONE\rONE acts.\r");

    // There are eight scenes now, so this pastes after the last, at index 7. That scene ended
    // without a return and must gain one, or the pasted heading would run on from its action. The
    // new last scene loses its return in turn, which keeps an empty paragraph from ending the
    // text.
    mScript->PasteScenes(mScript->GetSceneCount() - 1);
    EXPECT_EQ(mScript->GetSceneCount(), 10);
    EXPECT_EQ(Headings().back(), "INT. FOUR");
    EXPECT_EQ(SceneText(7), "INT. FIVE\rFIVE acts.\r");
    EXPECT_EQ(SceneText(9), "INT. FOUR\rFOUR acts.");
    EXPECT_EQ(mScript->GetElementTypeOfParagraph(OBTextPosition(mScript->GetSceneStart(9))), kHeading);
}

TEST_F(OBSceneCopyScrapTest, CutAndClearAreOneUndoStepEachAndOnlyCutFillsTheClipboard)
{
    for (const bool cut : {true, false}) {
        // Without this the scenes cut in the first pass would still be there when the second
        // checks that clearing copies nothing.
        OBClipboard::Clear();
        Text().DeleteRange(OBRangeSpec(0, Text().TextLength()));
        FillSixScenes();
        const Paragraphs before = Contents();
        const std::vector<std::string> headings = Headings();
        if (cut)
            mScript->CutScenes(Scenes({1, 3, 5}));
        else
            mScript->ClearScenes(Scenes({1, 3, 5}));
        EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ZERO", "INT. TWO", "INT. FOUR"})) << cut;
        EXPECT_EQ(OBClipboard::HasData(gOBSceneScrapType), cut);
        mUndo.Undo();
        EXPECT_EQ(Contents(), before) << cut;
        // Undo brings the text back, but the scene list may lag behind it, so it is brought up to
        // date before the headings are read.
        mScript->UpdateSceneListNow();
        EXPECT_EQ(Headings(), headings) << cut;
        // One Undo restored everything and no step is left, so the removal of three separate
        // scenes was a single step. Filling the script doesn't count, as FillSixScenes clears its
        // steps.
        EXPECT_FALSE(mUndo.CanUndo()) << cut;
    }
}

TEST_F(OBSceneCopyScrapTest, APasteOfScenesIsOneUndoStep)
{
    FillSixScenes();
    const Paragraphs before = Contents();
    mScript->CopyScenes(Scenes({0, 5}));
    // Pasting after the last scene also changes the return that ended the text before, and the
    // same undo step has to cover that.
    mScript->PasteScenes(5);
    EXPECT_NE(Contents(), before);
    mUndo.Undo();
    EXPECT_EQ(Contents(), before);
    EXPECT_FALSE(mUndo.CanUndo());
}

TEST_F(OBSceneCopyScrapTest, ARefusingDelegateLeavesTheTextUnchanged)
{
    FillSixScenes();
    mScript->CopyScenes(Scenes({1, 2}));
    const std::string before = All();
    RecordingDelegate refusing(0);
    Text().SetDelegate(&refusing);
    // One paste between scenes and one at the end, then a cut, so each kind of change is put to
    // the delegate.
    mScript->PasteScenes(3);
    mScript->PasteScenes(5);
    mScript->CutScenes(Scenes({0}));
    // The delegate is a local object, so the text must drop its pointer before the test returns.
    Text().SetDelegate(nullptr);
    EXPECT_EQ(All(), before);
    // Shows that the delegate was asked. Without it, commands that did nothing at all would pass
    // too.
    EXPECT_FALSE(refusing.mNames.empty());
}

TEST_F(OBSceneCopyScrapTest, ScenesDropNeitherOnNorRightAfterThemselvesInTheirOwnScript)
{
    FillSixScenes();
    const OBSceneCopyScrap scrap = ScrapOf({3, 4});
    // Here the index is the scene to drop in front of, and 6, the scene count, is the end. With
    // scenes 3 and 4 dragged, 3 and 4 are places on themselves and 5 is right after them, where
    // nothing would move. 7 lies past the end.
    const std::vector<std::pair<std::int32_t, bool>> cases{{2, true}, {3, false}, {4, false}, {5, false},
                                                           {6, true}, {7, false}};
    for (const auto& [index, accepted] : cases)
        EXPECT_EQ(scrap.CanInsertAt(*mScript, index), accepted) << index;

    EXPECT_FALSE(OBSceneCopyScrap().CanInsertAt(*mScript, 2));

    // The same scenes from another script go anywhere up to the scene count.
    std::string body = Body(scrap);
    // The source ID is the last four bytes of the body. Adding 1 makes the scrap come from some
    // other script, with the scenes unchanged.
    body.replace(body.size() - 4, 4, Word(static_cast<std::uint32_t>(mScript->GetScrapSourceId()) + 1));
    const std::unique_ptr<OBSceneCopyScrap> foreign = Read(Framed(body));
    for (std::int32_t index = 0; index <= 6; ++index)
        EXPECT_TRUE(foreign->CanInsertAt(*mScript, index)) << index;
    EXPECT_FALSE(foreign->CanInsertAt(*mScript, 7));
}

TEST_F(OBSceneCopyScrapTest, AnEmptyHeadingEndingTheTextCopiesAsAHeadingAndKeepsItsTitleWhenScenesGoInFront)
{
    FillSixScenes();
    // The added return opens an empty paragraph at the very end. As a heading it is scene 6, with
    // a range of no length.
    Text().InsertText("\r", gDocumentEndSpec, false, false);
    const std::int32_t end = Text().TextLength();
    SetType(end, kHeading);
    mScript->SceneListChanged();
    ASSERT_EQ(mScript->GetSceneCount(), 7);
    mScript->GetScene(6).SetSceneTitle("Still to write");

    // Scene 0 goes in first by index order. The copies become scenes 6 and 7 and the original
    // empty heading moves to 8.
    mScript->CopyScenes(Scenes({6, 0}));
    mScript->PasteScenes(5);

    EXPECT_EQ(mScript->GetSceneCount(), 9);
    EXPECT_EQ(SceneText(6), "INT. ZERO\rZERO acts.\r");
    // The copied heading has no characters, so it needs a return to be a paragraph of its own
    // between the others.
    EXPECT_EQ(SceneText(7), "\r");
    EXPECT_EQ(mScript->GetElementTypeOfParagraph(OBTextPosition(mScript->GetSceneStart(7))), kHeading);
    // The paste goes in at the offset where the titled heading starts. The title has to move on
    // with that heading, not stay at the offset and fall to the first pasted scene.
    EXPECT_EQ(mScript->GetScene(6).SceneTitle(), "");
    EXPECT_EQ(mScript->GetScene(8).SceneTitle(), "Still to write");
    EXPECT_EQ(mScript->GetScene(8).Range(), (OBGenericRange<int>{Text().TextLength(), Text().TextLength()}));
}

TEST_F(OBSceneCopyScrapTest, TheScriptsLastSceneGoesInFrontOfAnotherAsParagraphsOfItsOwn)
{
    FillSixScenes();
    mScript->CopyScenes(Scenes({5}));
    mScript->PasteScenes(0);
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INT. ZERO", "INT. FIVE", "INT. ONE", "INT. TWO", "INT. THREE",
                                                    "INT. FOUR", "INT. FIVE"}));
    // Scene 5 ends the text without a return. The paste must add one, or the heading of scene ONE
    // would join the line "FIVE acts.".
    EXPECT_EQ(SceneText(1), "INT. FIVE\rFIVE acts.\r");
}

// Runs the pane's paste command on six scenes. The display is built on the fixture's text, so it
// is released before the base class takes the script down.
class OBScriptPasteCommandTest : public OBSceneCopyScrapTest {
protected:
    void SetUp() override
    {
        OBSceneCopyScrapTest::SetUp();
        FillSixScenes();
        mDisplay = std::make_unique<TestTextDisplay>(Text());
    }
    void TearDown() override
    {
        mDisplay.reset();
        OBSceneCopyScrapTest::TearDown();
    }
    void Paste() { OBScriptPaneCommandFactory().MakeCommand(kCmdPaste, *mDisplay).Execute(); }

    std::unique_ptr<TestTextDisplay> mDisplay;
};

TEST_F(OBScriptPasteCommandTest, ScenesOnTheClipboardGoInFrontOfTheSceneAtTheCaretAsOneUndoStep)
{
    const std::string before = All();
    mScript->CopyScenes(Scenes({5, 2}));
    // Typed just before: the scene list has not caught up yet.
    Text().SetSelection(OBRangeSpec(3), 0);
    Text().TypeText("x");
    // The caret at the end is in scene FIVE, and the copies go in front of that scene.
    // PasteScenes, by contrast, inserts after the scene it is given.
    Text().SetSelection(gDocumentEndSpec, 0);
    Paste();
    EXPECT_EQ(Headings(), (std::vector<std::string>{"INTX. ZERO", "INT. ONE", "INT. TWO", "INT. THREE", "INT. FOUR",
                                                    "INT. TWO", "INT. FIVE", "INT. FIVE"}));
    // The first undo takes back the paste, the second the typed letter.
    mUndo.Undo();
    mUndo.Undo();
    EXPECT_EQ(All(), before);
}

TEST_F(OBScriptPasteCommandTest, WithoutScenesItPastesTextAndInALockedScriptNothing)
{
    OBClipboard::SetText("plain ");
    Text().SetSelection(OBRangeSpec(0), 0);
    Paste();
    EXPECT_EQ(All().substr(0, 15), "plain INT. ZERO");

    mScript->CopyScenes(Scenes({1}));
    const std::string before = All();
    // Any address will do: a document value that isn't null makes the script count as locked. It
    // is reset before the comparison, while the local still exists.
    int lock = 0;
    Text().SetDocumentValue(&lock);
    Paste();
    Text().SetDocumentValue(nullptr);
    EXPECT_EQ(All(), before);
}

TEST_F(OBScriptPasteCommandTest, DamagedSceneDataIsRefusedWithTheTextUnchanged)
{
    const std::string before = All();
    // The count promises three scenes, but the data ends after the first index.
    OBMemObject damaged = Memory(Framed(Word(3) + Word(1)));
    OBClipboard::Clear();
    // Set on the clipboard directly, since copying scenes would write well-formed data.
    OBClipboardImp::Instance()->SetData(gOBSceneScrapType, damaged);
    EXPECT_THROW(Paste(), OBException);
    EXPECT_EQ(All(), before);
    EXPECT_FALSE(mUndo.CanUndo());
}

} // namespace
