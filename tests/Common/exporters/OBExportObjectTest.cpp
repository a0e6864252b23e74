/*
 * Runs the same checks over six kinds of exporter: what a cancelled, a finished and a failed run
 * leave in the folder, and that embedded objects stay out of the output. A table pairs a name with
 * a factory for each kind, and each test loops over it, building a new exporter for each run. The
 * kinds share one script and one target file, so what one kind writes is still there when the next
 * begins.
 */
#include "tests/Common/ExportFixture.h"

#include "Common/exporters/OBFileConverterExportObject.h"
#include "Common/exporters/OBHTMLTextExportObject.h"
#include "Common/exporters/OBLayoutTextExportObject.h"
#include "Common/exporters/OBMovieMagicExportObject.h"
#include "Common/exporters/OBRTFExportObject.h"
#include "Common/exporters/OBTextExportObject.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "TxeText/Common/embedded/OBEmbeddedRef.h"

#include <functional>
#include <memory>

namespace {

const OBGenericRect<int> kExportLetterPage{0, 0, 612, 792};

// Makes an exporter of one kind that cancels on the given step; 0 never cancels.
using MakeExport = std::function<std::unique_ptr<OBExportObject>(int cancelOnStep, OBSPText&, const OBFileSpec&)>;

// Binds the constructor arguments peculiar to one exporter and leaves the step, text and file to
// the caller. The lambda captures by value because the table keeps it long after this call has
// returned.
template <class Exporter, class... Arguments>
MakeExport Maker(Arguments... arguments)
{
    return [=](int cancelOnStep, OBSPText& text, const OBFileSpec& file) -> std::unique_ptr<OBExportObject> {
        return std::make_unique<CancellingExport<Exporter>>(cancelOnStep, &text, file, arguments...);
    };
}

struct ExportKind {
    const char* name;
    MakeExport make;
};

// The makers copy kExportLetterPage while this table is initialized, so that constant has to be
// defined above it.
const ExportKind kKinds[] = {
    {"plain", Maker<OBTextExportObject>()},
    {"layout", Maker<OBLayoutTextExportObject>(OBLayoutTextExportObject::PageHeaders::Yes)},
    {"html",
     Maker<OBHTMLTextExportObject>(OBHTMLTextExportObject::Split::Yes, OBHTMLTextExportObject::ProductLink::Yes)},
    {"rtf", Maker<OBRTFExportObject>(kExportLetterPage)},
    {"schedule", Maker<OBMovieMagicExportObject>(kExportLetterPage)},
    {"converter", Maker<OBFileConverterExportObject>()},
};

class OBExportObjectTest : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        Text().SetFrame({72, 72, 540, 2000});
        std::vector<ExportParagraph> paragraphs;
        for (int scene = 0; scene < 3; ++scene) {
            paragraphs.push_back({OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene)});
            paragraphs.push_back({OBElement::kCharacter, "JOHN"});
            // The script must be long enough for each exporter to reach a second step; otherwise
            // the test that cancels on step 2 would see a finished run.
            paragraphs.push_back({OBElement::kDialogue, std::string(1500, 'w')});
        }
        SetParagraphs(paragraphs);
    }
};

TEST_F(OBExportObjectTest, ACancelledExportLeavesTheOldFileAndNoTemporary)
{
    const std::string old(5000, 'o');
    for (const ExportKind& kind : kKinds) {
        mFolder.Write("target", old);
        const std::unique_ptr<OBExportObject> exporter = kind.make(2, Text(), OBFileSpec(Path("target")));
        // The result 2 means cancelled and is not the step number; a finished run gives 0.
        EXPECT_EQ(exporter->Run(), 2) << kind.name;
        EXPECT_EQ(Read("target"), old) << kind.name;
        EXPECT_EQ(FileNames(), std::vector<std::string>{"target"}) << kind.name;
    }
}

TEST_F(OBExportObjectTest, AFinishedExportReplacesTheOldFileWhole)
{
    for (const ExportKind& kind : kKinds) {
        kind.make(0, Text(), OBFileSpec(Path("target")))->Run();
        const std::string expected = Read("target");
        // The first run gave the expected content. This long filler would show as a tail of o's if
        // a shorter export were written over it without replacing the file.
        mFolder.Write("target", std::string(100000, 'o'));
        EXPECT_EQ(kind.make(0, Text(), OBFileSpec(Path("target")))->Run(), 0) << kind.name;
        EXPECT_EQ(Read("target"), expected) << kind.name;
        EXPECT_EQ(FileNames(), std::vector<std::string>{"target"}) << kind.name;
    }
}

TEST_F(OBExportObjectTest, NoEmbeddedObjectReachesAFile)
{
    Text().InsertEmbeddedRef(OBEmbeddedRef(1, 0, 0), 4);
    // Offset 4 is just after "INT.", and the object reads as "[]" in the script's own text.
    // Without this check, finding no "[]" in a file would prove nothing.
    ASSERT_EQ(Text().GetText(OBRangeSpec(0, 6), false, false).substr(4, 2), "[]");
    for (const ExportKind& kind : kKinds) {
        ASSERT_EQ(kind.make(0, Text(), OBFileSpec(Path("target")))->Run(), 0) << kind.name;
        const std::string written = Read("target");
        EXPECT_EQ(written.find("[]"), std::string::npos) << kind.name;
        EXPECT_NE(written.find(" ROOM 0"), std::string::npos) << kind.name;
        // In RTF this sequence would be a run group that closes right after its settings, with no
        // text, as could happen where the object was left out.
        EXPECT_EQ(written.find("\\li0 }"), std::string::npos) << kind.name;
    }
}

TEST_F(OBExportObjectTest, AFolderThatIsNotThereIsAnErrorAndWritesNothing)
{
    // The whole expression is tested, so the exception may come from the constructor or from Run.
    for (const ExportKind& kind : kKinds)
        EXPECT_THROW(kind.make(0, Text(), OBFileSpec(Path("missing/target")))->Run(), OBFileException) << kind.name;
    EXPECT_TRUE(FileNames().empty());
}

} // namespace
