/*
 * Checks the limits under which XML is parsed and validated: no outside files, bounded entity
 * expansion, text length and nesting, and no schema but the one given. Small builders produce
 * documents just within or well beyond a limit, and a fresh cursor parses each of them. Tests that
 * need real files share a temporary folder, filled before each test and deleted after it, whose
 * contents would visibly change the result if they were read. Ordinary documents are tried beside
 * the refused ones, so a limit that is too strict fails as well.
 */
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"
#include "Core/Common/xml/OBXercesGuardedParser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Requires an integer Version and at least one Paragraph, with no other element allowed, so both a
// wrong attribute and a wrong child can be provoked.
constexpr const char* kSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Script">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="Paragraph" type="xs:string" maxOccurs="unbounded"/>
      </xs:sequence>
      <xs:attribute name="Version" type="xs:integer" use="required"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// Accepts whatever Script holds. A document that the stricter schema refuses would pass if this
// one were used in its place.
constexpr const char* kPermissiveSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Script">
    <xs:complexType>
      <xs:sequence>
        <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/>
      </xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// Leaves two traces if it is read: a default Source attribute and the text of an entity.
constexpr const char* kDTD = R"(<!ATTLIST Script Source CDATA "read-from-the-dtd">
<!ENTITY fromDTD "read-from-the-dtd">
)";

// Files beside the documents under test, which a hostile document might name.
class OBXercesGuardedParserFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters with a unique suffix, so the pattern has to be a
        // writable array.
        char pattern[] = "/tmp/OBXercesGuardedParserXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mFolder = pattern;
        Store("secret.txt", "SECRET-CONTENT\n");
        Store("defaults.dtd", kDTD);
        Store("Script.xsd", kSchema);
        Store("Permissive.xsd", kPermissiveSchema);
    }

    void TearDown() override { std::filesystem::remove_all(mFolder); }

    std::string DataPath(const std::string& name) const { return (mFolder / name).string(); }

private:
    void Store(const std::string& name, const std::string& content)
    {
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before a test opens the file.
        std::ofstream(mFolder / name) << content;
    }

    std::filesystem::path mFolder;
};

bool Parses(std::string_view document)
{
    return OBXMLFactory::Instance()->Create()->Parse(document);
}

std::string Nested(std::size_t depth)
{
    std::string document;
    for (std::size_t level = 0; level < depth; ++level)
        document += "<a>";
    for (std::size_t level = 0; level < depth; ++level)
        document += "</a>";
    return document;
}

// Each entity repeats the one below it fanOut times, so the text grows to fanOut to the power of
// levels copies of "lol". Two levels of 10 give 100 copies, or 300 characters; nine levels give a
// thousand million copies from a document of a few hundred bytes.
std::string EntityChain(int levels, int fanOut)
{
    std::string document = "<!DOCTYPE Script [<!ENTITY e0 \"lol\">";
    for (int level = 1; level <= levels; ++level) {
        document += "<!ENTITY e" + std::to_string(level) + " \"";
        for (int copy = 0; copy < fanOut; ++copy)
            document += "&e" + std::to_string(level - 1) + ";";
        document += "\">";
    }
    return document + "]><Script>&e" + std::to_string(levels) + ";</Script>";
}

} // namespace

TEST_F(OBXercesGuardedParserFiles, ReadsNoFileOutsideTheDocument)
{
    const std::string secret = DataPath("secret.txt");
    // The same file is named as a URL in element content, as a plain path in an attribute value
    // and through a parameter entity. Each must make the parse fail, not merely leave the text
    // out.
    EXPECT_FALSE(Parses("<!DOCTYPE Script [<!ENTITY e SYSTEM \"file://" + secret +
                        "\">]><Script>&e;</Script>"));
    EXPECT_FALSE(Parses("<!DOCTYPE Script [<!ENTITY e SYSTEM \"" + secret +
                        "\">]><Script a=\"&e;\"/>"));
    EXPECT_FALSE(Parses("<!DOCTYPE Script [<!ENTITY % p SYSTEM \"" + secret + "\"> %p;]><Script/>"));

    auto xml = OBXMLFactory::Instance()->Create();
    // An external DTD is treated differently: the document is accepted but the DTD is not loaded.
    // Neither its default attribute nor its entity's text may then appear.
    ASSERT_TRUE(xml->Parse("<!DOCTYPE Script SYSTEM \"" + DataPath("defaults.dtd") +
                           "\"><Script>&fromDTD;</Script>"));
    EXPECT_FALSE(xml->HasAttribute("Source"));
    EXPECT_EQ(xml->Serialise().find("read-from-the-dtd"), std::string::npos);
}

