/*
 * Runs the print-cards layout presets against a dialog that logs each call as a name and a number,
 * then compares the log with a list. Enable calls and menu picks also land in plain fields, so the
 * tests can check the state a run of presets leaves behind as well as the calls. Layout numbers
 * are passed on to the base class, which answers GetLayout. The last test goes through the
 * dialog's own text setters instead of a preset, to see which typed text becomes a menu pick.
 */
#include "Common/reports/OBPrintCardsPresets.h"

#include "Common/reports/OBPrintCardsDialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Records every call the presets make and keeps the controls' states as a sheet would.
class RecordingCardsDialog : public OBPrintCardsDialog {
public:
    // The enumerators index mEnabled, so their order fixes how the expected arrays read: {false,
    // true, true, true, true} means the card size menu is off and the rest are on. A new control
    // needs a larger array too.
    enum Control { kCardSize, kAcross, kDown, kFirstOption, kSecondOption };

    // GetLayout is not overridden here, so the base class has to receive the value as well for the
    // tests to read it back.
    void SetLayout(std::int32_t layout) override
    {
        Record("SetLayout", layout);
        OBPrintCardsDialog::SetLayout(layout);
    }
    void SetOption(std::int32_t option) override { Record("SetOption", option); }
    void EnableCardSizeMenu(bool enable) override { Enable("EnableCardSizeMenu", kCardSize, enable); }
    void EnableAcrossMenu(bool enable) override { Enable("EnableAcrossMenu", kAcross, enable); }
    void EnableDownMenu(bool enable) override { Enable("EnableDownMenu", kDown, enable); }
    void EnableFirstLayoutOption(bool enable) override { Enable("EnableFirstLayoutOption", kFirstOption, enable); }
    void EnableSecondLayoutOption(bool enable) override { Enable("EnableSecondLayoutOption", kSecondOption, enable); }

    bool IsFirstOptionOn() const override { return false; }
    bool IsFrameOn() const override { return false; }
    bool IsSelectedOnly() const override { return false; }
    bool IsLargeCard() const override { return false; }
    double GetOffsetX() const override { return 0; }
    double GetOffsetY() const override { return 0; }
    std::int32_t GetColumns() const override { return mAcross; }
    std::int32_t GetRows() const override { return mDown; }

    // The writer picks an item by hand.
    void ChooseAcross(std::int32_t item) { mAcross = item; }
    // Like ChooseAcross, this changes the count without an entry in mCalls, so a pick by hand is
    // never mistaken for one made by a preset.
    void ChooseDown(std::int32_t item) { mDown = item; }

    std::vector<std::string> mCalls;
    // All controls start enabled, so a missing disable shows in this array; a missing enable on a
    // fresh dialog shows only in mCalls.
    std::array<bool, 5> mEnabled{true, true, true, true, true};
    std::int32_t mAcross = 1;
    std::int32_t mDown = 1;

protected:
    void SetAcrossItem(std::int32_t item) override
    {
        Record("SetAcrossItem", item);
        mAcross = item;
    }
    void SetDownItem(std::int32_t item) override
    {
        Record("SetDownItem", item);
        mDown = item;
    }

private:
    // SetLayout(2) is logged as "SetLayout 2"; the expected lists must use the same single space.
    void Record(const std::string& name, std::int32_t value) { mCalls.push_back(name + " " + std::to_string(value)); }
    // A flag is logged as 1 or 0: EnableAcrossMenu(false) adds "EnableAcrossMenu 0" and clears
    // mEnabled[1].
    void Enable(const std::string& name, Control control, bool enable)
    {
        Record(name, enable ? 1 : 0);
        mEnabled[control] = enable;
    }
};

using CardPreset = void (*)(OBPrintCardsDialog&);

// Shared by the single card case and the initial case, because the initial preset is expected to
// begin with exactly these seven calls.
const std::vector<std::string> kSingleCardCalls{
    "EnableCardSizeMenu 1",      "EnableAcrossMenu 0", "EnableDownMenu 0", "EnableFirstLayoutOption 0",
    "EnableSecondLayoutOption 0", "SetLayout 0",        "SetOption 0"};

// Works on a copy, so the shared list stays at seven entries; the initial case gets nine.
std::vector<std::string> SingleCardCallsThen(const std::vector<std::string>& more)
{
    std::vector<std::string> calls = kSingleCardCalls;
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

} // namespace

