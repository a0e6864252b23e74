#include "tests/Common/OBScriptFixture.h"
#include "tests/tagging/files/RecordingProgress.h"

#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLFormat.h"

#include <gtest/gtest.h>

#include <iostream>

class OBXWordProcessorTest : public OBScriptFixture {
protected:
    OBXMLDocumentParts Parts() { return {nullptr, nullptr, &mUserData, mScript.get(), nullptr, false}; }
    OBXMLUserDataList mUserData;
};

TEST_F(OBXWordProcessorTest, Dump)
{
    const std::string bytes = R"(<Ombrel Version="1" DocumentType="Script" Template="No"><Content><Paragraph Type="Action"><Text>She </Text><Text>waits.</Text><UserParagraphData><Tag Offset="6"/></UserParagraphData></Paragraph></Content><UserDocumentData a="1"><n><m/></n></UserDocumentData></Ombrel>)";
    auto reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
    reader->ReadInto(Parts(), "Test");
    std::cout << OBXMLDocumentFactory::Instance().CreateFor(Parts())->SaveToBytes();
}
