/*
 * Checks how the program decides whether a print system can be reached, and what it does without
 * one. The decision is tested on a made-up machine: a temporary root and home folder and an
 * environment taken from a map. The second test uses the real machine, and a process of its own,
 * to see that asking for the default paper loads no printer plug-in.
 */
#include "platform/toolbox/PrintRecord.h"
#include "platform/toolbox/PrintSystem.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The returned function owns the map, so it may outlive the call. A name not in the map gives an
// empty string.
Printing::Environment EnvironmentOf(std::map<std::string, std::string> values)
{
    return [values = std::move(values)](const char* name) {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    };
}

TEST(PrintSystem, IsInReachBySettingFileOrSocket)
{
    struct Case {
        std::string file; // relative to the folder, which holds the machine's root and the home folder
        std::map<std::string, std::string> environment;
        bool inReach;
    };
    // An empty file name means that none is written, so those cases turn on the environment alone.
    // CUPS_SERVER set to nothing counts as not set.
    const Case cases[] = {
        {"", {}, false},
        {"", {{"CUPS_SERVER", ""}}, false},
        {"", {{"CUPS_SERVER", "printhost"}}, true},
        {"", {{"LPDEST", "desk"}}, true},
        {"", {{"PRINTER", "desk"}}, true},
        {"root/run/cups/cups.sock", {}, true},
        {"root/var/run/cups/cups.sock", {}, true},
        {"root/etc/cups/client.conf", {}, true},
        {"root/etc/cups/lpoptions", {}, true},
        {"home/.cups/client.conf", {}, true},
        {"home/.cups/lpoptions", {}, true},
        {"home/.cups/other.conf", {}, false},
        {"root/etc/cups/cupsd.conf.unused", {}, false},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that no file from an earlier one puts a print system in
        // reach.
        const TemporaryFolder folder;
        if (!c.file.empty())
            folder.Write(c.file, "");
        EXPECT_EQ(Printing::PrintSystemInReach(folder.Path() + "root", folder.Path() + "home",
                                               EnvironmentOf(c.environment)),
                  c.inReach)
            << "'" << c.file << "'";
    }
}

// The toolkit's printer support is a plug-in that only asking about printers loads.
bool PrinterSupportLoaded()
{
    // /proc/self/maps names each library mapped into the process, so a loaded plug-in shows by its
    // folder.
    return TemporaryFolder::Read("/proc/self/maps").find("/printsupport/") != std::string::npos;
}

TEST(PrintSystemDeathTest, WithNoneInReachTheDefaultPaperIsLetterAndNoPrinterSupportLoads)
{
    if (Printing::PrintSystemInReach())
        GTEST_SKIP() << "this machine has a print system";
    // A fresh process, which no other test has made ask about printers.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // In this style the child runs the test program afresh instead of going on from a fork, which
    // would inherit plug-ins already loaded. The style is global to the run, so it is put back at
    // the end.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child can report only through its exit code: 0 when the paper is the default one and no
    // plug-in is loaded, otherwise 1.
    EXPECT_EXIT(
        {
            const Printing::Paper paper = Printing::DefaultPrinterPaper();
            std::exit(paper == Printing::Paper{} && !PrinterSupportLoaded() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace
