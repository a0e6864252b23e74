// The system's name is read from a file that anyone with root, or a container image, may have written.
#include "platform/toolbox/SystemInfo.h"

#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SystemInfoTest, TheSystemsNameIsTakenAsPrintableTextFromTheFilesHead)
{
    const TemporaryFolder folder;
    // The "Evil" row loses its control bytes but keeps the printable "[31m". The '#' row fills the
    // whole readable head, so the name after it is not found. In the last row a two-byte é would
    // end one byte past kLongestSystemName, so it is dropped whole rather than cut in half.
    const struct {
        std::string contents;
        std::string name;
    } cases[] = {
        {"NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n", "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Fedora Linux 40'\r\n", "Fedora Linux 40"},
        {"PRETTY_NAME=Plain\n", "Plain"},
        {"PRETTY_NAME=\"Evil\x1b[31m\x07 \\\"Red\\\"\"\n", "Evil[31m \"Red\""},
        {"PRETTY_NAME=\"Caf\xC3\xA9 OS\"\n", "Caf\xC3\xA9 OS"},
        {"NAME=Debian\n", ""},
        {std::string(kLongestOSRelease, '#') + "\nPRETTY_NAME=Too late\n", ""},
        {"PRETTY_NAME=" + std::string(kLongestSystemName - 1, 'x') + "\xC3\xA9" + "\n", std::string(kLongestSystemName - 1, 'x')},
    };
    for (const auto& row : cases) {
        const std::string path = folder.Write("os-release", row.contents);
        EXPECT_EQ(OperatingSystemName(path), row.name) << row.contents.substr(0, 60);
    }
    // A file that cannot be opened gives the same empty name as one without PRETTY_NAME.
    EXPECT_EQ(OperatingSystemName(folder.Path() + "missing"), "");
}

TEST(SystemInfoTest, TheKernelAndToolkitSayWhatTheyAre)
{
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(KernelRelease().rfind("Linux ", 0), 0u);
    EXPECT_EQ(QtRuntimeVersion().rfind("6.", 0), 0u);
}

} // namespace
