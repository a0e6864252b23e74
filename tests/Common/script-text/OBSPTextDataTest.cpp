// A script's stored text data: its record, old and damaged records, and the translation of its names.
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "tests/Common/OBScriptFixture.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

std::string BytesIn(const OBMemObject& memory)
{
    // The length is passed along because a record holds zero bytes, at which a plain character
    // pointer would end.
    return {reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize())};
}

// Gives a record as a string, so that tests can search it, change bytes in it and compare two
// records whole.
std::string Written(const OBSPTextData& data)
{
    OBMemObject memory;
    OBODataStream out(memory);
    data.Write(out);
    return BytesIn(memory);
}

void ReadInto(OBSPTextData& data, const std::string& bytes)
{
    OBMemObject memory;
    // The memory must have its full size before the copy, which writes straight into its buffer.
    // Nothing passes through a stream on the way in, so reading starts at the first byte.
    memory.SetSize(static_cast<std::int32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), memory.GetData());
    OBIDataStream in(memory);
    data.Read(in);
}

OBKeptStreamObject KeptFrom(const std::string& body)
{
    OBMemObject memory;
    memory.SetSize(static_cast<std::int32_t>(body.size()));
    std::copy(body.begin(), body.end(), memory.GetData());
    // The body goes in without a length or frame in front: the kept object takes the bytes as they
    // are, and writes them back the same way.
    OBIStream in(memory);
    OBKeptStreamObject kept;
    kept.Read(in);
    return kept;
}

// Records the identifier of every object written, nested ones included.
class IdentifierRecorder : public OBODataStream {
public:
    using OBODataStream::OBODataStream;
    void WriteObject(const OBStreamObject& object) override
    {
        // An identifier of -1 marks an object without one. The others are four characters packed
        // into a number, highest byte first, and are unpacked in that order. Recording before the
        // base call puts an object ahead of those nested in it.
        if (object.GetID() != -1)
            mIdentifiers.push_back(std::string{static_cast<char>(object.GetID() >> 24),
                                               static_cast<char>(object.GetID() >> 16),
                                               static_cast<char>(object.GetID() >> 8),
                                               static_cast<char>(object.GetID())});
        OBODataStream::WriteObject(object);
    }
    std::vector<std::string> mIdentifiers;
};

// The data of a script's own text, and of a second script's for reading into.
class OBSPTextDataTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        // Both pointers lead into data owned by the scripts, so they are valid only as long as
        // those scripts live.
        mData = &mScript->GetText()->Data();
        mReadScript = std::make_unique<OBScript>();
        mRead = &mReadScript->GetText()->Data();
    }
    void TearDown() override
    {
        mReadScript.reset();
        OBScriptFixture::TearDown();
    }

    OBSPTextData* mData = nullptr;
    std::unique_ptr<OBScript> mReadScript;
    OBSPTextData* mRead = nullptr;
};

TEST_F(OBSPTextDataTest, ANewRecordReadBackGivesEveryDefault)
{
    auto& changed = mRead->Data();
    // The target gets values other than the defaults first. Otherwise the test would pass even if
    // the read left these fields alone.
    changed.mSceneIntroSeparator = "~";
    changed.mTimeOfDaySeparator = "~";
    changed.mCastListElement = "~";
    changed.mBreakDialogueAndActionAtSentences = false;
    changed.mAutoCastListAddParentheses = false;
    changed.mAutoCastListGenerate = true;
    ReadInto(*mRead, Written(*mData));

    const auto& read = mRead->Data();
    EXPECT_EQ(read.mSceneIntroSeparator, ". ");
    EXPECT_EQ(read.mTimeOfDaySeparator, " - ");
    EXPECT_EQ(read.mCastListElement, "Cast List");
    EXPECT_TRUE(read.mBreakDialogueAndActionAtSentences);
    EXPECT_TRUE(read.mAutoCastListAddParentheses);
    EXPECT_FALSE(read.mAutoCastListGenerate);
}

TEST_F(OBSPTextDataTest, AStoredEmptySeparatorReadsBackAsTheDefault)
{
    mData->Data().mTimeOfDaySeparator = "";
    ReadInto(*mRead, Written(*mData));
    // An empty separator cannot be kept through a stored record: the reader puts the default in
    // its place.
    EXPECT_EQ(mRead->Data().mTimeOfDaySeparator, " - ");
}

