// The language pane in the setup program, over fixture dictionaries: its rows, the plan it leaves going forward,
// the install that Install carries out, and what the word processor then offers.
#include "tests/support/TestPaths.h"
#include "Core/Macintosh/text-services/OBProxSpellCheckEngine.h"
#include "platform/installer/InstallerInstallPage.h"
#include "platform/installer/InstallerWizard.h"
#include "plugins/spellpane/LanguageInstaller.h"
#include "plugins/spellpane/SpellingInstallPlan.h"
#include "plugins/spellpane/spellpane.h"
#include "tests/Core/Common/FakeSpelling.h"
#include "tests/plugins/spellpane/SpellingFixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Drives the real setup wizard over the fixture's dictionaries, from the list of languages to the
// finished install. A test enters the pane, picks a row and goes forward, which leaves a plan that
// the Install page carries out. Reading the list and installing both happen on another thread, so
// the tests call WaitUntilRead or WaitUntilDone before they look at results. Some tests skip the
// window and run the plan or the installer directly, and the last one loads the built plug-in.
constexpr int kEnglishRow = 2;
// Row 0 is None and the pairs follow in name order, so de_DE comes before en_GB.
constexpr int kGermanRow = 1;

class SpellpaneTest : public testing::Test {
protected:
    // Welcome, the pane, Install and Finish, on the welcome page.
    void StartSetup()
    {
        // The earlier wizard goes first, and its pages with it; mPane is pointed at the new pane
        // straight afterwards.
        mWizard.reset();
        mPane = new spellpane(mFixture.Setup());
        mWizard = std::make_unique<InstallerWizard>(QList<InstallerPane*>{mPane});
        mWizard->show();
    }
    void EnterPane()
    {
        StartSetup();
        mWizard->next();
        ASSERT_EQ(mWizard->currentPage(), mPane);
        // The rows arrive from another thread, so the table is not ready before this returns.
        mPane->WaitUntilRead();
    }
    // Presses Install on the Install page and waits for the work to end.
    void Install()
    {
        // The Install page has to be the current one; from an earlier page this would only turn
        // the page.
        mWizard->next();
        mWizard->InstallPage().WaitUntilDone();
    }
    // Found by object name and used unchecked, so the name has to match the one the pane sets.
    QListWidget& Table() const { return *mPane->findChild<QListWidget*>(QStringLiteral("languageTable")); }
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < Table().count(); ++row)
            rows.append(Table().item(row)->text());
        return rows;
    }
    // A row that is already installed stays in the list but loses this flag.
    bool IsChoosable(int row) const { return Table().item(row)->flags().testFlag(Qt::ItemIsSelectable); }
    QString PageText(const char* name) const
    {
        return mWizard->findChild<QLabel*>(QLatin1String(name))->text();
    }
    bool UserFolderExists() const { return fs::exists(mFixture.UserFolder()); }

    SpellingFixture mFixture;
    // Not owned here: the wizard takes the pane as one of its pages.
    spellpane* mPane = nullptr;
    // Declared last so that it is destroyed first, while the fixture's folders and runner still
    // exist.
    std::unique_ptr<InstallerWizard> mWizard;
};

// What the install says when another user, one without write access to the data folder, runs it: the superuser
// writes anywhere. Empty when it succeeded.
std::string InstallAsAnotherUser(const SpellingSetup& setup, const std::string& base)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    // The install runs in a child process because giving up the superuser's rights cannot be
    // undone, and the test itself still needs them.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string said;
        // The group changes first: once the user has changed, the process may no longer set its
        // group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            said = "could not become another user";
        else
            try {
                LanguageInstaller(setup.userFolder).Install(LanguageSource(setup.machineRoot), base);
            } catch (const std::exception& error) {
                // The exception has to end here, or the child would carry on as a second copy of
                // the test program.
                said = error.what();
            }
        // The text goes back through the pipe, and _exit then ends the child without running
        // destructors, which would otherwise clear away the fixture the parent still uses.
        [[maybe_unused]] const ssize_t written = ::write(channel[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[512];
    // read returns 0 only when every writing end is closed, so the parent closes its own before
    // this loop.
    for (ssize_t count; (count = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(count));
    ::close(channel[0]);
    // Waiting collects the ended child; the outcome is judged by the text alone.
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

fs::perms Mode(const fs::path& path)
{
    return fs::status(path).permissions();
}

} // namespace

TEST_F(SpellpaneTest, RowsAreNoneThenThePairsInNameOrderTitledAsTheStringTableSays)
{
    EnterPane();
    EXPECT_EQ(mPane->title(), QStringLiteral("Spelling Language"));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("None"), QStringLiteral("de_DE — German (Germany)"),
                                   QStringLiteral("en_GB — English (United Kingdom)")}));
    // None is the current row at first, so going straight on installs nothing.
    EXPECT_EQ(Table().currentRow(), 0);
    EXPECT_EQ(mPane->InitialKeyView(), &Table());
}

