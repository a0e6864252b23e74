// Languages downloaded for the user: the packages offered, the programs run (through a recorder that hands over a
// package the test built), the links of the unpacked package, and the private folder that goes afterwards.
#include "plugins/spellpane/LanguageChoices.h"
#include "plugins/spellpane/PackageDownload.h"
#include "plugins/spellpane/SpellingRecord.h"
#include "tests/plugins/spellpane/SpellingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs PackageDownload, and the download rows of LanguageChoices::Read, against real package files
// but without a network. The fixture's constructor scripts the recording runner: apt-cache and
// dpkg-query answer with fixed text, apt-get copies mPackage into the folder it is given, and
// dpkg-deb really unpacks. A test calls BuildPackage before Install unless it replaces the apt-get
// answer, since that answer copies whatever mPackage names at the moment of the call. Afterwards
// the tests compare the recorded calls, the user's folder, the record and the scratch parent.
const ProgramRunner::Limits kBuildLimits{60s, 1 << 20, std::uint64_t(64) << 20};
// Finding this text in a file the user got means that a link was followed out of the package.
const std::string kSecret = "the secret outside the package\n";

class SpellingDownloadTest : public testing::Test {
protected:
    SpellingDownloadTest()
    {
        // The returned path is kept because the tests use it as a link target.
        mSecret = mFixture.Temporary().Write("secret/words.dic", kSecret);
        // Only two of these four names may be offered: hunspell-de-de is installed according to
        // the next answer, and the one with $( is no package name.
        mFixture.Runner().answers["apt-cache"] = [](const auto&, const auto&) {
            return ProgramRunner::Result{true, 0, "hunspell-xx\nhunspell-de-de\nhunspell-$(touch p)\nhunspell-tools\n", {}};
        };
        // The exit code is 1 although the output is usable, as dpkg-query does when it does not
        // know some of the names. A reader that dropped the output would offer hunspell-de-de
        // again.
        mFixture.Runner().answers["dpkg-query"] = [](const auto&, const auto&) {
            return ProgramRunner::Result{true, 1, "hunspell-de-de ii \nhunspell-tools un \n", {}};
        };
        // Capturing this, not the path, lets the answer see the package that BuildPackage makes
        // later. The copy carries a version in its name, yet dpkg-deb is expected to be given
        // package.deb, so the download has to find the file and rename it.
        mFixture.Runner().answers["apt-get"] = [this](const auto&, const fs::path& folder) {
            fs::copy_file(mPackage, folder / "hunspell-xx_1.0_all.deb");
            return ProgramRunner::Result{true, 0, {}, {}};
        };
        // Unpacking is dpkg-deb's own, on the package the test built.
        mFixture.Runner().answers["dpkg-deb"] = [](const auto& arguments, const fs::path& folder) {
            return LimitedProgramRunner().Run(arguments, folder, kBuildLimits);
        };
    }

    // A package file of the tree's files and links, built by dpkg-deb itself.
    void BuildPackage(const std::map<std::string, std::string>& files, const std::map<std::string, std::string>& links)
    {
        const fs::path root = fs::path(mFixture.Temporary().Path()) / "package";
        // A second call within one test starts from an empty tree, so no file of the earlier
        // package slips in.
        fs::remove_all(root);
        mFixture.Temporary().Write("package/DEBIAN/control", "Package: hunspell-xx\nVersion: 1.0\nArchitecture: all\n"
                                                             "Maintainer: Test <test@example.org>\n"
                                                             "Description: a test dictionary\n");
        for (const auto& [path, contents] : files)
            mFixture.Temporary().Write("package/" + path, contents);
        for (const auto& [path, target] : links) {
            // A link's folder may hold no ordinary file, so Write may not have made it. The target
            // need not exist: create_symlink stores the text unchecked.
            fs::create_directories((root / path).parent_path());
            fs::create_symlink(target, root / path);
        }
        mPackage = fs::path(mFixture.Temporary().Path()) / "hunspell-xx.deb";
        // --root-owner-group records root as the owner of the entries, so the build needs no
        // superuser.
        const ProgramRunner::Result built = LimitedProgramRunner().Run(
            {"dpkg-deb", "--root-owner-group", "--build", root.string(), mPackage.string()}, {}, kBuildLimits);
        // ASSERT_TRUE returns from the function it stands in, which is why BuildPackage returns
        // void.
        ASSERT_TRUE(built.Succeeded()) << built.errors;
    }
    // Returns the names of the pairs installed; a failure comes out as an exception.
    std::vector<std::string> Install() const
    {
        return PackageDownload(mFixture.Runner(), mFixture.UserFolder(), mFixture.ScratchParent()).Install("hunspell-xx");
    }
    // is_empty throws when the folder is missing, so the scratch parent itself has to survive the
    // install; only its contents go.
    bool ScratchIsEmpty() const { return fs::is_empty(mFixture.ScratchParent()); }
    // Whether any file the user got holds the secret.
    bool SecretLeaked() const
    {
        // The iterator below would throw on a missing folder, and nothing creates this one before
        // an install does.
        if (!fs::exists(mFixture.UserFolder()))
            return false;
        // is_regular_file follows links, so a link installed as a link to the secret counts as a
        // leak just like a copy of it.
        for (const auto& entry : fs::recursive_directory_iterator(mFixture.UserFolder()))
            if (entry.is_regular_file() && TemporaryFolder::Read(entry.path()).find(kSecret) != std::string::npos)
                return true;
        return false;
    }

    SpellingFixture mFixture;
    std::string mSecret;
    fs::path mPackage;
};

} // namespace

