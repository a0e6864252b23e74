// The more-and-continued settings: their defaults and stored form.
#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/graphics/OBFontTable.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

namespace {

// Settings are written through a stream into memory and compared byte by byte with a string built
// by hand, then read back where their font is not installed. The helper below passes an explicit
// length, so zero bytes in the stored form stay in the comparison.
std::string Bytes(const OBMemObject& memory)
{
    return {reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize())};
}

TEST(OBMoreContinuedTest, TheDefaultHasEverySwitchOnAndNoMarks)
{
    const OBMoreContinued settings;
    for (std::int32_t index = 0; index < 4; ++index) {
        EXPECT_EQ(settings.GetSwitch(index), 1);
        EXPECT_EQ(settings.MarkText(index), "");
    }
    EXPECT_EQ(settings.GetAutomaticCharacterContinueds(), 1);
    EXPECT_EQ(settings.GetNumberSceneContinueds(), 1);
    EXPECT_EQ(settings.GetFont().GetSize(), 12);
    // Valid indexes run from 0 to 3, so 4 is the first one past the end.
    EXPECT_THROW(settings.GetSwitch(4), OBAssert);
}

TEST(OBMoreContinuedTest, TheStoredFormIsTheFontFrameThenSwitchesMarksNumberingAndAutomatic)
{
    OBMoreContinued settings;
    settings.SetSceneBottomOfPage(0);
    settings.SetContinuedMarkText("(CONT'D)");
    settings.SetNumberSceneContinueds(0);

    OBMemObject font;
    OBOStream fontOut(font);
    settings.GetFont().Write(fontOut);
    OBMemObject memory;
    OBOStream out(memory);
    settings.Write(out);

    const std::string frame = std::string(3, '\0') + static_cast<char>(font.GetSize()) + Bytes(font);
    // Four two-byte values, high byte first; the third is 0 because the scene's bottom switch was
    // turned off. The length 8 is needed, since the literal would otherwise stop at its first zero
    // byte.
    const std::string switches("\0\1\0\1\0\0\0\1", 8);
    // A mark is a four-byte length and its characters: one empty mark, then 4 + 8 = 12 bytes for
    // "(CONT'D)", then two empty marks.
    const std::string marks = std::string(4, '\0') + std::string("\0\0\0\x08(CONT'D)", 12) + std::string(8, '\0');
    EXPECT_EQ(Bytes(memory), frame + switches + marks + std::string("\0\0\0\1", 4));
}

TEST(OBMoreContinuedTest, AFontThisMachineLacksReadsBackMapped)
{
    OBFontTable fonts({"Courier Ombrel"});
    OBFontMappingMgr mapping;
    mapping.SetFontTable(&fonts);

    OBMoreContinued written;
    written.GetFont().SetName("Courier New");
    written.SetSceneTop("CONTINUED:");
    OBMemObject memory;
    OBOStream out(memory);
    written.Write(out);

    OBMoreContinued read;
    OBIStream in(memory);
    read.Read(in);
    EXPECT_EQ(read.GetFont().GetName(), "Courier Ombrel");
    EXPECT_EQ(read.SceneTop(), "CONTINUED:");
}

} // namespace
