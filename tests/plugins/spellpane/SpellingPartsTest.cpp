// The pieces under the language pane: the names it lets through, links read inside a tree, the record, and the
// runner's limits.
#include "plugins/spellpane/LimitedProgramRunner.h"
#include "plugins/spellpane/SpellingNames.h"
#include "plugins/spellpane/SpellingRecord.h"
#include "plugins/spellpane/TreePath.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

} // namespace

// Tests the name checks, the link resolver, the record and the program runner directly, without a
// window or the shared fixture. The name test feeds in fixed lists; the others work in a temporary
// folder of their own and look at the files left there. The runner test starts real programs, and
// its steps share one runner, so Resume has to follow Cancel before a later program can succeed.
TEST(SpellingNames, OnlyPlainBasesAndDebianPackageNamesPass)
{
    for (const char* base : {"en_GB", "de_DE_frami", "hu-HU", "x1"})
        EXPECT_TRUE(SpellingNames::IsDictionaryBase(base)) << base;
    // Each of these would mean something else in a path or a command: ".." is the parent folder,
    // "a/b" a deeper one, "-rf" an option, "a*b" a pattern. The "ü" shows that letters outside
    // ASCII are refused too.
    for (const char* base : {"", "..", "a*b", "x\"$(touch p)", "x`id`", "-rf", "a b", "a/b", "ü"})
        EXPECT_FALSE(SpellingNames::IsDictionaryBase(base)) << base;
    for (const char* package : {"hunspell-en-gb", "hunspell-de-de-frami", "hunspell-gl-es", "g++", "a.b"})
        EXPECT_TRUE(SpellingNames::IsPackageName(package)) << package;
    // The single "a" is too short for a Debian name while "a.b" above passes, and "Hunspell" fails
    // for its capital, which a dictionary base may have.
    for (const char* package : {"", "a", "..pkg", "-x", "Hunspell", "hunspell-$(id)", "a b", "a/b"})
        EXPECT_FALSE(SpellingNames::IsPackageName(package)) << package;
}

TEST(TreePath, LinksAreFollowedAsIfTheTreeWereTheWholeFileSystem)
{
    TemporaryFolder temporary;
    // The root is a subfolder so that outside.aff can lie beside it, within reach of a link that
    // gets out.
    const fs::path root = fs::path(temporary.Path()) / "tree";
    temporary.Write("tree/usr/share/myspell/fr.aff", "SET UTF-8\n");
    temporary.Write("outside.aff", "not the tree's\n");
    fs::create_directories(root / "usr/share/hunspell");
    // The links sit three folders below the root, and escaping.aff climbs further than that.
    const std::vector<std::pair<std::string, std::string>> links{
        {"absolute.aff", "/usr/share/myspell/fr.aff"},
        {"relative.aff", "../myspell/fr.aff"},
        {"escaping.aff", "../../../../../../../outside.aff"},
        {"rooted.aff", (fs::path(temporary.Path()) / "outside.aff").string()},
        {"loop.aff", "loop.aff"}};
    for (const auto& [name, target] : links)
        fs::create_symlink(target, root / "usr/share/hunspell" / name);

    const fs::path french = root / "usr/share/myspell/fr.aff";
    EXPECT_EQ(TreePath::RegularFile(root, "usr/share/hunspell/absolute.aff"), french);
    EXPECT_EQ(TreePath::RegularFile(root, "usr/share/hunspell/relative.aff"), french);
    // At the root ".." stays at the root, so the surplus steps are lost and the path ends at
    // tree/outside.aff. Resolve names that place although nothing is there; RegularFile then finds
    // no file.
    EXPECT_EQ(TreePath::Resolve(root, "usr/share/hunspell/escaping.aff"), root / "outside.aff");
    EXPECT_EQ(TreePath::RegularFile(root, "usr/share/hunspell/escaping.aff"), std::nullopt);
    // The absolute target is looked up beneath the root, where no such path exists, although the
    // real file does.
    EXPECT_EQ(TreePath::RegularFile(root, "usr/share/hunspell/rooted.aff"), std::nullopt);
    // A link to itself has to end in no result, not in endless following.
    EXPECT_EQ(TreePath::Resolve(root, "usr/share/hunspell/loop.aff"), std::nullopt);
    EXPECT_EQ(TreePath::RegularFile(root, "usr/share/hunspell"), std::nullopt) << "a folder is no file";
}