TEST(OBPrintCardsPresetsTest, EachPresetMakesItsCallsInOrderAndRecordsItsLayout)
{
    struct Case {
        const char* name;
        CardPreset preset;
        std::vector<std::string> calls;
        std::int32_t layout;
        std::array<bool, 5> enabled;
    };
    const std::vector<Case> cases{
        {"single card", &ApplySingleCardPreset, kSingleCardCalls, 0, {true, false, false, false, false}},
        {"three cards", &ApplyThreeCardPreset,
         {"EnableCardSizeMenu 0", "EnableAcrossMenu 0", "EnableDownMenu 0", "EnableFirstLayoutOption 0",
          "EnableSecondLayoutOption 0", "SetLayout 1"},
         1, {false, false, false, false, false}},
        {"custom", &ApplyCustomLayoutPreset,
         {"EnableCardSizeMenu 0", "EnableAcrossMenu 1", "EnableDownMenu 1", "EnableFirstLayoutOption 1",
          "EnableSecondLayoutOption 1", "SetLayout 2"},
         2, {false, true, true, true, true}},
        {"initial", &ApplyInitialPrintCardsPreset, SingleCardCallsThen({"SetAcrossItem 3", "SetDownItem 5"}),
         0, {true, false, false, false, false}},
    };
    for (const Case& each : cases) {
        RecordingCardsDialog dialog;
        // Started away from the preset's layout, so that recording it shows.
        dialog.SetLayout(7);
        // Drops the "SetLayout 7" entry made just above, which would otherwise lead every recorded
        // list.
        dialog.mCalls.clear();
        each.preset(dialog);
        // Comparing whole vectors makes an extra, missing or reordered call fail, not only a wrong
        // value.
        EXPECT_EQ(dialog.mCalls, each.calls) << each.name;
        EXPECT_EQ(dialog.GetLayout(), each.layout) << each.name;
        EXPECT_EQ(dialog.mEnabled, each.enabled) << each.name;
    }
}

TEST(OBPrintCardsPresetsTest, LayoutsSwitchWithoutTouchingTheCountsTheWriterChose)
{
    RecordingCardsDialog dialog;
    EXPECT_EQ(dialog.GetLayout(), 0);
    ApplyInitialPrintCardsPreset(dialog);

    ApplyThreeCardPreset(dialog);
    ApplySingleCardPreset(dialog);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // array type and its braces.
    EXPECT_EQ(dialog.mEnabled, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(dialog.GetLayout(), 0);

    ApplyCustomLayoutPreset(dialog);
    EXPECT_EQ(dialog.GetLayout(), 2);
    EXPECT_EQ(dialog.mEnabled, (std::array<bool, 5>{false, true, true, true, true}));
    EXPECT_EQ(dialog.mAcross, 3);
    EXPECT_EQ(dialog.mDown, 5);

    // Replaces the initial 3 and 5 with other counts, so a preset that put the initial ones back
    // would be caught below.
    dialog.ChooseAcross(2);
    dialog.ChooseDown(4);
    ApplyThreeCardPreset(dialog);
    ApplySingleCardPreset(dialog);
    ApplyCustomLayoutPreset(dialog);
    EXPECT_EQ(dialog.mAcross, 2);
    EXPECT_EQ(dialog.mDown, 4);
}

// A text counts only if all of it is a number that fits: "3x" fails on its tail, " 3" on its
// leading blank, and 99999999999 exceeds the 32-bit maximum of 2147483647. Refused text makes no
// call at all and throws nothing, so the menus keep their items.
TEST(OBPrintCardsPresetsTest, OnlyAWholeNumberReachesTheMenus)
{
    struct Case {
        const char* text;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases{{"5", {"SetAcrossItem 5", "SetDownItem 5"}},
                                  {"12", {"SetAcrossItem 12", "SetDownItem 12"}},
                                  {"x", {}},
                                  {"", {}},
                                  {"3x", {}},
                                  {" 3", {}},
                                  {"99999999999", {}}};
    for (const Case& each : cases) {
        RecordingCardsDialog dialog;
        EXPECT_NO_THROW(dialog.SetAcross(each.text)) << each.text;
        EXPECT_NO_THROW(dialog.SetDown(each.text)) << each.text;
        // The quotes make the empty text and the leading blank visible in a failure message.
        EXPECT_EQ(dialog.mCalls, each.calls) << '"' << each.text << '"';
    }
}
