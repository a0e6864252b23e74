/*
 * Checks when MissingDisplay returns a message and what that message says. The environment belongs
 * to the whole process, so each case sets it through a DisplayVariables object that has to stay
 * alive across the call.
 */
#include "platform/framework/UEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

namespace {

// Sets the display variables for one test and puts the old ones back.
class DisplayVariables {
public:
    // A null argument removes the variable and any other is set as given, replacing the old value.
    DisplayVariables(const char* platform, const char* display, const char* wayland)
    {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            // The old value is copied, because the pointer from getenv may not survive the setenv
            // below. An empty optional records that the variable was not set, so the destructor
            // removes it again.
            mOld[i] = old ? std::optional<std::string>(old) : std::nullopt;
            const char* value = i == 0 ? platform : i == 1 ? display : wayland;
            value ? ::setenv(kNames[i], value, 1) : ::unsetenv(kNames[i]);
        }
    }
    ~DisplayVariables()
    {
        for (int i = 0; i < 3; ++i)
            mOld[i] ? ::setenv(kNames[i], mOld[i]->c_str(), 1) : ::unsetenv(kNames[i]);
    }

private:
    static constexpr const char* kNames[3] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::optional<std::string> mOld[3];
};

TEST(UEnvironmentTest, WithoutADisplayOneLineSaysHowToRunAnyway)
{
    const DisplayVariables none(nullptr, nullptr, "");
    const auto problem = UEnvironment::MissingDisplay("build/run/bin/ombrel");
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->find('\n'), std::string::npos);
    EXPECT_NE(problem->find("xvfb-run build/run/bin/ombrel"), std::string::npos);
    EXPECT_NE(problem->find("Debian package xvfb"), std::string::npos);
}

TEST(UEnvironmentTest, AnyDisplayOrChosenPlatformWillDo)
{
    using Variables = std::tuple<const char*, const char*, const char*>;
    for (const auto& [platform, display, wayland] :
         {Variables{"offscreen", nullptr, nullptr}, Variables{nullptr, ":0", nullptr}, Variables{nullptr, nullptr, "wayland-0"}}) {
        // Lives for one round, so the old values are back before the next case is set.
        const DisplayVariables set(platform, display, wayland);
        EXPECT_FALSE(UEnvironment::MissingDisplay("ombrel").has_value());
    }
}

} // namespace
