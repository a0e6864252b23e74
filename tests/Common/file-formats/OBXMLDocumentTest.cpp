/*
 * Checks how scripts and text documents are written as XML and read back. Most tests wrap a few
 * sections in a root element, read them into the fixture's script, and then look at the objects or
 * at the bytes of a new save. Because the same script, title page and user data serve every read
 * of a test, a second read also shows what is reset and what stays. A further helper reads into a
 * new script and saves that, so two saves can be compared byte for byte. The other tests work on
 * files on disk: telling their kind, binding a document to them, and sharing one parse between the
 * kind check and the read.
 */
#include "tests/Common/OBScriptFixture.h"
#include "tests/Core/Common/OBDocumentFakes.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLFormat.h"
#include "Common/file-formats/xml-text/OBXMLTextStateNode.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "tagging/xml/obXMLContainer.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class OBXMLDocumentTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mTitlePage = std::make_unique<OBMultiPageText>(nullptr, nullptr);
    }
    void TearDown() override
    {
        // The texts and the second script go before the base fixture takes down what it set up for
        // them.
        mTitlePage.reset();
        mOther.reset();
        mOtherTitlePage.reset();
        OBScriptFixture::TearDown();
    }

    // The fields are, in order, the document, the pages of a text document, the user data, the
    // script, the title page and the template mark. They are plain pointers, so what they point to
    // has to outlive the reader or writer made from them.
    OBXMLDocumentParts Parts() { return {nullptr, nullptr, &mUserData, mScript.get(), mTitlePage.get(), false}; }
    OBSPText& Text() { return *mScript->GetText(); }

    // Makes a new writer for each call, so the bytes show the script as it is at that moment.
    std::string Saved() { return OBXMLDocumentFactory::Instance().CreateFor(Parts())->SaveToBytes(); }
    // Reads the bytes into the script; false when they are refused.
    bool Load(const std::string& bytes)
    {
        // Null stands for bytes that are not accepted as a document; nothing has been read into
        // the script at that point.
        std::unique_ptr<OBXMLDocument> reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
        if (!reader)
            return false;
        reader->ReadInto(Parts(), "Test");
        return true;
    }
    // A new script and title page, read from the bytes, saved again.
    std::string LoadedAndSavedAgain(const std::string& bytes)
    {
        // Each call starts from new objects, so nothing of the fixture's script or of an earlier
        // call can make up for something the bytes lack.
        mOther = std::make_unique<OBScript>();
        mOtherTitlePage = std::make_unique<OBMultiPageText>(nullptr, nullptr);
        OBXMLUserDataList userData;
        const OBXMLDocumentParts parts{nullptr, nullptr, &userData, mOther.get(), mOtherTitlePage.get(), false};
        // Expects bytes that are accepted as a document, since the reader is used without asking
        // for null. The user data is local, which suffices because the save ends before the
        // return.
        OBXMLDocumentFactory::Instance().CreateFromBytes(bytes)->ReadInto(parts, "Test");
        return OBXMLDocumentFactory::Instance().CreateFor(parts)->SaveToBytes();
    }

    // Names the elements directly below the root in the order of the file. Text and other nodes
    // between them are passed over, and a root without children gives an empty list.
    static std::vector<std::string> RootChildren(const std::string& bytes)
    {
        auto xml = OBXMLFactory::Instance()->Create();
        EXPECT_TRUE(xml->Parse(bytes));
        std::vector<std::string> names;
        if (xml->MoveToFirstChild())
            do
                if (xml->GetNodeType() == OBXMLNodeType::kElement)
                    names.push_back(xml->GetNodeName());
            while (xml->MoveToNextSibling());
        return names;
    }
    // Wraps sections in a root that passes the checks on name, version and type, so a test has to
    // spell out only the part it is about.
    static std::string Script(const std::string& body)
    {
        return R"(<Ombrel Version="1" DocumentType="Script" Template="No">)" + body + "</Ombrel>";
    }
    static std::string All(OBTxeText& text) { return text.GetText(OBRangeSpec(0, text.TextLength()), false, false); }
    static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    OBXMLUserDataList mUserData;
    std::unique_ptr<OBMultiPageText> mTitlePage;
    std::unique_ptr<OBScript> mOther;
    std::unique_ptr<OBMultiPageText> mOtherTitlePage;
};