TEST_F(OBSPTextDataTest, ARecordEndingAfterItsIndexCardsAndSceneNumbersLeavesTheRestAtTheirDefaults)
{
    auto& data = mData->Data();
    // This switch is stored ahead of the cut made below, so it must survive, while the settings
    // after it are changed here to show that none of them leaks through.
    data.mBreakDialogueAndActionAtSentences = false;
    data.mAutoCastListGenerate = true;
    data.mCastListElement = "Cast";
    data.mSceneIntroSeparator = "x";
    data.mTimeOfDaySeparator = "y";
    data.mNamedColors = {OBNamedColor("Sky", OBColor(1, 2, 3))};
    const std::string full = Written(*mData);
    // Writing once more without the colour gives the size of a record with an empty list, so the
    // test need not know how many bytes a colour takes.
    data.mNamedColors.clear();
    const std::size_t defaultColors = mRead->Data().mNamedColors.size();
    // The cast-list switches, three strings and the framed vector of one colour.
    const std::size_t tail = full.size() - (Written(*mData).size() - (2 + 8 + 2 + 5 + 5 + 16));
    // A string takes four bytes more than its characters, "Cast" 8 and "x" 5, and an empty list
    // takes 16, a frame of 12 and a count of 4. With two bytes for each switch the tail is 38
    // bytes, so what is kept here is the size of the second record less 38.
    ReadInto(*mRead, full.substr(0, full.size() - tail));

    const auto& read = mRead->Data();
    EXPECT_FALSE(read.mBreakDialogueAndActionAtSentences);
    EXPECT_FALSE(read.mAutoCastListGenerate);
    EXPECT_EQ(read.mCastListElement, "Cast List");
    EXPECT_EQ(read.mSceneIntroSeparator, ". ");
    EXPECT_EQ(read.mTimeOfDaySeparator, " - ");
    // The missing list leaves the new script's own colours in place and does not empty them.
    EXPECT_EQ(read.mNamedColors.size(), defaultColors) << "a new script's scene colours";
}

TEST_F(OBSPTextDataTest, EveryListButLocationsCarriesItsIdentifier)
{
    OBMemObject memory;
    IdentifierRecorder out(memory);
    mData->Write(out);
    // The comparison includes the order, so moving a list within the record fails here as well as
    // losing its identifier.
    EXPECT_EQ(out.mIdentifiers, (std::vector<std::string>{"eLEM", "sTCH", "sTCE", "sTTR", "sTSI", "sTST", "mCRO",
                                                           "rVIS", "sNTE", "aCTR"}));
}

TEST_F(OBSPTextDataTest, TheReservedSwitchesAreWrittenFalseAndIgnoredWhenRead)
{
    // The switches follow the header and footer frame.
    mData->Data().mHeaderMgr = KeptFrom("HDR");
    std::string bytes = Written(*mData);
    const auto at = bytes.find("HDR") + 3;
    // Four switches of two bytes each. The third is the sentence-breaking one, true by default,
    // and the other three are the reserved ones.
    ASSERT_EQ(bytes.substr(at, 8), std::string("\0\0\0\0\0\1\0\0", 8));
    // Turns all four round: the reserved ones become true and the sentence one false. If the
    // reader kept a reserved switch, it would show up as a 1 in the record written again below.
    // The length is given because the string starts with a zero byte.
    bytes.replace(at, 8, std::string("\0\1\0\1\0\0\0\1", 8));
    ReadInto(*mRead, bytes);
    EXPECT_FALSE(mRead->Data().mBreakDialogueAndActionAtSentences);
    const std::string reread = Written(*mRead);
    EXPECT_EQ(reread.substr(reread.find("HDR") + 3, 8), std::string(8, '\0'));
}

TEST_F(OBSPTextDataTest, ObjectsNotYetUnderstoodRoundTripByteForByte)
{
    auto& data = mData->Data();
    data.mHeaderMgr = KeptFrom("header");
    data.mDualDialogues = KeptFrom(std::string("\0\0\0\1\0\0\0\7", 8));
    const std::string written = Written(*mData);

    ReadInto(*mRead, written);
    // Comparing whole records also covers the dual dialogues, whose bytes are not looked at
    // separately.
    EXPECT_EQ(Written(*mRead), written);
    EXPECT_EQ(mRead->Data().mHeaderMgr.GetBytes(), (std::vector<std::uint8_t>{'h', 'e', 'a', 'd', 'e', 'r'}));
}

