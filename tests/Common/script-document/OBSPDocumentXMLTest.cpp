// A screenplay document read and saved in the XML document format and its template form.
#include "Core/Common/documents/OBBackupMgr.h"
#include "Common/importers/OBImportSource.h"
#include "Common/importers/OBTextImportObject.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/file-formats/OBXMLDocument.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "tests/Common/FakeSpeechEngine.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBEvent.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/OBDocumentFakes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives each test a temporary folder and a second document, mBound, whose fake platform records
// the file and the modified flag it is given. Tests usually save from mBound and read into the
// fixture's mDocument, so what arrives there can only have come through the file.
class OBSPDocumentXMLTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        // mkdtemp writes the name it chose over the six X's, so this has to be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/obspxml-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        mFolder = folder;
        mBound = std::make_unique<OBSPDocument>(&mBoundPlatform);
    }
    void TearDown() override
    {
        // The document goes before its folder is deleted, and the base fixture is taken down last,
        // in the reverse of the order in SetUp.
        mBound.reset();
        std::filesystem::remove_all(mFolder);
        SPDocumentFixture::TearDown();
    }

    std::string Path(const std::string& name) const { return mFolder + "/" + name; }
    static std::string Read(const std::string& path)
    {
        // Binary mode keeps the bytes as they were written, which the comparisons of whole files
        // rely on. A file that cannot be opened reads as an empty string.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static std::string TextOf(OBSPDocument& document)
    {
        OBSPText& text = *document.GetSPText();
        return text.GetText(OBRangeSpec(0, text.TextLength()), false, false);
    }
    // Saves through the format found for the extension, the route on which saveCopy counts: 0
    // makes the path the document's own file, and 1 writes the file but leaves the document with
    // the one it had.
    void SaveAs(const std::string& extension, const std::string& path, int saveCopy)
    {
        mBound->FindSaveAsFormat(extension).Save(mBound.get(), OBFileSpec(path), saveCopy);
    }

    std::string mFolder;
    // Declared before mBound, which holds a pointer to it, so that it is destroyed after the
    // document.
    FakePlatform mBoundPlatform;
    std::unique_ptr<OBSPDocument> mBound;
};

TEST_F(OBSPDocumentXMLTest, AScriptListsTheXMLFormatAndTheBinaryFormEachThenItsTemplateForm)
{
    const std::vector<OBSaveAsFormat> formats = mDocument->GetSaveAsFormats();
    // Nine formats are offered, but only the first four are checked by extension. The fatal count
    // keeps the indexing below within the list.
    ASSERT_EQ(formats.size(), 9u);
    const char* extensions[] = {"obx", "obxt", "obr", "obt"};
    for (std::size_t index = 0; index < std::size(extensions); ++index)
        EXPECT_EQ(formats[index].GetExtension(), extensions[index]);
    EXPECT_EQ(formats[1].GetName(), "Script Template (.obxt)");
    EXPECT_EQ(formats[2].GetName(), "Ombrel 5-7 Document (.obr)");
    // The extension is looked up without regard to case, so "OBXT" finds the same format as
    // "obxt".
    EXPECT_EQ(mDocument->FindSaveAsFormat("OBXT").GetExtension(), "obxt");
}

TEST_F(OBSPDocumentXMLTest, ASavedScriptReadsBackIntoAnotherDocumentWhichThenFollowsItsText)
{
    mBound->GetSPText()->TypeText("INT. KITCHEN");
    const std::string path = Path("Pilot.obx");
    // The flag is set by hand, so that finding it false afterwards proves that saving cleared it.
    mBoundPlatform.mModified = true;
    SaveAs("obx", path, 0);
    EXPECT_FALSE(mBoundPlatform.mModified);
    EXPECT_EQ(mBoundPlatform.mFile, path);

    mDocument->ReadFromXML(OBFileSpec(path));
    EXPECT_EQ(TextOf(*mDocument), "INT. KITCHEN");
    // The scenes are known at once, not only when the program next idles.
    ASSERT_EQ(mDocument->GetScript().GetSceneCount(), 1);
    EXPECT_EQ(mDocument->GetScript().GetSceneStart(0), 0);
    EXPECT_FALSE(mDocument->IsStationery());
    // The file is opened with the insertion point after the last character, so the mark lands
    // behind "KITCHEN", as the search for "INT. KITCHEN!" below confirms.
    mDocument->GetSPText()->TypeText("!");
    // Opening a file must leave the document observing its text. The flag rises once the waiting
    // handlers have run.
    OBTimeHandler::Dispatch();
    EXPECT_TRUE(mPlatform.IsModified());

    mDocument->SaveAsXML(OBFileSpec(Path("Again.obx")));
    EXPECT_NE(Read(Path("Again.obx")).find("INT. KITCHEN!"), std::string::npos);
}

