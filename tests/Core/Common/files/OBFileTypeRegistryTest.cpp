/*
 * Pins the table that ties numeric file kinds to extensions and to Mac type codes, in both
 * directions. The directions are not mirror images: some kinds have no extension or no type, and
 * some types are given for a kind but not recognised when read back. Kinds are written as literal
 * numbers, so renumbering the table fails here.
 */
#include "Core/Common/files/OBFileTypeRegistry.h"

#include <gtest/gtest.h>

TEST(OBFileTypeRegistry, ExtensionsMapToKindsBothWays)
{
    const struct {
        const char* extension;
        int kind;
    } cases[] = {{"obav", 0}, {"obr", 5}, {"obx", 6}, {"obxt", 9}, {"obict", 13}, {"txt", 21}, {"suit", 26}};
    for (const auto& c : cases) {
        EXPECT_EQ(OBFileTypeRegistry::KindOfExtension(c.extension), c.kind) << c.extension;
        EXPECT_EQ(OBFileTypeRegistry::ExtensionOfKind(c.kind), c.extension) << c.kind;
    }
}

TEST(OBFileTypeRegistry, UnknownExtensionsAndKindsGetDefaults)
{
    EXPECT_EQ(OBFileTypeRegistry::KindOfExtension("doc"), OBFileTypeRegistry::kUnknownKind);
    EXPECT_EQ(OBFileTypeRegistry::KindOfExtension(""), 27);
    // The match is exact: callers lower-case first.
    EXPECT_EQ(OBFileTypeRegistry::KindOfExtension("OBX"), 27);
    // Kinds without an extension, the folder kind 28 and numbers outside the table all answer with
    // an empty string instead of failing.
    for (int kind : {8, 17, 25, 27, 28, -1})
        EXPECT_EQ(OBFileTypeRegistry::ExtensionOfKind(kind), "") << kind;
    EXPECT_EQ(OBFileTypeRegistry::kFolderKind, 28);
}

TEST(OBFileTypeRegistry, MacTypesMapToKinds)
{
    EXPECT_EQ(OBFileTypeRegistry::KindOfMacType(OBFourCharCode("OBpG")), 5);
    EXPECT_EQ(OBFileTypeRegistry::KindOfMacType(OBFourCharCode("RTF ")), 20);
    EXPECT_EQ(OBFileTypeRegistry::KindOfMacType(OBFourCharCode("TEXT")), 21);
    EXPECT_EQ(OBFileTypeRegistry::KindOfMacType(OBFourCharCode("KEY")), 11);
    EXPECT_EQ(OBFileTypeRegistry::KindOfMacType(OBFourCharCode("WDBN")), 27);

    EXPECT_EQ(OBFileTypeRegistry::MacTypeOfKind(24).GetOSType(), OBFourCharCode("PDF ").GetOSType());
    EXPECT_EQ(OBFileTypeRegistry::MacTypeOfKind(22).GetText(), "MSIE");
}

TEST(OBFileTypeRegistry, WrittenButUnrecognisedTypesGiveNoKind)
{
    // Kind 0 gives "OBav", but "OBav" gives 27, so a kind does not always survive a round trip
    // through its Mac type.
    EXPECT_EQ(OBFileTypeRegistry::MacTypeOfKind(0).GetText(), "OBav");
    EXPECT_EQ(OBFileTypeRegistry::KindOfMacType(OBFourCharCode("OBav")), 27);
    EXPECT_EQ(OBFileTypeRegistry::KindOfMacType(OBFourCharCode("OBat")), 27);
}

TEST(OBFileTypeRegistry, KindsWithoutMacTypeAnswerTheUnknownCode)
{
    // Kinds 6 and 9 do have extensions, "obx" and "obxt", but no Mac type.
    for (int kind : {6, 9, 8, 99}) {
        const OBFourCharCode type = OBFileTypeRegistry::MacTypeOfKind(kind);
        EXPECT_TRUE(type.GetText().empty()) << kind;
        // The code's text is empty while its number is 27, so testing the number against zero
        // would not detect it.
        EXPECT_EQ(type.GetOSType(), 27u) << kind;
    }
}
