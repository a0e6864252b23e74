// The Actors and Cast sections of a script document, read and written on a cursor standing on the root, without a
// speech engine: voice names pass through as stored.
#include "tests/Common/OBScriptFixture.h"

#include "Common/file-formats/xml-script/OBXMLCastNode.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class OBXMLCastNodeTest : public OBScriptFixture {
protected:
    // Fetched anew on each call, so it refers to the script that mScript holds at that moment.
    OBSPTextData::Stored& Data() { return mScript->GetText()->Data().Data(); }
    // Builds a short-lived node over the shared cursor, the stored data and the element list. What
    // one call reads therefore reaches the next through that data, not through the node.
    OBXMLCastNode Node() { return OBXMLCastNode(*mXML, Data(), mScript->GetElements()); }

    // Reads the actors before the cast, because the cast checks its actor names against the list
    // just read. Both readers must leave the cursor on the root, or the next one would look for
    // its section in the wrong place.
    void Read(const std::string& sections)
    {
        ASSERT_TRUE(mXML->Parse("<Ombrel>" + sections + "</Ombrel>"));
        Node().ReadActors();
        EXPECT_EQ(mXML->GetNodeName(), "Ombrel");
        Node().ReadCast();
        EXPECT_EQ(mXML->GetNodeName(), "Ombrel");
    }
    // Starts a new document on the same cursor, so whatever was parsed before is gone afterwards.
    std::string Written()
    {
        mXML->NewDocument("Ombrel");
        Node().WriteActors();
        Node().WriteCast();
        EXPECT_EQ(mXML->GetNodeName(), "Ombrel");
        return mXML->Serialise();
    }
    std::vector<std::string> ActorNames()
    {
        std::vector<std::string> names;
        for (const OBActor& actor : Data().mActors)
            names.push_back(actor.GetName());
        return names;
    }
    std::vector<std::string> CharacterActors()
    {
        std::vector<std::string> actors;
        for (const OBCharacter& character : Data().mSmartTypeCharacters)
            actors.push_back(character.ActorName());
        return actors;
    }

    std::unique_ptr<OBXML> mXML = OBXMLFactory::Instance()->Create();
};

TEST_F(OBXMLCastNodeTest, ActorsKeepTheFirstOfEachExactNameAndTheirVoicesAsNamed)
{
    // "man 1" differs from "Man 1" in case and is kept as a second actor. The third entry repeats
    // the first name exactly and is dropped with its "Slow", and the entry without a name is
    // dropped too.
    Read(R"(<Actors>
        <Actor Name="Man 1" MacVoice="Not Installed" WinVoice="Tokens\MSMike" Speed="Fast" Pitch="Very Low"/>
        <Actor Name="man 1" Speed="fast" Pitch="Shrill"/>
        <Actor Name="Man 1" Speed="Slow"/>
        <Actor Name="" Speed="Slow"/>
      </Actors>)");
    ASSERT_EQ(ActorNames(), (std::vector<std::string>{"Man 1", "man 1"}));
    // "Fast" is step 3 and "Very Low" step 0. The step names match by exact case, so the "fast" of
    // the second actor is unknown and becomes 2.
    EXPECT_EQ(Data().mActors[0].GetVoiceSpec(), OBVoiceSpec("Not Installed", "Tokens\\MSMike", 3, 0, 0, 2));
    EXPECT_EQ(Data().mActors[1].GetVoiceSpec(), OBVoiceSpec("", "", 2, 2, 0, 2)) << "other texts are the middle step";

    EXPECT_THAT(Written(), testing::HasSubstr(
                               R"(<Actor Name="Man 1" MacVoice="Not Installed" WinVoice="Tokens\MSMike" Speed="Fast" )"
                               R"(Pitch="Very Low"/>)"));
}

TEST_F(OBXMLCastNodeTest, AnEmptyActorsEmptiesTheListAndAMissingOneKeepsIt)
{
    Data().mActors = {OBActor("Woman 1", OBVoiceSpec())};
    Read("");
    EXPECT_EQ(ActorNames(), std::vector<std::string>{"Woman 1"});
    // Woman 1 is no longer in the list when the narrator is read, so the narrator falls back to
    // "Man 1".
    Read("<Actors/><Cast><Narrator Actor=\"Woman 1\"/></Cast>");
    EXPECT_TRUE(Data().mActors.empty());
    EXPECT_EQ(Data().mVoicePrefs.GetNarrator().ActorName(), "Man 1") << "the cast is read after the empty actors";
}