TEST_F(OBSPDocumentXMLTest, ATemplateIsMarkedOnlyInItsOwnFileAndASavedCopyLeavesTheDocumentWhereItWas)
{
    const std::string templatePath = Path("Sitcom.obxt");
    // Saved as a copy first: the file is a template, yet the platform's file name must remain
    // empty.
    SaveAs("obxt", templatePath, 1);
    EXPECT_TRUE(OBXMLDocument::IsTemplateFile(OBFileSpec(templatePath)));
    EXPECT_NE(Read(templatePath).find(R"(Template="Yes")"), std::string::npos);
    EXPECT_EQ(mBoundPlatform.mFile, "");

    SaveAs("obxt", templatePath, 0);
    EXPECT_EQ(mBoundPlatform.mFile, templatePath);
    // The same document, now bound to a template file, is saved as a plain script and must write
    // "No". The mark follows the form being written, not the file the document had before.
    SaveAs("obx", Path("Sitcom.obx"), 0);
    EXPECT_FALSE(OBXMLDocument::IsTemplateFile(OBFileSpec(Path("Sitcom.obx"))));
    EXPECT_NE(Read(Path("Sitcom.obx")).find(R"(Template="No")"), std::string::npos);

    mDocument->ReadFromXML(OBFileSpec(templatePath));
    // Being opened from a template is what makes a document stationery. The test above reads an
    // ordinary script and expects the opposite.
    EXPECT_TRUE(mDocument->IsStationery());
}

TEST_F(OBSPDocumentXMLTest, AScriptSavedAsBinaryThenReopenedSavesTheXMLItWouldHaveSavedDirectly)
{
    OBSPText& text = *mBound->GetSPText();
    text.TypeText("INT. KITCHEN - NIGHT");
    // A note, a scene summary and revised text are added because each is kept apart from the plain
    // characters, where a binary form could lose it unnoticed.
    text.Data().Data().mScriptNoteMgr.InsertNote(text);
    OBAbstractParagraphRun* heading = text.ParagraphDataMgr().InsertRunAt(0);
    heading->SetRange(text.GetParagraphRange(0));
    // The cast to a reference throws if the run is of another type, so a wrong run fails here
    // instead of being written to.
    dynamic_cast<OBSPParagraphRun&>(*heading).SetSceneSummary("They meet.");
    // Revision mode is switched on only now, so " LATER" is entered as revised text while the
    // heading typed earlier is not.
    text.Data().Data().mRevisionMgr.SetRevisionMode(true);
    text.TypeText(" LATER");
    // Both files are written as copies from the same unchanged state, so any difference at the end
    // comes from the trip through the binary form.
    SaveAs("obx", Path("Direct.obx"), 1);
    SaveAs("obr", Path("Pilot.obr"), 1);

    FakePlatform platform;
    OBSPDocument reopened(&platform);
    reopened.ReadFromFile(OBFile{OBFileSpec(Path("Pilot.obr"))});
    reopened.FindSaveAsFormat("obx").Save(&reopened, OBFileSpec(Path("Reopened.obx")), 1);
    const std::string direct = Read(Path("Direct.obx"));
    // Two files that both lacked the additions would also be equal, so the direct one is first
    // shown to contain them.
    for (const char* carried : {"They meet.", "<ScriptNote ", " LATER"})
        EXPECT_NE(direct.find(carried), std::string::npos) << carried;
    EXPECT_EQ(Read(Path("Reopened.obx")), direct);
}