TEST_F(SpellpaneTest, GoingBackOrLeavingWithNoneInstallsNothing)
{
    EnterPane();
    // A row is chosen but the pane is left backwards, and only going forward makes a plan.
    Table().setCurrentRow(kEnglishRow);
    mWizard->back();
    EXPECT_EQ(mPane->Plan(), nullptr);

    mWizard->next();
    // Entering the pane again reads the list again, so the wait is needed a second time.
    mPane->WaitUntilRead();
    // Set explicitly, so that the test does not depend on whether the earlier choice is
    // remembered.
    Table().setCurrentRow(0);
    mWizard->next();
    ASSERT_EQ(mWizard->currentId(), mWizard->InstallPageId());
    EXPECT_EQ(mPane->Plan(), nullptr);
    Install();
    EXPECT_EQ(PageText("finishText"), QStringLiteral("Nothing was installed."));
    // Without a plan not even the empty folder is created.
    EXPECT_FALSE(UserFolderExists());
}

TEST_F(SpellpaneTest, InstallCopiesTheChosenLanguageWithItsThesaurusAndRecordsIt)
{
    EnterPane();
    Table().setCurrentRow(kEnglishRow);
    mWizard->next();
    ASSERT_EQ(mWizard->currentId(), mWizard->InstallPageId());
    EXPECT_TRUE(PageText("installText").contains(QStringLiteral("en_GB")));
    // Reading the list has already called programs; clearing them leaves only what the install
    // itself runs.
    mFixture.Runner().calls.clear();
    Install();

    EXPECT_TRUE(mFixture.Runner().calls.empty()) << "a local install runs no program";
    EXPECT_TRUE(PageText("finishText").contains(QStringLiteral("en_GB is installed"))) << PageText("finishText").toStdString();
    EXPECT_FALSE(mWizard->button(QWizard::CancelButton)->isVisible()) << "Finish has nothing left to cancel";
    const fs::path installed = mFixture.UserFolder() / "en_GB";
    EXPECT_EQ(Mode(installed), fs::perms(0755));
    // Files from two machine folders end up side by side in one folder, under their own names.
    const std::vector<std::pair<std::string, std::string>> files{
        {"usr/share/hunspell/en_GB.aff", "en_GB.aff"},
        {"usr/share/hunspell/en_GB.dic", "en_GB.dic"},
        {"usr/share/mythes/th_en_GB_v2.idx", "th_en_GB_v2.idx"},
        {"usr/share/mythes/th_en_GB_v2.dat", "th_en_GB_v2.dat"}};
    for (const auto& [source, name] : files) {
        EXPECT_EQ(TemporaryFolder::Read(installed / name), TemporaryFolder::Read(mFixture.MachineRoot() / source));
        EXPECT_EQ(Mode(installed / name), fs::perms(0644)) << name;
    }
    // Exactly the four files above, so nothing else was copied along.
    EXPECT_EQ(std::distance(fs::directory_iterator(installed), fs::directory_iterator()), 4);
    EXPECT_EQ(mFixture.Record(), "en_GB\n");
    // Only the language and the record: no staging folder stays.
    EXPECT_EQ(std::distance(fs::directory_iterator(mFixture.UserFolder()), fs::directory_iterator()), 2);

    // A new wizard reads the record afresh: English is now marked and cannot be chosen, while
    // German still can.
    EnterPane();
    EXPECT_EQ(Rows()[kEnglishRow], QStringLiteral("en_GB — English (United Kingdom) (installed)"));
    EXPECT_FALSE(IsChoosable(kEnglishRow));
    EXPECT_TRUE(IsChoosable(kGermanRow));
}

