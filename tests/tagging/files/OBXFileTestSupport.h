// A script file made for the reader's tests, and a reader with its progress recorded and its questions
// scripted.
#pragma once

#include "tests/support/TestPaths.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/tagging/files/RecordingProgress.h"

#include "platform/rbframework/FolderItem.h"
#include "tagging/files/OBXFileIO.h"
#include "tagging/model/Document.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace OBXFileTest {

inline std::string Script(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<Ombrel Version=\"1\" DocumentType=\"Script\" Template=\"No\">\n" +
           body + "</Ombrel>\n";
}

// A Paragraph of Content on its lines; an empty type writes no Type.
inline std::string Paragraph(const std::string& type, const std::string& text, const std::string& inside = "")
{
    const std::string typeAttribute = type.empty() ? "" : " Type=\"" + type + "\"";
    return "    <Paragraph" + typeAttribute + ">\n      <Text>" + text + "</Text>\n" + inside + "    </Paragraph>\n";
}

inline std::string Content(const std::string& paragraphs)
{
    return "  <Content>\n" + paragraphs + "  </Content>\n";
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline FolderItem TreeStationery()
{
    return FolderItem(TestPaths::DataFolder() + "/../../resources/Stationery/Scripts/Screenplay.obxt");
}

class OBXFileFixture : public ::testing::Test {
protected:
    void SetUp() override { document.ZAZCategoryList.LoadDefaultCategories(); }

    // Written to Pilot.obx and opened; false when refused.
    bool Open(const std::string& bytes) { return reader.LoadXML(FolderItem(folder.Write("Pilot.obx", bytes)), document); }
    std::string Saved() const { return ReadFile(folder.Path() + "Pilot.obx"); }

    TemporaryFolder folder;
    ScriptedResponder responder;
    RecordingProgress progress;
    Document document;
    OBXFileIO reader{progress, TreeStationery()};
};

} // namespace OBXFileTest