TEST_F(OBSPTextDataTest, ActorsAndNarratorRoundTrip)
{
    auto& data = mData->Data();
    data.mActors = {OBActor("Man 1", OBVoiceSpec("com.voice.fred", "Tokens\\MSMike", 3, 1, 0, 2)),
                    OBActor("Woman 1", OBVoiceSpec())};
    OBCharacter narrator("Narrator");
    // The narrator refers to an actor by name, so the name has to match one in the list above.
    narrator.SetActorName("Woman 1");
    data.mVoicePrefs.SetNarrator(narrator);
    data.mVoicePrefs.SetSkippedElements({"ACTION", "SCENE HEADING"});
    const std::string written = Written(*mData);

    ReadInto(*mRead, written);
    const auto& read = mRead->Data();
    ASSERT_EQ(read.mActors.size(), 2u);
    EXPECT_EQ(read.mActors[0].GetName(), "Man 1");
    EXPECT_EQ(read.mActors[0].GetVoiceSpec(), data.mActors[0].GetVoiceSpec());
    EXPECT_EQ(read.mActors[1].GetName(), "Woman 1");
    EXPECT_EQ(read.mVoicePrefs.GetNarrator().ActorName(), "Woman 1");
    EXPECT_EQ(read.mVoicePrefs.GetSkippedElements(), (std::set<std::string>{"ACTION", "SCENE HEADING"}));
    // The byte comparison catches fields that the checks above do not name, such as the second
    // actor's voice.
    EXPECT_EQ(Written(*mRead), written);
}

TEST_F(OBSPTextDataTest, MacrosAndScriptNoteDefinitionsRoundTrip)
{
    auto& data = mData->Data();
    data.mMacros = {OBMacroObject("INT", "INT. ", "Scene Heading", "", "0111"),
                    OBMacroObject("CUTTO", "CUT TO:", "Transition", "Scene Heading", "1111")};
    data.mMacros[1].SetAliasText("ct");
    data.mMacros[1].SetAliasFlags(OBMacroObject::kWordOnly);
    OBNoteMarker definition;
    definition.SetName("Question");
    definition.SetMarker('?');
    definition.SetID(2);
    data.mScriptNoteMgr.GetDefinitions() = {OBNoteMarker(), definition};
    data.mScriptNoteMgr.SetCurrentDefinitionIndex(1);
    data.mScriptNoteMgr.SetScriptNotesHidden(true);
    // Set here only to show that it is lost: unlike the hidden notes, this switch is not part of
    // the record.
    data.mScriptNoteMgr.SetOmittedScenesHidden(true);

    ReadInto(*mRead, Written(*mData));
    const auto& read = mRead->Data();
    ASSERT_EQ(read.mMacros.size(), 2u);
    EXPECT_EQ(read.mMacros[0].GetKeyText(), "Ctrl+Alt+1");
    EXPECT_EQ(read.mMacros[1].GetFourthString(), "Scene Heading");
    EXPECT_EQ(read.mMacros[1].GetAliasText(), "ct");
    EXPECT_EQ(read.mMacros[1].GetAliasFlags(), OBMacroObject::kWordOnly);
    ASSERT_EQ(read.mScriptNoteMgr.GetDefinitions().size(), 2u);
    EXPECT_EQ(read.mScriptNoteMgr.GetDefinitions()[1].Marker(), '?');
    // Reads the index as stored, which must be the 1 set above and not the first definition.
    EXPECT_EQ(read.mScriptNoteMgr.GetStoredDefinitionIndex(), 1);
    EXPECT_TRUE(read.mScriptNoteMgr.AreScriptNotesHidden());
    EXPECT_FALSE(read.mScriptNoteMgr.AreOmittedScenesHidden()) << "not stored";
}

TEST_F(OBSPTextDataTest, SceneNumberOptionsRoundTripThroughTheRecord)
{
    mData->Data().mSceneNumberMgr.SetLeftLocation(72);
    mData->Data().mSceneNumberMgr.SetShowNumbersOnRight(false);
    ReadInto(*mRead, Written(*mData));
    EXPECT_EQ(mRead->Data().mSceneNumberMgr.GetLeftLocation(), 72);
    EXPECT_FALSE(mRead->Data().mSceneNumberMgr.GetShowNumbersOnRight());
}

TEST_F(OBSPTextDataTest, AListCountLargerThanItsBytesRefusesTheRecordAndKeepsNothing)
{
    mData->Data().mSmartTypeCharacters.emplace_back("JOHN");
    // Gives the record a run as well, so the test can tell whether parts other than the damaged
    // list were taken over.
    mData->Data().mParagraphDataMgr.GetRuns().emplace_back(OBGenericRange<std::int32_t>{0, 5}, "1", "", "", 0, "", 0);
    std::string bytes = Written(*mData);
    const auto characters = bytes.find("sTCH");
    ASSERT_NE(characters, std::string::npos);
    // After the four identifier bytes come four of length, so the count is at 8. It becomes
    // 2147483647, far more entries than the one that follows.
    bytes.replace(characters + 8, 4, std::string("\x7F\xFF\xFF\xFF", 4));

    // The target gets a list of one element beforehand, which shows at the end whether the refused
    // record touched the elements.
    mReadScript->SetElements({OBElement()});
    // Caught by hand rather than with a throw macro, because the message is checked too.
    try {
        ReadInto(*mRead, bytes);
        FAIL() << "the record was accepted";
    } catch (const OBException& error) {
        EXPECT_EQ(error.GetMessage(), "Corrupted file");
    }
    EXPECT_TRUE(mRead->Data().mParagraphDataMgr.GetRuns().empty());
    EXPECT_TRUE(mRead->Data().mSmartTypeCharacters.empty());
    EXPECT_EQ(mReadScript->GetElements().GetElements().size(), 1u);
}