TEST_F(SpellpaneTest, ADownloadRunsOffTheWindowsThreadWithProgressAndCancelStopsIt)
{
    RecordingRunner& runner = mFixture.Runner();
    // dpkg-query has no answer here, so it succeeds with no output and hunspell-xx counts as not
    // installed.
    runner.answers["apt-cache"] = [](const auto&, const auto&) {
        return ProgramRunner::Result{true, 0, "hunspell-xx\n", {}};
    };
    // A default thread id belongs to no thread, so it serves as "not started yet" until the answer
    // stores the real one.
    std::atomic<std::thread::id> downloader;
    runner.answers["apt-get"] = [&](const auto& arguments, const auto&) {
        downloader = std::this_thread::get_id();
        // Holds the download open until Cancel is pressed, which gives the checks below a running
        // install to look at.
        while (!runner.Cancelled())
            std::this_thread::yield();
        return ProgramRunner::Result{false, -1, {}, arguments.front() + " was stopped at your request"};
    };
    EnterPane();
    ASSERT_EQ(Rows().back(), QStringLiteral("hunspell-xx (download)"));
    Table().setCurrentRow(Table().count() - 1);
    // The first step moves to the Install page, the second starts the install.
    mWizard->next();
    mWizard->next();

    InstallerInstallPage& page = mWizard->InstallPage();
    // Without this wait the checks could run before the download has begun.
    while (downloader.load() == std::thread::id())
        std::this_thread::yield();
    EXPECT_NE(downloader.load(), std::this_thread::get_id());
    EXPECT_TRUE(page.IsRunning());
    EXPECT_EQ(mWizard->currentId(), mWizard->InstallPageId());
    EXPECT_TRUE(page.findChild<QProgressBar*>(QStringLiteral("installProgress"))->isVisible());
    EXPECT_FALSE(mWizard->button(QWizard::CommitButton)->isEnabled());
    EXPECT_FALSE(mWizard->button(QWizard::BackButton)->isEnabled());
    int cancels = 0;
    // Looks through the whole window, so a second Cancel on the page itself would be counted as
    // well.
    for (const QAbstractButton* button : mWizard->findChildren<QAbstractButton*>())
        cancels += button->isVisible() && button->text() == QStringLiteral("Cancel") ? 1 : 0;
    EXPECT_EQ(cancels, 1) << "one Cancel is enough";

    mWizard->button(QWizard::CancelButton)->click();
    page.WaitUntilDone();
    // A stopped install stays on its page, with the buttons back in use, so the user can try again
    // or go back.
    EXPECT_EQ(mWizard->currentId(), mWizard->InstallPageId());
    EXPECT_TRUE(PageText("installText").contains(QStringLiteral("stopped at your request")))
        << PageText("installText").toStdString();
    EXPECT_FALSE(page.findChild<QProgressBar*>(QStringLiteral("installProgress"))->isVisible());
    EXPECT_TRUE(mWizard->button(QWizard::CommitButton)->isEnabled());
    EXPECT_TRUE(mWizard->button(QWizard::BackButton)->isEnabled());
    EXPECT_TRUE(mWizard->isVisible()) << "Cancel stopped the install, not the setup";
    // The request to stop would otherwise stay with the runner and end the next install at once.
    EXPECT_FALSE(runner.Cancelled()) << "the next install is not stopped";
    EXPECT_EQ(mFixture.Record(), "");
}