TEST_F(OBSPDocumentXMLTest, AScriptWithUserDataAndDeletionRunsWritesTheTwentySectionsInOrder)
{
    SaveAs("obx", Path("Plain.obx"), 1);
    std::string plain = Read(Path("Plain.obx"));
    // The section goes in just before the last closing root tag, which makes it a child of the
    // root. The document has no such data of its own, so it must read this from the file and write
    // it back.
    plain.insert(plain.rfind("</Ombrel>"), R"(<UserDocumentData n="1"><kept/></UserDocumentData>)");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next one reads it.
    std::ofstream(Path("Kept.obx"), std::ios::binary) << plain;
    mBound->ReadFromXML(OBFileSpec(Path("Kept.obx")));
    OBSPText& text = *mBound->GetSPText();
    text.TypeText("INT. HALL");
    text.Data().Data().mRevisionMgr.SetRevisionMode(true);
    // With revision mode on, deleting "INT.", offsets 0 to 4, leaves a deletion run behind.
    // Without such a run there would be nothing for the DeletedText section to hold, hence the
    // fatal check that follows.
    text.DeleteText(OBRangeSpec(0, 4));
    ASSERT_FALSE(mBound->GetScript().GetDeletionMgr().GetRuns().empty());
    SaveAs("obx", Path("Pilot.obx"), 1);

    // The root's children stand two spaces in; repeated elements of one section count once.
    std::vector<std::string> sections;
    std::istringstream lines(Read(Path("Pilot.obx")));
    for (std::string line; std::getline(lines, line);) {
        // A child of the root has "<" straight after two spaces. Deeper lines have a space there,
        // and a closing tag has "/" where a name needs a letter. The cast is needed because
        // isalpha is undefined for negative values.
        if (line.rfind("  <", 0) != 0 || !std::isalpha(static_cast<unsigned char>(line[3])))
            continue;
        // The name runs from position 3 to the first space, slash or bracket: in "  <Macros>" the
        // bracket is at 9, which leaves 6 characters.
        const std::string name = line.substr(3, line.find_first_of(" />", 3) - 3);
        // Only neighbours are merged, so a section that turned up again further down would be
        // listed twice and fail the comparison.
        if (sections.empty() || sections.back() != name)
            sections.push_back(name);
    }
    EXPECT_EQ(sections, (std::vector<std::string>{
                            "Content", "HeaderAndFooter", "SpellCheckIgnoreLists", "PageLayout", "WindowState",
                            "TextState", "UserDocumentData", "ElementSettings", "TitlePage", "ScriptNoteDefinitions",
                            "SmartType", "MoresAndContinueds", "LockedPages", "Revisions", "DeletedText", "SplitState",
                            "Macros", "Actors", "Cast", "SceneNumberOptions"}));
}

TEST_F(OBSPDocumentXMLTest, SavingAScriptLeavesABackupCopyAndSavingACopyOfItNone)
{
    const OBDirectory backups = OBBackupMgr::GetDirectory();
    // The folder may hold backups already, so the test compares counts and does not expect a fixed
    // number.
    const std::int32_t before = OBBackupMgr::CountBackupFiles(backups);
    SaveAs("obx", Path("Copy.obx"), 1);
    EXPECT_EQ(OBBackupMgr::CountBackupFiles(backups), before);
    SaveAs("obx", Path("Pilot.obx"), 0);
    EXPECT_EQ(OBBackupMgr::CountBackupFiles(backups), before + 1);
}