TEST_F(OBXMLCastNodeTest, CharactersTakeTheFirstActorThenTheirMembersMatchedIgnoringCase)
{
    Data().mActors = {OBActor("Man 1", OBVoiceSpec()), OBActor("Woman 1", OBVoiceSpec())};
    Data().mSmartTypeCharacters = {OBCharacter("JOHN"), OBCharacter("MARY"), OBCharacter("ANN")};
    Read("");
    EXPECT_EQ(CharacterActors(), (std::vector<std::string>{"Man 1", "Man 1", "Man 1"})) << "without Cast";

    // Gives ANN another actor than the first, so that the next read can show characters without a
    // member being set back to the first actor.
    Data().mSmartTypeCharacters[2].SetActorName("Woman 1");
    // "mary" finds MARY, and the actor keeps the spelling of the file, "WOMAN 1". "Nobody" is not
    // an actor, so JOHN stays with the first one. The last member names no character and adds
    // none.
    Read(R"(<Cast>
        <Member Character="mary" Actor="WOMAN 1"/>
        <Member Character="JOHN" Actor="Nobody"/>
        <Member Character="NOBODY" Actor="Woman 1"/>
      </Cast>)");
    EXPECT_EQ(CharacterActors(), (std::vector<std::string>{"Man 1", "WOMAN 1", "Man 1"}));
    EXPECT_THAT(Written(), testing::HasSubstr(R"(<Member Character="MARY" Actor="WOMAN 1"/>)"));
}

TEST_F(OBXMLCastNodeTest, ACharacterSavedWithoutAnActorReadsBackWithoutOne)
{
    Data().mActors = {OBActor("Man 1", OBVoiceSpec())};
    Data().mSmartTypeCharacters = {OBCharacter("JOHN"), OBCharacter("MARY")};
    Data().mSmartTypeCharacters[1].SetActorName("Man 1");
    const std::string saved = Written();
    ASSERT_THAT(saved, testing::HasSubstr(R"(<Member Character="JOHN" Actor=""/>)"));
    // Parses the saved text and reads the cast alone, so the actor list stays as the test set it.
    ASSERT_TRUE(mXML->Parse(saved));
    Node().ReadCast();
    // An empty actor in a member is taken as it stands, unlike an unknown name, which leaves the
    // first actor in place.
    EXPECT_EQ(CharacterActors(), (std::vector<std::string>{"", "Man 1"}));
}

TEST_F(OBXMLCastNodeTest, TheNarratorNeedsAnActorOfExactlyItsNameAndReadsElementsAsTheListSpellsThem)
{
    SetElementNames({"Scene Heading", "Action", "Dialogue"});
    Data().mActors = {OBActor("Man 2", OBVoiceSpec())};
    // The list holds only "Man 2", yet a name without an exact match reads as "Man 1". The
    // fallback is thus a fixed name and not the first actor of the list.
    const struct {
        const char* actor;
        const char* reads;
    } cases[] = {{"Man 2", "Man 2"}, {"man 2", "Man 1"}, {"", "Man 1"}, {"Nobody", "Man 1"}};
    for (const auto& example : cases) {
        Read(std::string("<Cast><Narrator Actor=\"") + example.actor +
             R"("><Element Type="action"/><Element Type=""/><Element Type="Scene Heading"/></Narrator></Cast>)");
        EXPECT_EQ(Data().mVoicePrefs.GetNarrator().ActorName(), example.reads) << example.actor;
    }
    EXPECT_EQ(Data().mVoicePrefs.GetNarrator().GetName(), "Narrator");
    // Types are stored in capitals, and the element with an empty type is not among them.
    EXPECT_EQ(Data().mVoicePrefs.GetSkippedElements(), (std::set<std::string>{"ACTION", "SCENE HEADING"}));
    // Elements are written in the order and spelling of the element list, so Scene Heading comes
    // before Action although the file and the sorted set have them the other way round. The
    // narrator is "Man 1" from the last example above.
    EXPECT_THAT(Written(), testing::HasSubstr(R"(<Narrator Actor="Man 1">
      <Element Type="Scene Heading"/>
      <Element Type="Action"/>
    </Narrator>)"));

    Read(R"(<Cast><Narrator Actor="Man 2"/></Cast>)");
    EXPECT_EQ(Data().mVoicePrefs.GetSkippedElements(), std::set<std::string>{""}) << "a narrator without elements";
}

} // namespace