// apt may take a minute to answer: the window goes on meanwhile, showing that the list is being read.
TEST_F(SpellpaneTest, TheListIsReadOffTheWindowsThreadWithABusyBarAndTheRowsComeAfter)
{
    RecordingRunner& runner = mFixture.Runner();
    // The gate that keeps apt-cache from answering until the test has looked at the waiting
    // window.
    std::atomic<bool> answer{false};
    std::atomic<std::thread::id> reader;
    runner.answers["apt-cache"] = [&](const auto&, const auto&) {
        reader = std::this_thread::get_id();
        while (!answer)
            std::this_thread::yield();
        return ProgramRunner::Result{true, 0, "hunspell-xx\n", {}};
    };
    // EnterPane would not do here: it waits for the list, which cannot come before the gate opens.
    StartSetup();
    mWizard->next();
    while (reader.load() == std::thread::id())
        std::this_thread::yield();
    EXPECT_NE(reader.load(), std::this_thread::get_id());
    EXPECT_TRUE(mPane->IsReading());
    EXPECT_TRUE(mPane->findChild<QProgressBar*>(QStringLiteral("readingProgress"))->isVisible());
    // Going on is blocked while there are no rows to choose from.
    EXPECT_FALSE(mWizard->button(QWizard::NextButton)->isEnabled());

    // Has to come before WaitUntilRead, which would otherwise wait for an answer that never comes.
    answer = true;
    mPane->WaitUntilRead();
    EXPECT_EQ(Rows().back(), QStringLiteral("hunspell-xx (download)"));
    EXPECT_FALSE(mPane->findChild<QProgressBar*>(QStringLiteral("readingProgress"))->isVisible());
    EXPECT_TRUE(mWizard->button(QWizard::NextButton)->isEnabled());
}

TEST_F(SpellpaneTest, ADoubleClickChoosesTheRowAndMovesToInstall)
{
    EnterPane();
    // Only the signal is sent and the current row is not moved first, so the pane has to take the
    // row from the item it is given.
    emit Table().itemDoubleClicked(Table().item(kGermanRow));
    ASSERT_EQ(mWizard->currentId(), mWizard->InstallPageId());
    // The pane hands out the general plan type; the cast reaches the language that was chosen.
    auto plan = std::dynamic_pointer_cast<SpellingInstallPlan>(mPane->Plan());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Choice().name, "de_DE");
}

TEST_F(SpellpaneTest, HostileFileNamesAreNotListedAndRunNothing)
{
    // Each name gets a complete pair, so only the check of names keeps it out of the list. Even
    // ".." makes a valid file name here, "...aff".
    for (const std::string base : {"x\"$(touch p)", "..", "a*b", "-rf", "x`touch p`"}) {
        mFixture.Machine("usr/share/hunspell/" + base + ".aff", "SET UTF-8\n");
        mFixture.Machine("usr/share/hunspell/" + base + ".dic", "1\nword\n");
    }
    EnterPane();
    // None, de_DE and en_GB, and none of the five added pairs.
    EXPECT_EQ(Rows().size(), 3) << Rows().join(QLatin1Char('|')).toStdString();
    Table().setCurrentRow(kEnglishRow);
    mWizard->next();
    Install();
    EXPECT_EQ(mFixture.Record(), "en_GB\n");
    // Covers the calls made while reading the list as well as those of the install.
    for (const auto& call : mFixture.Runner().calls)
        for (const std::string& argument : call.arguments)
            EXPECT_EQ(argument.find("touch"), std::string::npos) << argument;
    // A command hidden in a name would have created p in the folder the test runs in or beside the
    // dictionaries, so both are checked.
    EXPECT_FALSE(fs::exists("p"));
    EXPECT_FALSE(fs::exists(mFixture.MachineRoot() / "usr/share/hunspell/p"));
}

