/*
 * Exercises OBTxeTextEdit in its one-line and multi-line modes without a window. The test editor
 * measures with fixed-width test graphics, so page widths can be worked out from character counts,
 * and it registers itself as a handler of its own messages to count the modifications. Menu status
 * is read through a command object that writes what it is told into the test's variables.
 */
#include "TxeText/Common/text/OBTxeTextEdit.h"

#include "Core/Common/base/OBCommand.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/HostlessTextEdit.h"
#include "tests/TxeText/Common/PagedTextFixture.h"
#include "tests/TxeText/Common/TestSurfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// An editor drawn nowhere, measuring with the test graphics and recording its messages.
class TestEdit : public HostlessTextEdit, public OBMessageHandler {
public:
    explicit TestEdit(MeasuringGraphicsFactory& graphics) : HostlessTextEdit(graphics), OBMessageHandler({kModified})
    {
        AddHandler(this);
    }
    // Taken off the list here, while the object is still whole.
    ~TestEdit() override { RemoveHandler(this); }
    void Hide() override {}
    bool IsShown() const override { return true; }
    void Handle(OBMessage& message) override { messages.push_back(message.GetName()); }

    int PageWidth() const { return Text().PageAreaBounds().mDimension.mWidth; }
    void Type(const std::string& keys)
    {
        for (const char key : keys)
            TypeKey(OBKey(key, key == '\r' ? 36 : 0));
    }

    std::vector<std::string> messages;
};

// What a menu item is told.
class RecordingItem : public OBCommandUIObjectImp {
public:
    // Text and state go into variables of the caller, which must outlive the item.
    RecordingItem(std::int32_t command, bool& enabled, std::string& text)
        : mCommand(command), mEnabled(enabled), mText(text)
    {
    }
    void SetText(const std::string& text) override { mText = text; }
    void SetEnabled(bool enabled) override { mEnabled = enabled; }
    void SetChecked(bool) override {}
    std::int32_t GetCommand() const override { return mCommand; }

private:
    std::int32_t mCommand;
    bool& mEnabled;
    std::string& mText;
};

class OBTxeTextEditTest : public PagedTextFixture {
protected:
    void SetUp() override
    {
        PagedTextFixture::SetUp();
        // Made after the base set-up, because it needs the graphics factory created there, and
        // released before the base takes that down.
        mEdit = std::make_unique<TestEdit>(*mGraphicsFactory);
    }
    void TearDown() override
    {
        mEdit.reset();
        PagedTextFixture::TearDown();
    }

    std::unique_ptr<TestEdit> mEdit;
};

TEST_F(OBTxeTextEditTest, AOneLineEditorIgnoresReturnAndWidensToHoldItsLine)
{
    mEdit->SetTextAndMode({0, 0, 100, 20}, "Scene", false);
    // The frame is 100 wide, but the page of a one-line editor does not follow it.
    EXPECT_EQ(mEdit->PageWidth(), OBTxeTextEdit::kMinimumOneLineWidth);
    mEdit->Type("\r");
    EXPECT_EQ(mEdit->GetText(), "Scene");
    mEdit->Type(std::string(300, 'x'));
    // "Scene" has 5 characters and 300 are typed, so the line is 305 characters wide.
    EXPECT_EQ(mEdit->PageWidth(), MeasuringGraphicsImp::kCharacterWidth * 305);
    // The ignored Return modified nothing.
    EXPECT_EQ(mEdit->messages.size(), 300u);
}

TEST_F(OBTxeTextEditTest, AMultiLineEditorTakesReturnAndWraps)
{
    mEdit->SetTextAndMode({0, 0, 100, 200}, "", true);
    mEdit->Type("ONE\r");
    EXPECT_EQ(mEdit->GetText(), "ONE\r");
    EXPECT_EQ(mEdit->PageWidth(), 100);
    mEdit->Type(std::string(200, 'w'));
    // "ONE" and the Return take offsets 0 to 3, so 4 is the start of the second paragraph. Offset
    // 204 lies after the 200 letters; a lower caret there proves that they wrapped.
    const int firstLine = mEdit->Text().CaretRect(4).Top();
    EXPECT_GT(mEdit->Text().CaretRect(204).Top(), firstLine);
}

TEST_F(OBTxeTextEditTest, TypingKeepsTheFontTheTextHad)
{
    mEdit->SetTextAndMode({0, 0, 100, 200}, "Title", true);
    OBFontDesc big;
    big.SetSize(18);
    mEdit->SetFont(big);
    mEdit->Text().SetSelection(OBRangeSpec(5), 0);
    OBFontDesc small;
    small.SetSize(9);
    // The small size is set at a bare caret, with no characters to carry it. The typed s must
    // still take 18 from the text before it.
    mEdit->Text().SetFontDesc(small, gSelectionRangeSpec, false);
    mEdit->Type("s");
    EXPECT_EQ(mEdit->GetText(), "Titles");
    EXPECT_EQ(mEdit->Text().GetFontDesc(OBRangeSpec(5, 6)).GetSize(), 18);
}

TEST_F(OBTxeTextEditTest, UndoAndRedoShowDisabled)
{
    for (const auto& [command, name] : {std::pair{11, "Can't Undo"}, std::pair{28, "Can't Redo"}}) {
        bool enabled = true;
        std::string text;
        OBCommandUIObject item(std::make_unique<RecordingItem>(command, enabled, text));
        EXPECT_TRUE(mEdit->FindCommandStatus(item));
        // The item starts out enabled, so the editor itself must have switched it off.
        EXPECT_FALSE(enabled);
        EXPECT_EQ(text, name);
    }
    bool enabled = false;
    std::string text;
    // A command that the editor doesn't answer for is reported as not found.
    OBCommandUIObject other(std::make_unique<RecordingItem>(5, enabled, text));
    EXPECT_FALSE(mEdit->FindCommandStatus(other));
}

} // namespace