TEST_F(OBXMLDocumentTest, OnlyARootOfTheFormatWithAKnownTypeAndAPositiveVersionIsAccepted)
{
    // The type is compared with its case, so "script" is refused. A version has to be a number
    // above zero, but need not be 1, and unknown elements inside do no harm. The last row is
    // refused because its root is never closed.
    const std::pair<const char*, bool> cases[] = {
        {R"(<Ombrel Version="1" DocumentType="Script"/>)", true},
        {R"(<Ombrel Version="2" DocumentType="Text"><Unknown/></Ombrel>)", true},
        {R"(<Other Version="1" DocumentType="Script"/>)", false},
        {R"(<Ombrel Version="1" DocumentType="script"/>)", false},
        {R"(<Ombrel Version="0" DocumentType="Script"/>)", false},
        {R"(<Ombrel Version="-3" DocumentType="Script"/>)", false},
        {R"(<Ombrel Version="abc" DocumentType="Script"/>)", false},
        {R"(<Ombrel DocumentType="Script"/>)", false},
        {R"(<Ombrel Version="1" DocumentType="Script">)", false},
    };
    for (const auto& [bytes, accepted] : cases)
        EXPECT_EQ(OBXMLDocument::OpenBytes(bytes) != nullptr, accepted) << bytes;

    // Only the exact "Yes" marks a template; "yes" in lower case counts as no.
    for (const auto& [value, isTemplate] : {std::pair{"Yes", true}, {"yes", false}, {"No", false}}) {
        const std::string bytes = std::string(R"(<Ombrel Version="1" DocumentType="Text" Template=")") + value + "\"/>";
        EXPECT_EQ(OBXMLDocumentFactory::Instance().CreateFromBytes(bytes)->IsTemplate(), isTemplate) << value;
    }
}

TEST_F(OBXMLDocumentTest, ANewScriptWritesItsRootAndSectionsInTheirFixedOrder)
{
    const std::string saved = Saved();
    EXPECT_TRUE(Contains(saved, R"(<Ombrel Version="1" DocumentType="Script" Template="No">)")) << saved;
    EXPECT_FALSE(Contains(saved, "<!DOCTYPE"));
    // The whole list is compared, so a section that is added, dropped or moved fails here. A new
    // script has no user data, hence no UserDocumentData among the names.
    EXPECT_EQ(RootChildren(saved),
              (std::vector<std::string>{"Content", "HeaderAndFooter", "SpellCheckIgnoreLists", "PageLayout",
                                        "WindowState", "TextState", "TitlePage", "ScriptNoteDefinitions",
                                        "SmartType", "MoresAndContinueds", "LockedPages", "Revisions", "SplitState",
                                        "Macros", "Actors", "Cast", "SceneNumberOptions"}));

    OBTxeText text(nullptr, nullptr);
    OBMultiPageText pages(nullptr, nullptr);
    // With pages given and no script the type written is "Text", and the last field turns into
    // Template="Yes".
    const std::string textSaved =
        OBXMLDocumentFactory::Instance().CreateFor({nullptr, &pages, nullptr, nullptr, nullptr, true})->SaveToBytes();
    EXPECT_TRUE(Contains(textSaved, R"(<Ombrel Version="1" DocumentType="Text" Template="Yes">)")) << textSaved;
}

TEST_F(OBXMLDocumentTest, SectionsAreFoundByNameUnknownOnesAreDroppedAndAMissingTitlePageIsEmpty)
{
    const std::string inOrder = Script(R"(<ElementSettings Type="Shout"/><Content><Paragraph Type="Shout">)"
                                       R"(<Text>Hey</Text></Paragraph></Content><Foo/>)");
    // The same sections as above in another order: here the paragraph uses the type "Shout" before
    // its settings have come.
    const std::string shuffled = Script(R"(<Foo/><Content><Paragraph Type="Shout"><Text>Hey</Text></Paragraph>)"
                                        R"(</Content><ElementSettings Type="Shout"/>)");
    // Left over on purpose, to show that reading a file without a title page empties the one in
    // memory.
    mTitlePage->InsertString("Old title", OBRangeSpec(0));
    ASSERT_TRUE(Load(inOrder));
    EXPECT_EQ(mTitlePage->TextLength(), 0);
    const std::string saved = Saved();
    // The shuffled bytes go into a new script, and both saves have to agree, so the order of the
    // sections in the input leaves no trace.
    EXPECT_EQ(LoadedAndSavedAgain(shuffled), saved);
    EXPECT_TRUE(Contains(saved, R"(Type="Shout">)")) << saved;
    EXPECT_FALSE(Contains(saved, "<Foo/>"));
}