TEST_F(SpellingDownloadTest, PackagesAptKnowsAndDpkgHasNotInstalledFollowTheMachinesLanguages)
{
    // The empty last argument means that no name is on record, so only dpkg-query can rule a
    // package out here.
    const std::vector<LanguageChoices::Choice> choices =
        LanguageChoices::Read(LanguageSource(mFixture.MachineRoot()), mFixture.Runner(), {});
    std::vector<std::string> downloads;
    for (const auto& choice : choices)
        if (choice.kind == LanguageChoices::Kind::Download)
            downloads.push_back(choice.label.toStdString());
    // The rows are in name order although apt-cache named hunspell-xx first.
    EXPECT_EQ(downloads, (std::vector<std::string>{"hunspell-tools (download)", "hunspell-xx (download)"}));
    ASSERT_EQ(mFixture.Runner().calls.size(), 2u);
    EXPECT_EQ(mFixture.Runner().calls[0].arguments, (std::vector<std::string>{"apt-cache", "pkgnames", "hunspell-"}));
    EXPECT_EQ(mFixture.Runner().calls[1].arguments.front(), "dpkg-query");
}

TEST_F(SpellingDownloadTest, ADownloadInstallsThePackagesPairsFollowingLinksOnlyInsideIt)
{
    // The xx_XX pair is split over two folders: its .dic is an absolute link that leads to the
    // word list only if "/" means the package's own root. The yy_YY pair tries to get out twice,
    // by an absolute path and by climbing with "..".
    BuildPackage({{"usr/share/hunspell/xx_XX.aff", "SET UTF-8\n"}, {"usr/share/myspell/xx_XX.dic", "1\nxyzzy\n"}},
                 {{"usr/share/hunspell/xx_XX.dic", "/usr/share/myspell/xx_XX.dic"},
                  {"usr/share/hunspell/yy_YY.aff", mSecret},
                  {"usr/share/hunspell/yy_YY.dic", "../../../../../../../../../../.." + mSecret}});

    // The yy_YY pair is dropped quietly because another pair remains; with none left, Install
    // throws, as the next test shows.
    EXPECT_EQ(Install(), std::vector<std::string>{"xx_XX"});

    ASSERT_EQ(mFixture.Runner().calls.size(), 2u);
    // The path comes from the recorded call, since the folder itself is already gone.
    const fs::path folder = mFixture.Runner().calls[0].folder;
    EXPECT_EQ(mFixture.Runner().calls[0].arguments, (std::vector<std::string>{"apt-get", "download", "hunspell-xx"}));
    EXPECT_EQ(mFixture.Runner().calls[1].arguments,
              (std::vector<std::string>{"dpkg-deb", "-x", "package.deb", "tree"}));
    EXPECT_EQ(mFixture.Runner().calls[1].folder, folder);
    EXPECT_EQ(folder.parent_path(), mFixture.ScratchParent());
    EXPECT_TRUE(ScratchIsEmpty()) << "the private folder goes";

    EXPECT_EQ(TemporaryFolder::Read(mFixture.UserFolder() / "xx_XX" / "xx_XX.dic"), "1\nxyzzy\n");
    EXPECT_FALSE(fs::exists(mFixture.UserFolder() / "yy_YY"));
    EXPECT_FALSE(SecretLeaked());
    // The pair's name is followed by the package's name, which is what marks the package as
    // installed when the list is next read.
    EXPECT_EQ(mFixture.Record(), "xx_XX\nhunspell-xx\n");

    // dpkg-query's answer still does not mention hunspell-xx, so "(installed)" can come only from
    // the record's names passed here.
    const std::vector<LanguageChoices::Choice> choices = LanguageChoices::Read(
        LanguageSource(mFixture.MachineRoot()), mFixture.Runner(), SpellingRecord(mFixture.UserFolder()).Names());
    const auto package = std::find_if(choices.begin(), choices.end(),
                                      [](const LanguageChoices::Choice& choice) { return choice.name == "hunspell-xx"; });
    ASSERT_NE(package, choices.end());
    EXPECT_EQ(package->label, QStringLiteral("hunspell-xx (installed)"));
    EXPECT_TRUE(package->installed);
}

TEST_F(SpellingDownloadTest, APackageWhoseOnlyPairLeadsOutsideInstallsNothing)
{
    BuildPackage({}, {{"usr/share/hunspell/yy_YY.aff", mSecret}, {"usr/share/hunspell/yy_YY.dic", mSecret}});
    EXPECT_THROW(Install(), std::runtime_error);
    EXPECT_FALSE(fs::exists(mFixture.UserFolder() / "yy_YY"));
    EXPECT_FALSE(SecretLeaked());
    EXPECT_EQ(mFixture.Record(), "");
    EXPECT_TRUE(ScratchIsEmpty());
}

TEST_F(SpellingDownloadTest, AFailedDownloadIsNamedAndLeavesNoFolder)
{
    // Replaces the constructor's answer, so no package has to be built. The program did finish,
    // but with exit code 100.
    mFixture.Runner().answers["apt-get"] = [](const auto&, const auto&) {
        return ProgramRunner::Result{true, 100, {}, "E: Unable to locate package hunspell-xx\n"};
    };
    try {
        Install();
        ADD_FAILURE() << "the download failed";
    } catch (const std::runtime_error& error) {
        // The message joins the package's name and apt's own words, with the closing line break
        // taken off.
        EXPECT_STREQ(error.what(), "Could not download hunspell-xx: E: Unable to locate package hunspell-xx");
    }
    // One call only: after a failed download dpkg-deb is not started.
    EXPECT_EQ(mFixture.Runner().calls.size(), 1u);
    EXPECT_TRUE(ScratchIsEmpty());
    EXPECT_FALSE(fs::exists(mFixture.UserFolder()));
}