TEST(SpellingRecord, AddingALineKeepsTheOthersAndEndsTheLastLine)
{
    TemporaryFolder temporary;
    const fs::path folder = fs::path(temporary.Path()) / "spelling";
    const SpellingRecord record(folder);
    // The folder does not exist yet; that counts as an empty record, not as an error.
    EXPECT_TRUE(record.Names().empty());
    // Written without a line break: simply appending would give "fr_FRen_GB".
    temporary.Write("spelling/.record", "fr_FR");
    record.Add("en_GB");
    EXPECT_EQ(TemporaryFolder::Read(folder / ".record"), "fr_FR\nen_GB\n");
    EXPECT_EQ(record.Names(), (std::set<std::string>{"en_GB", "fr_FR"}));
    EXPECT_EQ(fs::status(folder / ".record").permissions(), fs::perms(0644));
    // The iterator lists dot files as well, so the one entry is .record itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file stays";
}

TEST(LimitedProgramRunner, RunsArgumentVectorsWithinTheirLimits)
{
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    LimitedProgramRunner runner;
    // The limits are the time, the bytes of output and the bytes of a file written, in that order.
    const ProgramRunner::Limits roomy{30s, 1 << 20, 1 << 20};

    // echo prints the arguments as they are because no shell reads them; a shell would have
    // created p and q.
    const ProgramRunner::Result echoed = runner.Run({"echo", "$(touch p)", "`touch q`"}, folder, roomy);
    EXPECT_TRUE(echoed.Succeeded());
    EXPECT_EQ(echoed.output, "$(touch p) `touch q`\n");
    EXPECT_FALSE(fs::exists(folder / "p"));
    EXPECT_FALSE(fs::exists(folder / "q"));

    // 512 blocks of 4096 bytes are 2097152 bytes, twice the limit of 1048576. A part of the file
    // may stay, but no more than the limit.
    const ProgramRunner::Result tooLarge =
        runner.Run({"dd", "if=/dev/zero", "of=large", "bs=4096", "count=512"}, folder, {30s, 1 << 20, 1 << 20});
    EXPECT_FALSE(tooLarge.Succeeded());
    EXPECT_LE(fs::file_size(folder / "large"), std::uintmax_t(1 << 20));

    // yes never ends by itself, so the 4096 bytes of output are used up long before the 30
    // seconds.
    const ProgramRunner::Result tooTalkative = runner.Run({"yes"}, folder, {30s, 4096, 1 << 20});
    EXPECT_FALSE(tooTalkative.finished);
    EXPECT_NE(tooTalkative.errors.find("said more than expected"), std::string::npos) << tooTalkative.errors;

    const ProgramRunner::Result tooSlow = runner.Run({"sleep", "30"}, folder, {200ms, 4096, 1 << 20});
    EXPECT_FALSE(tooSlow.finished);
    EXPECT_NE(tooSlow.errors.find("took too long"), std::string::npos) << tooSlow.errors;

    // Cancel comes before Run here: the request stays in force and stops programs started later,
    // until Resume lifts it.
    runner.Cancel();
    const ProgramRunner::Result cancelled = runner.Run({"sleep", "30"}, folder, roomy);
    EXPECT_FALSE(cancelled.finished);
    EXPECT_NE(cancelled.errors.find("stopped at your request"), std::string::npos) << cancelled.errors;
    runner.Resume();
    EXPECT_TRUE(runner.Run({"true"}, folder, roomy).Succeeded());

    // A program that cannot be started counts as not finished, unlike one that ran and returned an
    // error code.
    const ProgramRunner::Result missing = runner.Run({"no-such-program-here"}, folder, roomy);
    EXPECT_FALSE(missing.finished);
    EXPECT_NE(missing.errors.find("did not start"), std::string::npos) << missing.errors;
}
