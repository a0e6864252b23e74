// A split view's state: which states a window may take, and the stored form.
#include "Common/split-view/OBSplitViewState.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes two capital digits for each byte, the high half first, so 0x2C gives "2C" and offsets can
// be counted off in pairs.
std::string Hex(const OBMemObject& memory)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::int32_t index = 0; index < memory.GetSize(); ++index)
        text += {kDigits[memory.GetData()[index] >> 4], kDigits[memory.GetData()[index] & 0x0F]};
    return text;
}

// Splitter position, split mode and second panel type go together: either all three are set or all
// are 0. The second panel can be active only when there is one. The later cases each take one
// value out of range, and a state built without arguments is invalid too.
TEST(OBSplitViewStateTest, ValidityRequiresASplitForASecondPanelAndNoneWithoutOne)
{
    struct Case {
        OBSplitViewState state;
        bool valid;
    };
    // Arguments: splitter, split mode, first type, second type, active, first mode, second mode.
    for (const Case& c : {
             Case{{0, 0, 1, 0, 1, 0, 0}, true},
             Case{{300, 2, 1, 3, 2, 0, 1}, true},
             Case{{0, 2, 1, 1, 1, 0, 0}, false},   // second panel without a splitter position
             Case{{300, 0, 1, 1, 1, 0, 0}, false}, // second panel without a split
             Case{{0, 0, 1, 0, 2, 0, 0}, false},   // second panel active but none shown
             Case{{0, 1, 1, 0, 1, 0, 0}, false},   // split with a single panel
             Case{{-1, 0, 1, 0, 1, 0, 0}, false},
             Case{{0, 0, 6, 0, 1, 0, 0}, false},
             Case{{300, 3, 1, 1, 1, 0, 0}, false},
             Case{{300, 1, 1, 6, 1, 0, 0}, false},
             Case{{0, 0, 1, 0, 3, 0, 0}, false},
             Case{{}, false},
         })
        EXPECT_EQ(c.state.IsValid(), c.valid) << c.state.GetSplitterPosition() << " " << c.state.GetSplitMode();
}

// The two bytes after the splitter position hold the active panel in the upper half of the low
// byte and the split mode in the lower: active 2 with mode 2 gives 0022, active 1 without a split
// 0010. Ahead of them 300 is stored as 012C, high byte first. The panel types follow in two bytes
// each and the display modes in four.
TEST(OBSplitViewStateTest, TheStoredFormPacksTheActivePanelBesideTheSplitModeAndReadsBack)
{
    struct Case {
        OBSplitViewState state;
        std::string hex;
    };
    for (const Case& c : {
             Case{{0, 0, 1, 0, 1, 0, 0}, "53706C74000000010000001000010000" "0000000000000000"},
             Case{{300, 2, 1, 3, 2, 2, 1}, "53706C7400000001012C002200010003" "0000000200000001"},
         }) {
        OBMemObject memory;
        OBOStream out(memory);
        c.state.Write(out);
        EXPECT_EQ(Hex(memory), c.hex);

        OBSplitViewState read;
        OBIStream in(memory);
        read.Read(in);
        EXPECT_EQ(read, c.state);
    }
}

// The check comes before the first byte goes out, so a refused state leaves the memory empty and
// not half written.
TEST(OBSplitViewStateTest, AnInvalidStateIsNotWritten)
{
    OBMemObject memory;
    OBOStream out(memory);
    EXPECT_THROW(OBSplitViewState().Write(out), OBAssert);
    EXPECT_EQ(memory.GetSize(), 0);
}

// Type 4 in the stored bytes is read as the outline panel. The second mode was written as 1 and
// has to come back as 0, while the first panel keeps its 2, which shows that only the converted
// panel is reset.
TEST(OBSplitViewStateTest, AnOldOutlinePanelReadsAsAnOutlineInItsFirstModeAndLeavesTheOtherPanel)
{
    OBMemObject memory;
    OBOStream out(memory);
    OBSplitViewState(200, 1, 1, 3, 1, 2, 1).Write(out);
    // Bytes 14 and 15 come after the 4-byte tag, 4 more bytes, and the splitter, packed and first
    // type fields of 2 bytes each. The old type is put in here, high byte first, after a valid
    // state has been written.
    memory.GetData()[14] = 0x00;
    memory.GetData()[15] = 0x04; // the second panel's type
    OBSplitViewState read;
    OBIStream in(memory);
    read.Read(in);
    EXPECT_EQ(read.GetSecondPanelType(), OBSplitViewState::kOutlinePanel);
    EXPECT_EQ(read.GetSecondDisplayMode(), 0);
    EXPECT_EQ(read.GetFirstDisplayMode(), 2);
}

} // namespace