TEST_F(OBSPDocumentXMLTest, ARefusedFileIsNotADocumentAndLeavesTheScriptAsItWas)
{
    mDocument->GetSPText()->TypeText("FADE IN:");
    const std::string path = Path("Damaged.obx");
    // The file breaks off inside an open paragraph, after a valid root. It therefore fails only
    // once reading has begun, and the text already in the document must still survive.
    std::ofstream(path) << R"(<Ombrel Version="1" DocumentType="Script" Template="No"><Content><Paragraph>)";
    EXPECT_THROW(mDocument->ReadFromXML(OBFileSpec(path)), OBNotAOmbrelFileException);
    EXPECT_THROW(mDocument->ReadFromXML(OBFileSpec(Path("Missing.obx"))), OBNotAOmbrelFileException);
    EXPECT_EQ(TextOf(*mDocument), "FADE IN:");
}

// The list an open builds in one pass against the scenes found by walking each from its heading.
TEST_F(OBSPDocumentXMLTest, TheScenesOfAnOpenedScriptAreThoseEachHeadingsWalkFinds)
{
    // Builds one paragraph element. Further attributes come in "more", which has to begin with a
    // space because it is put right behind the closing quote of the type.
    const auto paragraph = [](const std::string& type, const std::string& text, const std::string& more = "") {
        return R"(<Paragraph Type=")" + type + "\"" + more + "><Text>" + text + "</Text></Paragraph>";
    };
    // The body collects the awkward cases: text before the first heading, an empty heading
    // directly followed by another, and an omitted scene that has a heading of its own inside it.
    // The endings below vary what closes the last scene.
    const std::string body = paragraph("Action", "Lead in.") + paragraph("Scene Heading", "INT. ONE", R"( Number="1")") +
                             paragraph("Action", "First.") + paragraph("Scene Heading", "") +
                             paragraph("Scene Heading", "INT. TWO", R"( Number="2A")") +
                             R"(<Paragraph Type="Scene Heading" Number="3"><Text>OMITTED</Text><OmittedScene>)" +
                             paragraph("Scene Heading", "INT. GONE") + paragraph("Action", "Cut.") +
                             "</OmittedScene></Paragraph>" + paragraph("Action", "Then.");
    const std::vector<std::pair<const char*, std::string>> endings{
        {"a heading last", paragraph("Scene Heading", "INT. LAST")},
        {"an empty heading last", paragraph("Action", "End.") + paragraph("Scene Heading", "")},
        {"an action last", paragraph("Action", "End.")}};
    for (const auto& [name, ending] : endings) {
        const std::string path = Path("Scenes.obx");
        std::ofstream(path) << R"(<Ombrel Version="1" DocumentType="Script" Template="No"><Content>)" << body
                            << ending << "</Content></Ombrel>";
        FakePlatform platform;
        OBSPDocument opened(&platform);
        opened.ReadFromXML(OBFileSpec(path));
        OBScript& script = opened.GetScript();
        OBSPText& text = *opened.GetSPText();
        OBScript::SceneList walked;
        script.CollectScenes(walked, OBDocumentRangeSpec());
        // Requiring at least four scenes keeps the comparisons from passing on an empty list.
        ASSERT_GE(walked.size(), 4u) << name;
        ASSERT_EQ(script.GetSceneCount(), static_cast<std::int32_t>(walked.size())) << name;
        std::vector<OBGenericRange<int>> ranges;
        for (std::size_t index = 0; index < walked.size(); ++index) {
            EXPECT_EQ(script.GetScene(static_cast<std::int32_t>(index)), walked[index]) << name << " " << index;
            ranges.push_back(walked[index].Range());
        }
        // Each offset lies in the scene whose walked range holds it, lead-in text in none.
        for (std::int32_t offset = 0; offset < text.TextLength(); ++offset) {
            // If no range holds the offset, the search returns the end, and its distance from the
            // start is the number of scenes. For "Lead in." and its return, offsets 0 to 8,
            // SceneIndexOfParagraph is thus expected to give the scene count, not -1.
            const auto holding = std::find_if(ranges.begin(), ranges.end(), [offset](const OBGenericRange<int>& range) {
                return range.mStart <= offset && offset < range.mEnd;
            });
            EXPECT_EQ(script.SceneIndexOfParagraph(offset), holding - ranges.begin()) << name << " " << offset;
        }
    }
}

} // namespace