TEST_F(OBXMLDocumentTest, AScriptWithHeadersLabelsTitlePageAndUserDataSavesTheSameBytesTwice)
{
    // Used in the header of the script and in that of the title page, so both are read from the
    // same content.
    const std::string paragraph = R"(<Paragraph><Text>Page </Text><DynamicLabel Type="Page #"/></Paragraph>)";
    ASSERT_TRUE(Load(Script(
        R"(<Content><Paragraph><Text>INT. HOUSE</Text></Paragraph><Paragraph><Text>She </Text>)"
        R"(<DynamicLabel Type="Date"/><Text>waits.</Text><UserParagraphData><Tag Offset="6"/></UserParagraphData>)"
        R"(</Paragraph></Content><HeaderAndFooter StartingPage="5"><Header>)" + paragraph +
        R"(</Header><Footer><Paragraph><DynamicLabel Type="Collated Revisions"/></Paragraph></Footer>)"
        R"(</HeaderAndFooter><UserDocumentData a="1"><n><m/></n>t</UserDocumentData>)"
        R"(<TitlePage><HeaderAndFooter><Header>)" + paragraph + R"(</Header></HeaderAndFooter>)"
        R"(<Content><Paragraph><Text>A TITLE</Text></Paragraph></Content></TitlePage>)"
        R"(<SpellCheckIgnoreLists><IgnoredWords><Word>apple</Word><Word>Zebra</Word></IgnoredWords>)"
        R"(</SpellCheckIgnoreLists>)")));
    EXPECT_EQ(All(Text().HeaderMgr().HeaderText()).substr(0, 5), "Page ");
    // "Page " takes the positions 0 to 4, so the label that follows it stands at 5.
    EXPECT_EQ(Text().HeaderMgr().HeaderText().EmbeddedRefAt(5).Type(), OBEmbeddedHeaderObject::kType);
    EXPECT_EQ(All(*mTitlePage), "A TITLE");

    const std::string first = Saved();
    const std::string second = LoadedAndSavedAgain(first);
    EXPECT_EQ(second, first);
    // A third pass, from the second save, shows that the bytes have settled and do not merely swap
    // between two forms.
    EXPECT_EQ(LoadedAndSavedAgain(second), first);
    // Besides what was given, these parts show what is filled in or changed: the visibility
    // settings missing from the input get their defaults, and the label read as "Collated
    // Revisions" is written as "Last Revised".
    for (const char* part : {R"(<HeaderAndFooter HeaderVisible="Yes" HeaderFirstPage="No" FooterVisible="No" )"
                             R"(FooterFirstPage="Yes" StartingPage="5">)",
                             R"(AdornmentStyle="0">Page </Text>)", R"(<DynamicLabel Type="Page #"/>)",
                             R"(<DynamicLabel Type="Last Revised"/>)", R"(<Tag Offset="6"/>)",
                             R"(<UserDocumentData a="1">)"})
        EXPECT_TRUE(Contains(first, part)) << part << first;
    // The words are kept in a set of strings, which orders them by character code: capitals come
    // before small letters, so "Zebra" precedes "apple".
    EXPECT_LT(first.find("Zebra"), first.find("apple"));
    EXPECT_EQ(RootChildren(first).back(), "SceneNumberOptions");
    // The script has its own HeaderAndFooter and Content earlier in the file, so the searches
    // start at the title page to find the ones inside it.
    const std::size_t titlePage = first.find("<TitlePage>");
    const std::size_t headers = first.find("<HeaderAndFooter", titlePage);
    const std::size_t content = first.find("<Content>", titlePage);
    EXPECT_LT(headers, content);
    EXPECT_LT(content, first.find("<TextState", titlePage));
}

