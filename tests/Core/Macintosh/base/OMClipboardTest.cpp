/*
 * Checks the program's clipboard on both sides: typed data that it reads back itself, and text
 * that other programs see through Qt. Text is Mac OS Roman with returns inside and Unicode with
 * line feeds outside, so it is converted in each direction. The last test covers the copying
 * between handles and memory objects.
 */
#include "Core/Macintosh/base/OMClipboard.h"

#include "Core/Common/values/OBSet.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

const OBFourCharCode kScene("SCNE");

std::string TextOf(const OBMemObject& data)
{
    // Takes the length from the object, as the bytes need not end in a zero.
    return std::string(reinterpret_cast<const char*>(data.GetData()), static_cast<std::size_t>(data.GetSize()));
}

class OMClipboardTest : public testing::Test {
protected:
    // The clipboard is shared by the whole process, so it is emptied before and after each test.
    void SetUp() override { OBClipboard::Clear(); }
    void TearDown() override { OBClipboard::Clear(); }
};

TEST_F(OMClipboardTest, ObjectAndTextLiveSideBySideUntilCleared)
{
    OBSet scenes;
    scenes.Include("Interior");
    scenes.Exclude("Night");
    OBClipboard::SetText("Fade in.");
    // Adding the object must not push out the text set before it.
    OBClipboard::SetObject(kScene, scenes);

    ASSERT_TRUE(OBClipboard::HasData(kScene));
    ASSERT_TRUE(OBClipboard::HasData(gOBTextType));
    EXPECT_EQ(TextOf(*OBClipboard::GetData(gOBTextType)), "Fade in.");

    std::unique_ptr<OBMemObject> data = OBClipboard::GetData(kScene);
    // The stream below reads from here, so the data has to arrive rewound.
    EXPECT_EQ(data->GetPosition(), 0);
    OBSet pasted;
    OBIStream stream(*data);
    stream.ReadObject(pasted);
    // Names in a set are compared without regard to case.
    EXPECT_TRUE(pasted.IsOn("INTERIOR"));
    EXPECT_FALSE(pasted.IsOn("night"));

    OBClipboard::Clear();
    EXPECT_FALSE(OBClipboard::HasData(kScene));
    EXPECT_FALSE(OBClipboard::HasData(gOBTextType));
}

TEST_F(OMClipboardTest, EmptyTextAndMissingTypesReadAsNothing)
{
    OBClipboard::SetText("");
    EXPECT_FALSE(OBClipboard::HasData(gOBTextType));
    std::unique_ptr<OBMemObject> missing = OBClipboard::GetData(OBFourCharCode("PAG5"));
    // A missing type gives an empty object, not a null pointer.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetSize(), 0);
}

TEST_F(OMClipboardTest, TextCrossesToOtherProgramsAsUnicode)
{
    // The literal is split because C is a hex digit and would otherwise be read as part of the
    // \xD2 escape.
    OBClipboard::SetText("\xD2" "Cut!\xD3 \xC9");
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("\u201CCut!\u201D \u2026"));

    // Another program's text: what Mac OS Roman cannot hold arrives as "?".
    QApplication::clipboard()->setText(QString::fromUtf8("caf\u00E9 \u4E2D"));
    EXPECT_EQ(TextOf(*OBClipboard::GetData(gOBTextType)), "caf\x8E ?");
}

TEST_F(OMClipboardTest, ParagraphsLeaveAsLinesAndLinesOfOtherProgramsArriveAsParagraphs)
{
    OBClipboard::SetText("INT. HOUSE\rShe waits.\r");
    EXPECT_EQ(QApplication::clipboard()->text(), QString("INT. HOUSE\nShe waits.\n"));

    QApplication::clipboard()->setText(QString("One\r\nTwo\nThree\rFour"));
    // A return with its line feed is one break, so "One" and "Two" have no empty paragraph between
    // them.
    EXPECT_EQ(TextOf(*OBClipboard::GetData(gOBTextType)), "One\rTwo\rThree\rFour");
}

TEST(OMClipboardConversionTest, HandlesAndMemoryObjectsCopyBytes)
{
    OBMemObject data;
    data.Write("abc", 3);
    Handle handle = OMHandleFromMemObject(data);
    ASSERT_EQ(GetHandleSize(handle), 3);
    std::unique_ptr<OBMemObject> back = OMMemObjectFromHandle(handle);
    DisposeHandle(handle);
    // Read after the handle is gone, which proves that the object has its own copy.
    EXPECT_EQ(TextOf(*back), "abc");
    EXPECT_EQ(back->GetPosition(), 0);

    Handle empty = OMHandleFromMemObject(OBMemObject());
    // Even no data gives a real handle, of size 0, which the caller still has to dispose of.
    EXPECT_EQ(GetHandleSize(empty), 0);
    DisposeHandle(empty);
}

} // namespace