TEST_F(OBSPDocumentXMLTest, ANewScriptsDefaultCastSurvivesSavingInEitherFormAndReopening)
{
    // The engine exists before any document is made, since a new document receives its cast while
    // it is constructed.
    FakeSpeechEngine engine({{"id-male2", "male2", 1, 0}, {"id-female2", "female2", 2, 0}, {"id-grandma", "grandma", 2, 90}});
    FakePlatform platform;
    OBSPDocument script(&platform);
    // This is a copy, so it stays as the standard to compare with, whatever happens to the script
    // later.
    const std::vector<OBActor> cast = script.GetSPText()->Data().Data().mActors;
    ASSERT_EQ(cast.size(), 10u);
    script.FindSaveAsFormat("obx").Save(&script, OBFileSpec(Path("Cast.obx")), 1);
    script.FindSaveAsFormat("obr").Save(&script, OBFileSpec(Path("Cast.obr")), 1);

    for (const char* name : {"Cast.obx", "Cast.obr"}) {
        FakePlatform reopenedPlatform;
        OBSPDocument reopened(&reopenedPlatform);
        // A reference this time: after the file is read, the same name shows the actors that were
        // loaded.
        std::vector<OBActor>& actors = reopened.GetSPText()->Data().Data().mActors;
        // The reopened document has just been given a default cast of its own under the same
        // engine. Unless that is cleared, the comparison would succeed even if the file carried no
        // actors.
        actors.clear();
        if (std::string(name).ends_with(".obx"))
            reopened.ReadFromXML(OBFileSpec(Path(name)));
        else
            reopened.ReadFromFile(OBFile{OBFileSpec(Path(name))});
        ASSERT_EQ(actors.size(), cast.size()) << name;
        for (std::size_t i = 0; i < cast.size(); ++i) {
            EXPECT_EQ(actors[i].GetName(), cast[i].GetName()) << name;
            EXPECT_EQ(actors[i].GetVoiceSpec(), cast[i].GetVoiceSpec()) << name << " " << cast[i].GetName();
        }
    }
}

// A plain text imported as a script, saved, opened, typed into and the typing taken back: saved again, the file is
// the one it was opened from.
TEST_F(OBSPDocumentXMLTest, AnImportedScriptSavedAndOpenedSavesTheSameFileAfterAnEditTakenBack)
{
    FakeSpeechEngine engine({{"id-male2", "male2", 1, 0}, {"id-female2", "female2", 2, 0}});
    // The source mixes capitals, indented names and speeches, and runs of blank lines, so the
    // import has to choose between several elements. What it chooses is not checked, only that it
    // survives saving and opening.
    const std::string plain = "ACT ONE\n\nINT. HOUSE - DAY\n\nJOHN WALKS IN AND SITS.\n\n"
                              "          MARY\n\n     Hello there, John.\n\nJOHN LOOKS UP.\n\n"
                              "          JOHN\n\n     Hello.\n\nTHEY SIT.\n\n\n\nCUT TO:\n";
    FakePlatform importedPlatform;
    OBSPDocument imported(&importedPlatform);
    OBImportSource source(plain, OBImportSource::Encoding::kTextFile);
    OBTextImportObject(*imported.GetSPText(), source.Stream(), "Pilot.txt").RunQuietly();
    imported.SaveAsXML(OBFileSpec(Path("Pilot.obx")));

    mDocument->ReadFromXML(OBFileSpec(Path("Pilot.obx")));
    OBSPText& text = *mDocument->GetSPText();
    // The handlers run after each key, so whatever the typed character sets off has happened
    // before Delete takes it back. A trace left by either step would show in the saved file.
    for (const OBKey key : {OBKey('x', 0), OBKey(OBKey::kDelete)}) {
        OBKeyEvent event(false, false, false, OBClock::Time{}, key);
        text.HandleKey(event);
        OBTimeHandler::Dispatch();
    }
    mDocument->SaveAsXML(OBFileSpec(Path("Again.obx")));
    // The whole files are compared, so layout, state and settings must match as well as the
    // script's words.
    EXPECT_EQ(Read(Path("Again.obx")), Read(Path("Pilot.obx")));
}