TEST_F(OBXMLDocumentTest, HeaderAndFooterSettingsReadOnlyExactValues)
{
    // The offset is the starting page less one: 5 gives 4 and 0 gives -1. A value that is no
    // number leaves the offset at 0.
    const std::pair<const char*, int> startingPages[] = {{"5", 4}, {"0", -1}, {"x", 0}};
    for (const auto& [startingPage, offset] : startingPages) {
        // The header's "yes" is not understood, and it stays visible because that is its default.
        // The footer is hidden by default, so its exact "Yes" shows that the attribute is read.
        // The label of unknown type vanishes, leaving only "Hi".
        ASSERT_TRUE(Load(Script(std::string(R"(<HeaderAndFooter HeaderVisible="yes" FooterVisible="Yes" )") +
                                R"(StartingPage=")" + startingPage + R"("><Header><Paragraph><Text>Hi</Text>)" +
                                R"(<DynamicLabel Type="Nonsense"/></Paragraph></Header></HeaderAndFooter>)")));
        OBHeaderMgr& headers = Text().HeaderMgr();
        EXPECT_EQ(headers.PageNumberOffset(), offset) << startingPage;
        EXPECT_TRUE(headers.IsHeaderVisible());
        EXPECT_TRUE(headers.IsFooterVisible());
        EXPECT_EQ(All(headers.HeaderText()), "Hi");
    }
    // A file without the element empties the header that the rounds above filled.
    ASSERT_TRUE(Load(Script("")));
    EXPECT_EQ(Text().HeaderMgr().HeaderText().TextLength(), 0);
    EXPECT_EQ(Text().HeaderMgr().FooterText().TextLength(), 0);
}

TEST_F(OBXMLDocumentTest, TextStateScalesByItsTablesAndResetsWithoutTheElement)
{
    // A zoom between two entries is given to one of them; between 75 and 90 the change comes from
    // 784 to 785.
    for (const auto& [zoom, scaling] : {std::pair{714, 75}, {1000, 100}, {2857, 300}, {784, 75}, {785, 90}})
        EXPECT_EQ(OBXMLTextStateNode::ScalingOfZoom(zoom), scaling) << zoom;
    // A scaling that is not in the table, such as 110, gets the zoom of 100.
    for (const auto& [scaling, zoom] : {std::pair{75, 714}, {110, 1000}, {100, 1000}, {400, 2857}})
        EXPECT_EQ(OBXMLTextStateNode::ZoomOfScaling(scaling), zoom) << scaling;

    ASSERT_TRUE(Load(Script(R"(<Content><Paragraph><Text>Hello</Text></Paragraph></Content>)"
                            R"(<TextState Scaling="75" Selection="2,99" ShowInvisibles="Yes"/>)")));
    // "Hello" has five characters, so the selection's end of 99 is cut to 5, and the save writes
    // "2,5" instead of what was read.
    EXPECT_EQ(Text().GetSelectionRange(), OBGenericRange<int>(2, 5));
    EXPECT_TRUE(Text().ShowsInvisibles());
    EXPECT_TRUE(Contains(Saved(), R"(<TextState Scaling="75" Selection="2,5" ShowInvisibles="Yes"/>)"));

    // Read over the state set above, so these values come from a reset and not from a new script.
    ASSERT_TRUE(Load(Script("")));
    EXPECT_EQ(Text().ScaleThousandths(), 1000);
    EXPECT_EQ(Text().GetSelectionRange(), OBGenericRange<int>(0, 0));
    EXPECT_FALSE(Text().ShowsInvisibles());
}

