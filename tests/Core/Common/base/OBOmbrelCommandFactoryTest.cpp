/*
 * Turns command numbers into commands through the factory and checks the status they report and
 * what executing them does. A fake palette is installed in the shared palette slots, where the
 * commands look it up, so the result shows both in the fake and in the recorded status.
 */
#include "Core/Common/base/OBOmbrelCommandFactory.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBPalette.h"
#include "tests/support/RecordingStatus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FakePalette : public OBPalette {
public:
    bool IsShown() const override { return mShown; }
    void SetShown(bool shown) override { mShown = shown; }
    std::string ShowText() const override { return "Show Navigator"; }
    std::string HideText() const override { return "Hide Navigator"; }

private:
    bool mShown = false;
};

Status StatusOf(std::int32_t command)
{
    Status status;
    OBCommandUIObject target(std::make_unique<RecordingStatus>(status));
    // The expectation sits in the helper so that every status query also proves that the command
    // answered it, whether it ends up enabled or disabled.
    EXPECT_TRUE(OBOmbrelCommandFactory::MakeCommand(command).UpdateStatus(target)) << command;
    return status;
}

TEST(OBOmbrelCommandFactory, PalettesTheProgramLacksAndFindAreDisabledAndOtherNumbersPass)
{
    for (const std::int32_t command : {kCmdShowHideNavigator, kCmdShowHideInspector, kCmdFind, kCmdGoTo})
        EXPECT_FALSE(StatusOf(command).enabled) << command;
    EXPECT_TRUE(OBOmbrelCommandFactory::MakeCommand(1551).IsEmpty());
}

TEST(OBOmbrelCommandFactory, APaletteCommandTogglesItsPaletteAndNamesWhatItWillDo)
{
    FakePalette navigator;
    OBPalette::Install(OBPalette::Kind::Navigator, &navigator);
    EXPECT_TRUE(StatusOf(kCmdShowHideNavigator).enabled);
    EXPECT_EQ(StatusOf(kCmdShowHideNavigator).text, "Show Navigator");
    EXPECT_TRUE(OBOmbrelCommandFactory::MakeCommand(kCmdShowHideNavigator).Execute());
    EXPECT_TRUE(navigator.IsShown());
    EXPECT_EQ(StatusOf(kCmdShowHideNavigator).text, "Hide Navigator");
    EXPECT_FALSE(StatusOf(kCmdShowHideInspector).enabled);
    // The palette is a local, so its pointer has to leave the shared slot before the test returns.
    // The other test also relies on no navigator being installed.
    OBPalette::Install(OBPalette::Kind::Navigator, nullptr);
}

} // namespace
