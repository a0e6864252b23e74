/*
 * Checks the bytes a document header is stored as, how it reads back, and which stored headers a
 * script reader accepts. The tests write a header into a memory object through a data output
 * stream, let that stream go out of scope, and then open a data input stream on the same memory.
 * StoredHeader plays a writer whose kind and versions can be chosen freely, which the real header
 * classes do not offer here.
 */
#include "Core/Common/streams/OBDocumentHeader.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBODataStream.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include "Core/Common/base/OBException.h"

#include <gtest/gtest.h>

namespace {
// A header as another writer may have stored it.
class StoredHeader : public OBStreamObject {
public:
    StoredHeader(std::uint32_t kind, std::uint32_t version, std::uint32_t requiredVersion)
        : mKind(kind), mVersion(version), mRequiredVersion(requiredVersion)
    {
    }
    void Read(OBIStream&) override {}
    // The fields have to go out in the order the header reads them: company, product, template
    // flag, kind, version, required version. In another order the reader would take one field's
    // bytes for another's.
    void Write(OBOStream& stream) const override
    {
        stream << std::string() << std::string("Other") << false << mKind << mVersion << mRequiredVersion;
    }

private:
    std::uint32_t mKind, mVersion, mRequiredVersion;
};

OBSPDocumentHeader ReadScriptHeader(OBMemObject& memory)
{
    OBIDataStream in(memory);
    OBSPDocumentHeader header(false);
    in >> header;
    return header;
}

TEST(OBDocumentHeader, ScriptHeaderBytes)
{
    OBMemObject memory;
    {
        OBODataStream out(memory);
        out << OBSPDocumentHeader(true);
    }
    const std::string company = "Ombrel, Inc.";
    // The 40 is the length of what follows it: 4 + 12 bytes for the company, 4 + 6 for the
    // product, 2 for the flag and 3 * 4 for the kind and the two versions.
    Bytes expected = {0x0B, 0x0B, 0x0B, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                      0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 40, 0, 0, 0, 12};
    expected.insert(expected.end(), company.begin(), company.end());
    for (const std::uint8_t byte : Bytes{0, 0, 0, 6, 'O', 'm', 'b', 'r', 'e', 'l', 0, 1, 0, 0, 0, 1,
                                         0, 0, 1, 0xF4, 0, 0, 1, 0xF4})
        expected.push_back(byte);
    EXPECT_EQ(BytesOf(memory), expected);
}

TEST(OBDocumentHeader, WrittenHeadersReadBackWithTheirKindAndTemplateFlag)
{
    OBMemObject memory;
    {
        OBODataStream out(memory);
        out << OBSPDocumentHeader(true) << OBRTDocumentHeader(false);
    }
    OBIDataStream in(memory);
    // Both readers start with the opposite of the template flag that was written, so a flag that
    // was not read would fail the checks below.
    OBDocumentHeader script(false);
    OBRTDocumentHeader text(true);
    in >> script >> text;
    EXPECT_EQ(script.GetKind(), OBDocumentHeader::kScreenplay);
    EXPECT_TRUE(script.IsTemplate());
    EXPECT_EQ(script.GetVersion(), 500u);
    EXPECT_EQ(script.GetRequiredVersion(), 500u);
    EXPECT_EQ(script.GetProduct(), "Ombrel");
    EXPECT_EQ(script.GetCompany(), "Ombrel, Inc.");
    EXPECT_EQ(text.GetKind(), OBDocumentHeader::kRichText);
    EXPECT_FALSE(text.IsTemplate());
}

TEST(OBDocumentHeader, TextsStoredEmptyKeepWhatTheReaderHad)
{
    OBMemObject memory;
    {
        OBODataStream out(memory);
        out << StoredHeader(1, 500, 500);
    }
    const OBSPDocumentHeader header = ReadScriptHeader(memory);
    EXPECT_EQ(header.GetCompany(), "");
    EXPECT_EQ(header.GetProduct(), "Other");
}

struct ReadabilityCase {
    std::uint32_t kind, version, requiredVersion;
    bool readable;
};

TEST(OBSPDocumentHeader, ReadableOnlyForScriptsOfSupportedVersions)
{
    // Readable means kind 1, a version of at least 500 and a required version of at most 500. A
    // newer writer is accepted if it asks for little enough, as in {1, 600, 400}; 499 and 501 sit
    // just outside the two limits.
    const ReadabilityCase cases[] = {
        {1, 500, 500, true}, {1, 600, 400, true}, {1, 499, 500, false},
        {1, 500, 501, false}, {2, 500, 500, false}, {0, 500, 500, false},
    };
    for (const ReadabilityCase& stored : cases) {
        SCOPED_TRACE(testing::Message() << stored.kind << " " << stored.version << " " << stored.requiredVersion);
        OBMemObject memory;
        {
            OBODataStream out(memory);
            out << StoredHeader(stored.kind, stored.version, stored.requiredVersion);
        }
        const OBSPDocumentHeader header = ReadScriptHeader(memory);
        EXPECT_EQ(header.IsReadable(), stored.readable);
        if (stored.readable) {
            EXPECT_NO_THROW(header.CheckReadable());
            continue;
        }
        try {
            header.CheckReadable();
            ADD_FAILURE() << "accepted";
        } catch (const OBNotAOmbrelFileException& error) {
            EXPECT_EQ(error.GetMessage(), "File header indicates that this is not a Ombrel file.");
        }
    }
}

TEST(OBSPDocumentHeader, MissingHeaderIsNotReadable)
{
    OBMemObject memory;
    { OBODataStream out(memory); }
    EXPECT_FALSE(ReadScriptHeader(memory).IsReadable());
}
}
