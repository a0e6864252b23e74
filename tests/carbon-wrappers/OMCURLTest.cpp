/*
 * Checks that a URL made from Mac Roman path text escapes what a URL cannot hold and gives the
 * same text back, that paths can be split and extended, and that copies and empty values behave.
 * The last test takes a name through a real folder and a file spec.
 */
#include "carbon-wrappers/OMCURL.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

TEST(OMCURLTest, ACStringIsEscapedWhereAURLCannotHoldIt)
{
    // The last case crosses encodings: byte 8E is é in Mac Roman, which is C3 A9 in UTF-8, so the
    // URL holds %C3%A9 while GetPath still returns the single byte.
    const std::pair<const char*, const char*> cases[] = {
        {"/Scripts/My Pilot.obx", "/Scripts/My%20Pilot.obx"},
        {"/Scripts/Draft #2?.obx", "/Scripts/Draft%20%232%3F.obx"},
        {"/Scripts/100%.obx", "/Scripts/100%25.obx"},
        {"/Scripts/Caf\x8E", "/Scripts/Caf%C3%A9"},
    };
    for (const auto& [text, escaped] : cases) {
        const OMCURL url(text);
        EXPECT_EQ(url.GetString(), escaped);
        EXPECT_EQ(url.GetPath(), text) << escaped;
    }
}

TEST(OMCURLTest, PathArithmeticKeepsTheSeparators)
{
    const OMCURL url("/Users/writer/Pilot.obx", false);
    EXPECT_EQ(url.GetLastPathComponent(), "Pilot.obx");
    EXPECT_EQ(url.GetParentPath(), "/Users/writer/");
    const OMCURL folder("/Users/writer", true);
    EXPECT_EQ(folder.Append("Pilot.obx").GetPath(), "/Users/writer/Pilot.obx");
    EXPECT_EQ(folder.GetString(), "file:///Users/writer/");
}

TEST(OMCURLTest, CopiesShareTheURLUntilOneIsSetAnew)
{
    const OMCURL original("/Scripts/One.obx", false);
    OMCURL copy = original;
    // Equal references, not just equal text, show that copying made no second URL.
    EXPECT_EQ(copy.GetCFURL(), original.GetCFURL());
    copy.SetFromPath("/Scripts/Two.obx", false);
    EXPECT_EQ(original.GetPath(), "/Scripts/One.obx");
    EXPECT_EQ(copy.GetPath(), "/Scripts/Two.obx");
}

TEST(OMCURLTest, AnEmptyValueAnswersEmptilyAndRefusesAFileSpec)
{
    const OMCURL url;
    EXPECT_EQ(url.GetString(), "");
    EXPECT_FALSE(url.Exists());
    EXPECT_THROW(url.GetFileSpec(), std::logic_error);
}

TEST(OMCURLTest, AMacRomanFolderRoundTripsThroughTheDisk)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("omcurl-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    // The folder is created under its UTF-8 name and looked up below by its Mac Roman name, so
    // Exists succeeds only if the path is converted.
    std::filesystem::create_directories(root / "Caf\xC3\xA9");
    const OMCURL folder((root.string() + "/Caf\x8E").c_str());
    EXPECT_TRUE(folder.Exists());
    EXPECT_EQ(folder.GetLastPathComponent(), "Caf\x8E");
    const OMCURL fromSpec(folder.GetFileSpec());
    EXPECT_EQ(fromSpec.GetPath(), folder.GetPath());
    EXPECT_FALSE(folder.Append("Missing").Exists());
    std::filesystem::remove_all(root);
}

} // namespace