TEST_F(OBXMLDocumentTest, UserDataIsKeptInOrderAndParagraphOffsetsCountEmbeddedObjectsOnlyInMemory)
{
    // The three elements of user data are scattered among other sections, one of them unknown, to
    // show that they are collected from the whole file.
    ASSERT_TRUE(Load(Script(R"(<UserDocumentData n="1"><a><b c="d">e</b></a></UserDocumentData><TextState/>)"
                            R"(<UserDocumentData n="2"/><Foo/><UserDocumentData n="3">t</UserDocumentData>)"
                            R"(<Content><Paragraph><Text>0123</Text><DynamicLabel Type="Page #"/>)"
                            R"(<Text>456789ab</Text><UserParagraphData><Tag Offset="10"><Deep>)"
                            R"(<Deeper Offset="4"/></Deep></Tag><End Offset="12"/><Span Offset="2" Length="4"/>)"
                            R"(</UserParagraphData></Paragraph><Paragraph><Text>Next</Text></Paragraph></Content>)")));
    EXPECT_EQ(mUserData.size(), 3u);
    OBAbstractParagraphRun* run = Text().ParagraphDataMgr().FindRunAt(0);
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(run->GetUserData()->size(), 1u);
    // A field stands for two characters of the text; an offset at its place names the character after it, one at
    // the paragraph's end stays through the return that starts the next paragraph, and a span holds the field.
    const std::string inMemory = run->GetUserData()->front()->Serialise();
    // The field follows the first four characters, so file offsets from 4 on grow by its two: 4
    // becomes 6, 10 becomes 12, and 12, the end of the paragraph, becomes 14. The span from 2 to 6
    // keeps its start and now ends at 8, so its length grows from 4 to 6.
    for (const char* offset : {R"(<Tag Offset="12">)", R"(<Deeper Offset="6"/>)", R"(<End Offset="14"/>)",
                               R"(<Span Offset="2" Length="6"/>)"})
        EXPECT_TRUE(Contains(inMemory, offset)) << offset << inMemory;

    // Saving takes the two characters off again, so the file gets back the offsets it came with.
    const std::string saved = Saved();
    EXPECT_TRUE(Contains(saved, R"(<Tag Offset="10">)")) << saved;
    EXPECT_TRUE(Contains(saved, R"(<Deeper Offset="4"/>)")) << saved;
    EXPECT_TRUE(Contains(saved, R"(<End Offset="12"/>)")) << saved;
    EXPECT_TRUE(Contains(saved, R"(<Span Offset="2" Length="4"/>)")) << saved;
    // The conversion for the file must not touch the data in memory; otherwise each save would
    // shift the offsets once more.
    EXPECT_EQ(run->GetUserData()->front()->Serialise(), inMemory);
    const std::size_t second = saved.find(R"(n="2")"), third = saved.find(R"(n="3")");
    // In the input the first element stood before TextState. On saving, the user data comes after
    // it, with its own order kept.
    EXPECT_LT(saved.find("<TextState"), saved.find(R"(<UserDocumentData n="1">)"));
    EXPECT_LT(saved.find(R"(n="1")"), second);
    EXPECT_LT(second, third);
    EXPECT_TRUE(Contains(saved, R"(<b c="d">e</b>)"));
}

