/*
 * Turns command-line arguments and a working folder into a request and absolute file names, row by
 * row from a table, and checks the program's version text.
 */
#include "Macintosh/app/OMCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OMCommandLineTest, NamesAreMadeAbsoluteAndOptionsAnsweredBeforeAnyFile)
{
    using Request = OMCommandLine::Request;
    struct Row {
        std::vector<std::string> arguments;
        std::string workingFolder;
        Request request;
        std::vector<std::string> files;
    };
    // Reading ends at the first option. With Pilot.obx, --help, --version the file before the
    // option is kept and Help wins over the later Version; with --version first, Pilot.obx after
    // it is left out. An empty working folder leaves the relative name as it was given.
    const Row rows[] = {
        {{}, "/home/writer", Request::Run, {}},
        {{"Pilot.obx", "/scripts/Two.obx", "drafts/Three.obx"}, "/home/writer", Request::Run,
         {"/home/writer/Pilot.obx", "/scripts/Two.obx", "/home/writer/drafts/Three.obx"}},
        {{"Pilot.obx"}, "", Request::Run, {"Pilot.obx"}},
        {{"Pilot.obx", "--help", "--version"}, "/home/writer", Request::Help, {"/home/writer/Pilot.obx"}},
        {{"--version", "Pilot.obx"}, "/home/writer", Request::Version, {}},
        {{"-x", "Pilot.obx"}, "/home/writer", Request::UnknownOption, {}},
    };
    for (const Row& row : rows) {
        // Both answers come from the one constructed object, and a failing row prints its
        // arguments.
        const OMCommandLine commandLine(row.arguments, row.workingFolder);
        EXPECT_EQ(commandLine.GetRequest(), row.request) << testing::PrintToString(row.arguments);
        EXPECT_EQ(commandLine.GetFiles(), row.files) << testing::PrintToString(row.arguments);
    }
    EXPECT_EQ(OMCommandLine({"-x"}, "/").GetUnknownOption(), "-x");
}

TEST(OMCommandLineTest, TheVersionComesFromTheBundle)
{
    EXPECT_EQ(OMCommandLine::VersionText(), "Ombrel 8.0.1 Build 89");
}

} // namespace