TEST_F(OBSPTextDataTest, StoredNamesAreTranslatedButAScenesTitleAndSummaryAreNot)
{
    // The curly double quotes in the Windows character set, 0x93 and 0x94. The other string has
    // the same quotes as Mac Roman holds them, 0xD2 and 0xD3.
    const std::string windows = "\x93Q\x94";
    const std::string stored = "\xD2Q\xD3";
    OBRevisionObject revision;
    revision.SetName(windows);
    revision.SetMark(windows);
    mData->Data().mRevisionMgr.GetRevisions().push_back(revision);
    // All five texts of the run are the same, so the checks below show exactly which of them the
    // translation reaches: number, label and bookmark, but not title and summary.
    OBSPParagraphRun run({0, 4}, windows, windows, windows, 0, windows, 0);
    run.SetSceneSummary(windows);
    mData->Data().mParagraphDataMgr.GetRuns().push_back(run);
    mData->Data().mSmartTypeLocations.emplace_back(windows);
    OBMoreContinued marks;
    marks.SetSceneTop(windows);
    // These marks are set on the script and not in the data, yet the data's translation has to
    // reach them as well.
    mScript->SetMoreContinued(marks);

    mData->TranslateStoredNames();

    const OBRevisionObject& translated = mData->Data().mRevisionMgr.GetRevisions()[0];
    EXPECT_EQ(translated.GetName(), stored);
    EXPECT_EQ(translated.GetMark(), stored);
    const OBSPParagraphRun& translatedRun = mData->Data().mParagraphDataMgr.GetRuns()[0];
    EXPECT_EQ(translatedRun.GetNumber(), stored);
    EXPECT_EQ(translatedRun.GetLabel(), stored);
    EXPECT_EQ(translatedRun.GetBookmark(), stored);
    EXPECT_EQ(translatedRun.GetSceneTitle(), windows);
    EXPECT_EQ(translatedRun.GetSceneSummary(), windows);
    EXPECT_EQ(mData->Data().mSmartTypeLocations[0].GetName(), stored);
    EXPECT_EQ(mScript->GetMoreContinued().SceneTop(), stored);
}

class OBSPTextDataCuesTest : public ScriptParagraphsFixture {};

// The text is read before its record: the record's settings must leave the cues as the file holds them.
TEST_F(OBSPTextDataCuesTest, ReadingTheRecordLeavesTheCuesMarksAsTheFileHoldsThem)
{
    struct Case {
        const char* name;
        std::int32_t automatic;
        const char* mark;
    };
    for (const Case& c : {Case{"automatic off", 0, "(CONT'D)"}, Case{"another mark", 1, "(CONT)"}}) {
        SCOPED_TRACE(c.name);
        OBMoreContinued automatic;
        automatic.SetContinuedMarkText("(CONT'D)");
        // Both cases share one script, so its settings and text are put back first. The setting
        // comes before the text, so that the cues are filled in under the mark they carry.
        mScript->SetMoreContinued(automatic);
        Text().DeleteText(OBDocumentRangeSpec());
        Fill({{OBElement::kCharacter, "BOB"}, {OBElement::kAction, "Waits."}, {OBElement::kCharacter, "BOB (CONT'D)"}});
        // A separate script supplies the record, whose settings differ from those the cues were
        // made with.
        OBScript file;
        file.CompleteElements();
        OBMoreContinued stored;
        stored.SetAutomaticCharacterContinueds(c.automatic);
        stored.SetContinuedMarkText(c.mark);
        file.SetMoreContinued(stored);

        ReadInto(Text().Data(), Written(file.GetText()->Data()));

        EXPECT_EQ(mScript->GetMoreContinued().GetAutomaticCharacterContinueds(), c.automatic);
        EXPECT_EQ(mScript->GetMoreContinued().ContinuedMarkText(), c.mark);
        // The second cue keeps "(CONT'D)" though the setting is now off, or names "(CONT)".
        // Applying the new setting to the text while reading would change this line.
        EXPECT_EQ(All(), "BOB\rWaits.\rBOB (CONT'D)");
    }
}

} // namespace