TEST_F(OBXMLDocumentTest, PageLayoutFallsBackToItsDefaultsAndKeepsWhatItUnderstands)
{
    // A negative margin becomes 0 and is not replaced by the default. The "yes" is not understood,
    // so smart quotes keep their default, and attributes that are missing, such as the bottom
    // margin of 72, are filled in.
    ASSERT_TRUE(Load(Script(R"(<PageLayout TopMargin="-5" DocumentLeading="VeryTight" UsesSmartQuotes="yes">)"
                            R"(<AutoCastList CastListElement="Dialogue"/></PageLayout>)")));
    const std::string saved = Saved();
    EXPECT_TRUE(Contains(saved, R"(<PageLayout TopMargin="0" BottomMargin="72" HeaderMargin="36" )"
                                R"(FooterMargin="36" DocumentLeading="VeryTight" UsesSmartQuotes="Yes" )"
                                R"(BackgroundColor="#FFFFFFFFFFFF" ForegroundColor="#000000000000" )"
                                R"(InvisiblesColor="#808080808080" BreakDialogueAndActionAtSentences="Yes">)"))
        << saved;
    EXPECT_TRUE(Contains(saved, R"(<AutoCastList AddParentheses="Yes" AutomaticallyGenerate="No")"));

    // Both elements have to be defined, since the name of the cast list element is looked up among
    // the script's elements.
    const std::string elements = R"(<ElementSettings Type="Dialogue"/><ElementSettings Type="Cast List"/>)";
    for (const auto& [named, stored] : {std::pair{"Dialogue", "Cast List"}, {"Nowhere", "Old"}}) {
        // Marks the field before each read. Naming "Dialogue" ends in "Cast List", while a name
        // that no element bears leaves "Old" in place.
        Text().Data().Data().mCastListElement = "Old";
        ASSERT_TRUE(Load(Script(elements + R"(<PageLayout><AutoCastList CastListElement=")" + named +
                                R"("/></PageLayout>)")));
        EXPECT_EQ(Text().Data().Data().mCastListElement, stored) << named;
    }

    // Margins this large cannot both be kept, and the top one goes back to 72. The exact "No" is
    // understood, unlike the "yes" above.
    ASSERT_TRUE(Load(Script(R"(<PageLayout TopMargin="5000" BottomMargin="5000" UsesSmartQuotes="No"/>)")));
    EXPECT_FALSE(Text().UsesSmartQuotes());
    EXPECT_EQ(Text().PageData().mTopMargin, 72);
}

TEST_F(OBXMLDocumentTest, SpellCheckIgnoreListsDropInvalidRangesAndRepeatedWords)
{
    // The text has 15 characters. Dropped are the empty range at 5, the one that starts at -1, the
    // one without an end and the one that runs to 99; only 0 to 1 is left. The empty word goes
    // too, and the repeated "b" is kept once.
    ASSERT_TRUE(Load(Script(R"(<Content><Paragraph><Text>Some words here</Text></Paragraph></Content>)"
                            R"(<SpellCheckIgnoreLists><IgnoredRanges><Range Start="5" End="5"/>)"
                            R"(<Range Start="-1" End="4"/><Range Start="2"/><Range Start="0" End="1"/>)"
                            R"(<Range Start="3" End="99"/></IgnoredRanges><IgnoredWords><Word>b</Word><Word/>)"
                            R"(<Word>b</Word></IgnoredWords></SpellCheckIgnoreLists>)")));
    const OBSpellCheckDocData& lists = Text().SpellIgnoreLists();
    ASSERT_EQ(lists.mIgnoredRanges.size(), 1u);
    EXPECT_EQ(lists.mIgnoredRanges[0], OBGenericRange<int>(0, 1));
    EXPECT_EQ(lists.mIgnoredWords, (std::set<std::string>{"b"}));

    // A list whose element is absent stays as it was, so the range is still there, while an
    // element that is present but empty clears its list.
    ASSERT_TRUE(Load(Script(R"(<SpellCheckIgnoreLists><IgnoredWords/></SpellCheckIgnoreLists>)")));
    EXPECT_EQ(Text().SpellIgnoreLists().mIgnoredRanges.size(), 1u);
    EXPECT_TRUE(Contains(Saved(), "<IgnoredWords/>"));
}

TEST_F(OBXMLDocumentTest, ASavedFileIsRecognisedByTheQueriesAndAFailedSaveThrows)
{
    // An array and not a pointer to a literal, because mkdtemp writes the name it has chosen over
    // the six X's.
    char folder[] = "/tmp/obxml-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/Script.obx";
    auto writer = OBXMLDocumentFactory::Instance().CreateFor(Parts());
    writer->Save(OBFileSpec(path));
    EXPECT_TRUE(OBXMLDocument::IsScriptFile(OBFileSpec(path)));
    EXPECT_FALSE(OBXMLDocument::IsTextFile(OBFileSpec(path)));
    EXPECT_FALSE(OBXMLDocument::IsTemplateFile(OBFileSpec(path)));
    // A file that does not exist is answered with false and does not throw, unlike a save into a
    // folder that is missing.
    EXPECT_FALSE(OBXMLDocument::IsXMLDocumentFile(OBFileSpec(path + ".missing")));
    EXPECT_THROW(writer->Save(OBFileSpec(std::string(folder) + "/missing/Script.obx")), OBException);
    std::filesystem::remove_all(folder);
}

// A file is read whole to learn its kind only when its first byte can begin XML: a script behind the mark of UTF-8 is
// still one, the same script behind a binary byte is none.
TEST_F(OBXMLDocumentTest, OnlyAFileWhoseFirstByteCanBeginXMLIsTakenForADocument)
{
    const TemporaryFolder folder;
    const std::string script = Saved();
    // The rows share one script, so only the bytes in front of it decide. The empty file has no
    // first byte at all and is refused as well.
    const struct {
        std::string bytes;
        bool isScript;
    } rows[] = {{script, true}, {"\xEF\xBB\xBF" + script, true}, {"\x0B" + script, false}, {"", false}};
    for (const auto& row : rows) {
        // Each row rewrites the same file, so every answer has to come from the bytes that are
        // there now.
        const OBFileSpec file(folder.Write("Script.obx", row.bytes));
        EXPECT_EQ(OBXMLDocument::IsScriptFile(file), row.isScript) << row.bytes.substr(0, 4);
    }
    // A pipe that no one writes is no document, and asking does not wait for a writer.
    const std::string pipe = folder.Path() + "Pipe.obx";
    // Opening a pipe for reading normally blocks until someone opens it for writing. If the query
    // did that, this test would hang instead of failing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(OBXMLDocument::IsXMLDocumentFile(OBFileSpec(pipe)));
}

TEST_F(OBXMLDocumentTest, AScriptsFileIsNotReadIntoATextDocument)
{
    char folder[] = "/tmp/obxmltext-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const OBFileSpec file(std::string(folder) + "/Script.obx");
    OBXMLDocumentFactory::Instance().CreateFor(Parts())->Save(file);
    // Only the pages are given, which makes this a text document. The file holds a script, and the
    // mismatch is reported by an exception of its own type.
    const OBXMLDocumentParts textParts{nullptr, mTitlePage.get(), nullptr, nullptr, nullptr, false};
    EXPECT_THROW(OBXMLDocumentFactory::Instance().ReadFile(file, textParts), OBNotAOmbrelFileException);
    std::filesystem::remove_all(folder);
}

TEST_F(OBXMLDocumentTest, TheFormatSavesADocumentAndBindsItToTheFileUnlessItSavesACopy)
{
    char folder[] = "/tmp/obxmlformat-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    FakePlatform platform;
    PlainDocument document;
    document.Initialize(&platform);
    // The format asks this function for the parts, which here are the fixture's script and title
    // page whatever document is saved.
    OBXMLFormat format([this](OBDocument&) { return Parts(); });
    EXPECT_EQ(format.GetExtension(), "obx");

    // The copy has to come first: the platform is shared by both rounds, and its file and title
    // are still empty only as long as no ordinary save has set them.
    for (const int saveCopy : {1, 0}) {
        const std::string path = std::string(folder) + "/Script" + std::to_string(saveCopy) + ".obx";
        platform.mModified = true;
        format.Save(&document, OBFileSpec(path), saveCopy);
        EXPECT_TRUE(OBXMLDocument::IsScriptFile(OBFileSpec(path)));
        // A copy clears the mark of unsaved changes as well, although it leaves the document's
        // file and title alone.
        EXPECT_FALSE(platform.mModified);
        EXPECT_EQ(platform.mFile, saveCopy ? "" : path);
        EXPECT_EQ(platform.mTitle, saveCopy ? "" : "Script0.obx");
    }
    // A save that throws has to leave the mark set, or the changes would pass for saved.
    platform.mModified = true;
    EXPECT_THROW(format.Save(&document, OBFileSpec(std::string(folder) + "/missing/Script.obx"), 0), OBException);
    EXPECT_TRUE(platform.mModified);
    std::filesystem::remove_all(folder);
}

TEST_F(OBXMLDocumentTest, ADocumentWithCharactersMacRomanCannotHoldWarnsOnce)
{
    FakePlatform platform;
    PlainDocument document;
    document.Initialize(&platform);
    OBXMLDocumentParts parts = Parts();
    // Parts() leaves the document null; the tests of the warning set it.
    parts.document = &document;
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    // The three bytes are one character in UTF-8, and it occurs twice. Each becomes a single "?",
    // not one for every byte, and both share one alert.
    OBXMLDocumentFactory::Instance()
        .CreateFromBytes(Script("<Content><Paragraph><Text>\xE4\xB8\xAD and \xE4\xB8\xAD</Text></Paragraph></Content>"))
        ->ReadInto(parts, "Pilot.obx");
    EXPECT_EQ(All(Text()), "? and ?");
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_NE(responder.LastAsked().mMessage.find("Pilot.obx"), std::string::npos);
}

// XML 1.1 holds control characters as references, which the 1.0 files this program writes cannot: each is read as
// "?", the script's own and those of other programs' data alike, with the one warning, so that the file saved
// opens again in both programs.
TEST_F(OBXMLDocumentTest, ControlCharactersOfAnXML11ScriptAreReadAsQuestionMarksAndTheSavedFileOpensAgain)
{
    FakePlatform platform;
    PlainDocument document;
    document.Initialize(&platform);
    OBXMLDocumentParts parts = Parts();
    parts.document = &document;
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    // The declaration matters: references such as &#x1; are allowed in XML 1.1 but malformed in
    // 1.0. They stand in the script's text, in an attribute and the text of a paragraph's user
    // data, and in an attribute of the document's user data, so each way in is covered.
    OBXMLDocumentFactory::Instance()
        .CreateFromBytes("<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n" +
                         Script("<Content><Paragraph><Text>Kei&#x1;ra</Text><UserParagraphData>"
                                "<Tags><Tag Offset=\"0\" Text=\"Kei&#x1;ra\">a&#x2;b</Tag></Tags></UserParagraphData>"
                                "</Paragraph></Content><UserDocumentData><Names Text=\"Bo&#x1F;b\"/></UserDocumentData>"))
        ->ReadInto(parts, "Pilot.obx");
    EXPECT_EQ(All(Text()), "Kei?ra");
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_NE(responder.LastAsked().mMessage.find("Pilot.obx"), std::string::npos);

    const std::string saved = Saved();
    // The other programs' data is checked in the saved bytes. Each control character was replaced
    // by exactly one, so offsets into the text still fit.
    for (const char* part : {R"(<Tag Offset="0" Text="Kei?ra">a?b</Tag>)", R"(<Names Text="Bo?b"/>)"})
        EXPECT_TRUE(Contains(saved, part)) << part << "\n" << saved;
    // Both parsers have to take the result, the one this program reads with and the container of
    // the tagging code.
    EXPECT_TRUE(OBXMLFactory::Instance()->Create()->Parse(saved)) << saved;
    EXPECT_NO_THROW(obXMLContainer{saved});
}

} // namespace

// The kind check and the read of one opening share one parse; a file rewritten between them is read as it now is.
TEST_F(OBXMLDocumentTest, AFileParsedForItsKindIsReadFromThatParseWhileKeptUnlessItChanged)
{
    const TemporaryFolder folder;
    const OBFileSpec file(folder.Path() + "Script.obx");
    // Rewrites the same path each time. Texts of equal length give files of equal size, which the
    // rows below rely on.
    const auto write = [&](const char* text) {
        const std::string paragraph = std::string("<Paragraph><Text>") + text + "</Text></Paragraph>";
        folder.Write("Script.obx", Script("<Content>" + paragraph + "</Content>"));
    };
    // Reads into a new script, so the text returned cannot be left over from an earlier read.
    const auto read = [&] {
        mOther = std::make_unique<OBScript>();
        OBXMLUserDataList userData;
        const OBXMLDocumentParts parts{nullptr, nullptr, &userData, mOther.get(), mTitlePage.get(), false};
        OBXMLDocumentFactory::Instance().ReadFile(file, parts);
        return All(*mOther->GetText());
    };
    struct Row {
        const char* rewrittenAs;
        bool sameStamp;
        const char* read;
    };
    // A kept parse is used as long as the file's time and size are unchanged. "Bbbb" with the old
    // time is therefore still read as "Aaaa"; one second later it is read anew, and "Bb" is
    // noticed by its size even under the old time.
    for (const Row& row : {Row{"Bbbb", true, "Aaaa"}, Row{"Bbbb", false, "Bbbb"}, Row{"Bb", true, "Bb"}}) {
        write("Aaaa");
        // Has to exist before the kind check, whose parse it keeps, and ends with each round, so
        // no row sees the parse of the one before.
        const OBXMLDocument::StKeepParsedFile keep;
        ASSERT_TRUE(OBXMLDocument::IsScriptFile(file));
        const auto written = std::filesystem::last_write_time(file.GetPath());
        write(row.rewrittenAs);
        // The time is set by hand because the rewrite may or may not have changed it, depending on
        // the clock of the file system.
        std::filesystem::last_write_time(file.GetPath(), written + std::chrono::seconds(row.sameStamp ? 0 : 1));
        EXPECT_EQ(read(), row.read) << row.rewrittenAs << row.sameStamp;
    }
    // The same steps without the keeping object: the kind check's parse is dropped, and the read
    // goes to the file.
    write("Aaaa");
    ASSERT_TRUE(OBXMLDocument::IsScriptFile(file));
    write("Bbbb");
    EXPECT_EQ(read(), "Bbbb") << "nothing is kept outside the scope";
}

TEST_F(OBXMLDocumentTest, TheTaggingProgramsToolkitWritesASavedScriptBackByteForByte)
{
    // Chosen for places where two writers may differ: letters beyond ASCII, quotes in text, the
    // escaped ampersand and angle brackets, an escaped quote within an attribute, and an empty
    // element.
    ASSERT_TRUE(Load(Script("<Content><Paragraph Type=\"Scene Heading\"><Text>INT. CAF\xC3\x89 \xE2\x80\xA6 \"NIGHT\"</Text>"
                            "</Paragraph><Paragraph><Text>Tom &amp; Jerry &lt;wait&gt;</Text></Paragraph></Content>"
                            "<UserDocumentData a=\"x &quot;y&quot;\"><n/></UserDocumentData>")));
    const std::string saved = Saved();
    // The accented letter is saved as its two UTF-8 bytes and not as a numeric reference.
    ASSERT_TRUE(Contains(saved, "CAF\xC3\x89")) << saved;
    EXPECT_EQ(obXMLContainer(saved).GetXMLString(), saved);
}