TEST(OBXercesGuardedParser, RefusesEntityExpansionBombs)
{
    EXPECT_FALSE(Parses(EntityChain(9, 10)));
    // Few expansions of one large entity: a bomb by size rather than by count.
    const std::string large(100000, 'x');
    std::string references;
    for (int copy = 0; copy < 100; ++copy)
        references += "&big;";
    // One hundred references to 100,000 characters would make ten million from a document of about
    // 100 KB. Content and attribute values are tried separately.
    EXPECT_FALSE(Parses("<!DOCTYPE Script [<!ENTITY big \"" + large + "\">]><Script>" + references +
                        "</Script>"));
    EXPECT_FALSE(Parses("<!DOCTYPE Script [<!ENTITY big \"" + large + "\">]><Script><P a=\"" +
                        references + "\"/></Script>"));
}

TEST(OBXercesGuardedParser, AcceptsOrdinaryEntityUse)
{
    EXPECT_TRUE(Parses(EntityChain(2, 10)));
    std::string predefined = "<Script>";
    // These 60,000 predefined and character references stand for one character each and must not
    // use up the allowance for entities.
    for (int copy = 0; copy < 20000; ++copy)
        predefined += "&amp;&lt;&#233;";
    EXPECT_TRUE(Parses(predefined + "</Script>"));
}

TEST(OBXercesGuardedParser, BoundsWhatOneAttributeOrTextHolds)
{
    const std::size_t limit = OBXercesGuardedParser::kMaximumTextLength;
    // Leaves a small margin below the limit, while the other string exceeds it by a single
    // character.
    const std::string fits(limit - 16, 'x');
    const std::string over(limit + 1, 'x');
    EXPECT_TRUE(Parses("<Script a=\"" + fits + "\"/>"));
    EXPECT_TRUE(Parses("<Script>" + fits + "</Script>"));
    EXPECT_FALSE(Parses("<Script a=\"" + over + "\"/>"));
    EXPECT_FALSE(Parses("<Script>" + over + "</Script>"));
    // Character data may hold "<", so it is counted as it is read.
    std::string marked;
    while (marked.size() <= limit)
        marked += "<<<<<<<<<<<<<<<";
    EXPECT_FALSE(Parses("<Script><![CDATA[" + marked + "]]></Script>"));
    // Many texts, each short, are no one long text.
    std::string many = "<Script>";
    // The three texts together come to nearly three times the limit, so the count has to start
    // afresh for each text.
    for (std::size_t copy = 0; copy < 3; ++copy)
        many += "<P>" + fits + "</P>";
    EXPECT_TRUE(Parses(many + "</Script>"));
}

TEST(OBXercesGuardedParser, LimitsNesting)
{
    // The greatest depth accepted therefore lies from 200 to 299.
    EXPECT_TRUE(Parses(Nested(200)));
    EXPECT_FALSE(Parses(Nested(300)));
    EXPECT_FALSE(Parses(Nested(100000)));
}

TEST_F(OBXercesGuardedParserFiles, ValidatesAgainstTheGivenSchemaOnly)
{
    const std::string schema = DataPath("Script.xsd");
    auto xml = OBXMLFactory::Instance()->Create();
    // Validate works on the text it is given. This document must still be the cursor's own at the
    // end, after both passing and failing validations.
    xml->NewDocument("Untouched");

    testing::internal::CaptureStdout();
    EXPECT_TRUE(xml->Validate(R"(<Script Version="3"><Paragraph>a</Paragraph></Script>)", schema));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(xml->Validate("<Script Version=\"x\">\n<Other/></Script>", schema));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.rfind("error: parsing line 1: ", 0), 0u) << log;
    EXPECT_NE(log.find("error: parsing line 2: "), std::string::npos) << log;

    testing::internal::CaptureStdout();
    // The document names the permissive schema itself, which would let Other through. Refusal
    // shows that the hint is not followed.
    EXPECT_FALSE(xml->Validate(R"(<Script Version="3" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation=")" +
                                   DataPath("Permissive.xsd") + R"("><Other/></Script>)",
                               schema));
    // The structure fits the schema here, so it is the outside entity that has to cause the
    // refusal.
    EXPECT_FALSE(xml->Validate("<!DOCTYPE Script [<!ENTITY e SYSTEM \"" + DataPath("secret.txt") +
                                   "\">]><Script Version=\"3\"><Paragraph>&e;</Paragraph></Script>",
                               schema));
    // The text is not needed, but the capture must be ended, since Google Test allows one capture
    // of stdout at a time.
    testing::internal::GetCapturedStdout();

    testing::internal::CaptureStdout();
    EXPECT_FALSE(xml->Validate(R"(<Script Version="3"/>)", DataPath("Missing.xsd")));
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("warning: parsing line 0: ", 0), 0u);

    EXPECT_EQ(xml->GetNodeName(), "Untouched");
}
