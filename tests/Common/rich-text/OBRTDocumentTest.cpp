/*
 * Exercises a rich text document that sits on a fake platform document, which tells whether
 * anything marked it modified. The tests cover the format of a new document, a save and reopen
 * through a real file, and the probe that judges a stream by its header. The last two paste text
 * copied from a script and compare key filtering with the lock off and on.
 */
#include "Common/rich-text/OBRTDocument.h"
#include "Common/script-text/OBSPText.h"

#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/streams/OBDocumentHeader.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/TxeText/Common/PagedTextFixture.h"
#include "tests/support/FakePlatformDocument.h"

#include <memory>

namespace {

class OBRTDocumentTest : public PagedTextFixture {
protected:
    void SetUp() override
    {
        PagedTextFixture::SetUp();
        mDocument = std::make_unique<OBRTDocument>(&mPlatform);
    }
    void TearDown() override
    {
        // The document goes before the base fixture is torn down; it also holds the address of
        // mPlatform, which as a member outlives it.
        mDocument.reset();
        PagedTextFixture::TearDown();
    }
    OBRTText& Text() { return mDocument->Text(); }

    FakePlatformDocument mPlatform;
    std::unique_ptr<OBRTDocument> mDocument;
};

TEST_F(OBRTDocumentTest, ANewDocumentHasOneParagraphIndentedAnInchFromEitherSideOfThePage)
{
    // The right indent is a position measured from the left edge, not a margin: on a page area 612
    // wide it would be 540.
    const int width = Text().PageAreaBounds().mDimension.mWidth;
    const OBParagraphDesc format = Text().GetParagraphDesc(gDocumentRangeSpec);
    EXPECT_EQ(Text().TextLength(), 0);
    EXPECT_EQ(format.GetLeftIndent(), 72);
    EXPECT_EQ(format.GetRightIndent(), width - 72);
    EXPECT_FALSE(mPlatform.IsModified());
}

TEST_F(OBRTDocumentTest, SavesClosesAndReopensEqual)
{
    Text().TypeText("A letter\rto the producer");
    // Has to live until the reopened document has been read, since the file lies inside it.
    TemporaryFolder folder;
    const OBFile file{OBFileSpec(folder.Write("Letter.obr", ""))};
    mDocument->SaveToFile(file);

    // A second platform document, so that its modified flag can only come from reading the file
    // and not from the typing above.
    FakePlatformDocument otherPlatform;
    OBRTDocument reopened(&otherPlatform);
    reopened.ReadFromFile(file);
    EXPECT_EQ(reopened.Text().GetText(gDocumentRangeSpec, false, false), "A letter\rto the producer");
    EXPECT_EQ(reopened.Text().GetParagraphDesc(gDocumentRangeSpec), Text().GetParagraphDesc(gDocumentRangeSpec));
    EXPECT_FALSE(otherPlatform.IsModified());

    // With no bytes to read there is no header, and Read reports that by throwing, unlike the
    // probe, which answers false.
    OBMemObject empty;
    OBIDataStream stream(empty);
    EXPECT_THROW(reopened.Read(stream), OBNotAOmbrelFileException);
}

// A header of any kind and versions.
class ProbeHeader : public OBDocumentHeader {
public:
    // mDefaults is filled only after the base constructor has run, so GetDefaults gives usable
    // values once the header is fully built.
    ProbeHeader(std::uint32_t kind, std::uint32_t version, std::uint32_t required)
        : OBDocumentHeader(false), mDefaults{OBString("c"), OBString("p"), kind, version, required}
    {
    }

protected:
    Defaults GetDefaults() const override { return mDefaults; }

private:
    Defaults mDefaults;
};

// The cases agree with three conditions: kind 2, a version of at least 500 and a required version
// of at most 500. So 612 requiring 300 is readable, while 499 is too old and 600 requiring 501
// asks for too much.
TEST_F(OBRTDocumentTest, TheProbeTakesRichTextOfReadableVersionsOnly)
{
    struct Case {
        std::uint32_t kind;
        std::uint32_t version;
        std::uint32_t required;
        bool readable;
    };
    for (const Case c : {Case{2, 500, 500, true}, Case{2, 612, 300, true}, Case{1, 500, 500, false},
                         Case{2, 499, 400, false}, Case{2, 600, 501, false}}) {
        OBMemObject memory;
        OBODataStream output(memory);
        output.WriteObject(ProbeHeader(c.kind, c.version, c.required));
        // Writing leaves the position at the end, so it is moved back for the probe to start at
        // the header.
        memory.SetPosition(0);
        OBIDataStream input(memory);
        EXPECT_EQ(OBRTDocument::IsRichTextFile(input), c.readable) << c.kind << " " << c.version << " " << c.required;
    }
    OBMemObject garbage;
    // 14 is the length of the text without its terminating zero.
    garbage.Write("not a document", 14);
    garbage.SetPosition(0);
    OBIDataStream input(garbage);
    EXPECT_FALSE(OBRTDocument::IsRichTextFile(input));
}

TEST_F(OBRTDocumentTest, PastedScriptTextCarriesNoElements)
{
    OBScript script;
    // Done before the lookup below, whose result is dereferenced without a check and so must find
    // a cue element.
    script.CompleteElements();
    OBSPText& scriptText = *script.GetText();
    scriptText.InsertString("JOHN", gDocumentStartSpec);
    const OBElement& cue = *script.GetElements().FindByType(OBElement::kCharacter);
    scriptText.SetStyleSheetID(cue.GetParagraphSpec().GetStyleSheetID(), gDocumentRangeSpec);
    // Proves that the source really carries a style; otherwise the final check for 0 would pass
    // without the paste having removed anything.
    ASSERT_NE(scriptText.StyleSheetIDAt(OBRangeSpec(0, 4)).GetStyleID(), 0);
    const std::unique_ptr<OBTxeText> scrap = scriptText.CopyToNewText(gDocumentRangeSpec);

    const OBGenericRange<int> pasted = Text().PasteText(*scrap, gSelectionRangeSpec);
    EXPECT_EQ(Text().GetText(gDocumentRangeSpec, false, false), "JOHN");
    EXPECT_EQ(Text().StyleSheetIDAt(OBRangeSpec(pasted)).GetStyleID(), 0);
}

TEST_F(OBRTDocumentTest, LockingHoldsBackEveryKeyButTheOnesThatChangeNothing)
{
    struct Case {
        OBKey key;
        bool shift;
        bool command;
        bool unlocked;
        bool locked;
    };
    const OBKey letter('a', 0);
    // A plain letter answers true either way. The 7, the shifted letter and the command letter
    // answer true only under the lock, and the last five keys answer false in both states.
    for (const Case& c : {Case{letter, false, false, true, true}, Case{OBKey('7', 26), false, false, false, true},
                         Case{letter, true, false, false, true}, Case{letter, false, true, false, true},
                         Case{OBKey(OBKey::kEnter), false, false, false, false},
                         Case{OBKey(OBKey::kDelete), false, false, false, false},
                         Case{OBKey(OBKey::kForwardDelete), false, false, false, false},
                         Case{OBKey(OBKey::kLeftArrow), false, false, false, false},
                         Case{OBKey(OBKey::kHome), false, false, false, false}}) {
        // The event takes command before shift, the reverse of Case; both are flags, so a mix-up
        // would still compile.
        const OBKeyEvent event(c.command, c.shift, false, {}, c.key);
        mDocument->SetLocked(false);
        EXPECT_EQ(Text().IsLetterOrLockedKey(event), c.unlocked) << c.key.GetKeyID();
        mDocument->SetLocked(true);
        EXPECT_TRUE(Text().IsLocked());
        EXPECT_EQ(Text().IsLetterOrLockedKey(event), c.locked) << c.key.GetKeyID();
    }
}

} // namespace