TEST_F(SpellpaneTest, AnInstallThatCannotWriteNamesTheFolderAndLeavesNothing)
{
    // The choice is built by hand because the plan can be carried out without the window.
    const LanguageChoices::Choice english{LanguageChoices::Kind::Local, "en_GB", QStringLiteral("en_GB"), false};
    const fs::path data = mFixture.UserFolder().parent_path();
    struct Case {
        const char* name;
        std::function<void()> block;
        // True for the cases that rest on permission bits, which do not hold back the superuser; a
        // file standing in the folder's place blocks everyone.
        bool needsPermissions;
    };
    const std::vector<Case> cases{
        {"a file in its place", [&] { mFixture.Temporary().Write("data/ombrel/Spelling and Thesaurus", "x"); }, false},
        {"a read-only spelling folder", [&] { fs::create_directories(mFixture.UserFolder());
                                             fs::permissions(mFixture.UserFolder(), fs::perms(0555)); }, true},
        {"a read-only data folder", [&] { fs::create_directories(data);
                                         fs::permissions(data, fs::perms(0555)); }, true}};
    for (const Case& test : cases) {
        if (test.needsPermissions && ::geteuid() == 0)
            continue; // the superuser writes anywhere
        // Each case starts clean. This works only because the end of the round gives back the
        // right to write.
        fs::remove_all(data);
        test.block();
        const InstallerPlan::Result result = SpellingInstallPlan(mFixture.Setup(), english).CarryOut();
        EXPECT_FALSE(result.succeeded) << test.name;
        // The message names the spelling folder even when it is the data folder above it that
        // refuses.
        EXPECT_TRUE(result.message.contains(QString::fromStdString(mFixture.UserFolder().string())))
            << test.name << ": " << result.message.toStdString();
        // When a plain file stands in the folder's place, exists simply answers false for a path
        // below it.
        EXPECT_FALSE(fs::exists(mFixture.UserFolder() / "en_GB")) << test.name;
        EXPECT_FALSE(fs::exists(mFixture.UserFolder() / ".record")) << test.name;
        // The spelling folder may not exist, as with the read-only data folder; the error code
        // keeps that from throwing.
        std::error_code ignored;
        fs::permissions(mFixture.UserFolder(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

TEST_F(SpellpaneTest, AnotherUserWithoutWriteAccessToTheDataFolderGetsItNamedAndNothingElse)
{
    // Only the superuser may take on another user's identity.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can run the install as another user";
    // The other user may read the fixture, but the data folder stays the superuser's.
    fs::permissions(mFixture.Temporary().Path(), fs::perms(0755));
    // Made by the superuser, so the other user can enter the data folder but not create the
    // spelling folder in it.
    fs::create_directories(mFixture.UserFolder().parent_path());
    const std::string said = InstallAsAnotherUser(mFixture.Setup(), "en_GB");
    // The message has to carry both the folder and the system's reason.
    EXPECT_NE(said.find(mFixture.UserFolder().string()), std::string::npos) << said;
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(mFixture.UserFolder()));
}

TEST_F(SpellpaneTest, AfterAnInstallTheWordProcessorOffersTheLanguageBesideTheInstallations)
{
    EnterPane();
    Table().setCurrentRow(kEnglishRow);
    mWizard->next();
    Install();

    const fs::path installation =
        fs::path(TestPaths::DataFolder()).parent_path().parent_path() / "resources" / "spelling";
    // The engine gets both places to look in: the installation's own resources and the folder the
    // install has just filled.
    OBProxSpellCheckEngine engine(std::make_unique<NullSpellingHost>(),
                                  OBSpellingDataFolder(installation, mFixture.UserFolder()),
                                  mFixture.UserFolder().parent_path());
    // "English" comes from the installation and "en_GB" from the user's folder; de_DE is missing
    // because it was never installed.
    EXPECT_EQ(engine.GetAvailableLanguages(), (std::vector<std::string>{"English", "en_GB"}));
    // en_GB appears here too because its thesaurus was copied along with the pair.
    EXPECT_EQ(engine.GetThesaurusLanguages(), (std::set<std::string>{"English", "en_GB"}));
}

TEST(SpellpanePlugin, TheSetupFindsThePaneInItsPluginsFolder)
{
    // The print dialog's plug-in shares the folder, and is passed over without a word.
    testing::internal::CaptureStderr();
    // Takes the folder of the built plug-in, so the real file is loaded and not the class linked
    // into the test.
    const QList<InstallerPane*> panes = InstallerWizard::PanesOfFolder(
        QFileInfo(QString::fromStdString(TestPaths::BuildFile("plugins/spellpane.so"))).path());
    // Fetching the text also ends the capture, so it comes before the assertion that can leave the
    // test.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(panes.size(), 1);
    EXPECT_EQ(panes.front()->Title(), QStringLiteral("Spelling Language"));
    // No wizard takes these panes over, so the test deletes them itself.
    qDeleteAll(panes);
}
