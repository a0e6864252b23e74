/*
 * Holds obXMLContainer to writing back the bytes it read, and to rewriting only the parts a caller
 * has changed. Inputs are parsed and serialised again, and the result is compared with the input
 * itself or with what an OBXMLFactory document writes for the same data. The first source proves
 * that nothing is lost, the second that both writers agree on new markup.
 */
#include "tests/support/TestPaths.h"
#include "tests/tagging/xml/obXMLSettingsGuard.h"

#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "platform/rbframework/FolderItem.h"
#include "tagging/xml/obXMLContainer.h"
#include "tagging/xml/obXMLTextSection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Two levels above the test data folder, since resources and tests/data are both looked up from
// here.
const std::filesystem::path kSource = std::filesystem::path(TestPaths::DataFolder()).parent_path().parent_path();

std::string ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps carriage returns as stored. A file that cannot be opened gives an empty
    // string, not an error, hence the check for empty stationery below.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes the word processor's writer gives the document.
std::string WrittenByTheWordProcessor(const std::string& bytes)
{
    const auto xml = OBXMLFactory::Instance()->Create();
    EXPECT_TRUE(xml->Parse(bytes));
    return xml->Serialise();
}

} // namespace

TEST(obXMLLossless, TheStationeryAndSavedScriptsWriteBackByteForByte)
{
    const std::string stationery = ReadBytes(kSource / "resources/Stationery/Scripts/Screenplay.obxt");
    ASSERT_FALSE(stationery.empty());
    const obXMLContainer fromFile{FolderItem((kSource / "resources/Stationery/Scripts/Screenplay.obxt").string())};
    EXPECT_EQ(fromFile.GetXMLString(), stationery);
    std::vector<std::string> inputs = {stationery, WrittenByTheWordProcessor(stationery)};
    // The saved scripts are put through the word processor's writer first, so the comparison is
    // with its output and not with the files' own bytes.
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "tests/data/fuzz/ScriptXML/pass"))
        inputs.push_back(WrittenByTheWordProcessor(ReadBytes(entry.path())));
    for (const std::string& bytes : inputs)
        EXPECT_EQ(obXMLContainer(bytes).GetXMLString(), bytes);
}

TEST(obXMLLossless, OddButWellFormedTextWritesBackUnchanged)
{
    for (const char* text : {"<a  b = 'x&amp;y'\n\tc=\"&#65;\" ></a   >", "<?pi  x ?>\r\n<!doctype  a>\n<a/>  ",
                             "<a><![CDATA[a]]&gt;]]><!--a---b--->&#x20AC;</a>"})
        EXPECT_EQ(obXMLContainer(text).GetXMLString(), text);
    // BR and IMG are never closed and P is closed in lower case; writing must neither add end tags
    // nor change case.
    const std::string page = "<P>a<BR>b<IMG SRC=x.png></p>";
    EXPECT_EQ(obXMLContainer(page, obXMLSyntax::Relaxed).GetXMLString(), page);
}

TEST(obXMLLossless, AChangedElementRewritesOnlyWhatChanged)
{
    const obXMLContainer document("<r a='1'>\n  <p  x='&#65;'>old</p >\n  <q/>\n</r>");
    const auto r = document.GetElement("r");
    r->GetElement("p")->RemoveContent(1);
    r->GetElement("p")->AddObject(std::make_shared<obXMLTextSection>("new & <"));
    // Only the content of p changed, so its tags keep their double space, the unread reference and
    // the space in the end tag.
    EXPECT_EQ(document.GetXMLString(), "<r a='1'>\n  <p  x='&#65;'>new &amp; &lt;</p >\n  <q/>\n</r>");
    r->GetElement("p")->GetAttribute("x")->SetData("B");
    r->GetElement("q")->AddObject(std::make_shared<obXMLTextSection>("t"));
    // A changed attribute rewrites both tags of p in plain form, and q opens into a pair to hold
    // its text. The tag of r and the indentation stay.
    EXPECT_EQ(document.GetXMLString(), "<r a='1'>\n  <p x=\"B\">new &amp; &lt;</p>\n  <q>t</q>\n</r>");
}

TEST(obXMLLossless, AValueWithQuotesCaretsAndLineEndsWritesAndReadsBackUnchanged)
{
    const std::string value = "'\"^\r\n&<>\xC9\tx";
    obXMLContainer document;
    const auto element = std::make_shared<obXMLElement>("a");
    element->SetAttribute("v", value);
    element->AddObject(std::make_shared<obXMLTextSection>(value));
    document.AddObject(element);
    const obXMLContainer reread(document.GetXMLString());
    EXPECT_EQ(reread.GetElement("a")->GetAttribute("v")->GetValue(), value);
    EXPECT_EQ(reread.GetElement("a")->GetTextSection()->GetText(), value);
    EXPECT_NE(document.GetXMLString().find("\xE2\x80\xA6"), std::string::npos); // "…" as UTF-8
}

TEST(obXMLLossless, ANewAttributeHasTheBytesTheWordProcessorsWriterGivesIt)
{
    for (const std::string value : {"plain", "a&b<c>d\"e'f", "tab\tline\nreturn\r", "\xC9 \x8E \xD2quoted\xD3"}) {
        const auto xml = OBXMLFactory::Instance()->Create();
        xml->NewDocument("a");
        xml->SetAttribute("v", value);
        const std::string written = xml->Serialise();
        const std::size_t start = written.find("<a ");
        // Cuts from "<a " through the closing "/>", leaving out whatever the writer puts around
        // the element. No test value may contain "/>".
        const std::string wordProcessors = written.substr(start, written.find("/>", start) + 2 - start);

        obXMLElement element("a");
        element.SetAttribute("v", value);
        EXPECT_EQ(element.GetXMLString(), wordProcessors) << value;
    }
}
