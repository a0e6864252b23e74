/*
 * Checks reading, writing, naming and deleting through folder items against real files in a
 * temporary folder. Failures are judged by the exception's message, which names the file and the
 * cause. The write refused for lack of permission runs in a forked child that sends its message
 * back through a pipe, since a privileged test process would not be refused. Names pass between
 * Mac Roman in the program and UTF-8 on disk.
 */
#include "platform/rbframework/FolderItem.h"

#include "platform/rbframework/RuntimeException.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Collects bytes until read() reports the end or an error. A pipe reports its end only once every
// write end is closed, so the caller must close its own before calling this.
std::string ReadMessage(int descriptor)
{
    std::string message;
    char buffer[256];
    for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(count));
    return message;
}

// What writing the file says, done by a user who may not write into its folder: a privileged process writes
// anywhere, so the write runs in a child process that gives its privilege up first.
std::string FailureOfUnprivilegedWrite(const FolderItem& file, std::string_view bytes)
{
    constexpr uid_t kNobody = 65534;
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    // The child leaves through _exit in each branch, which skips destructors and exit handlers, so
    // it does not remove the parent's temporary folder or finish the parent's test run.
    if (child == 0) {
        ::close(channel[0]);
        // The groups are given up before the user, because without root's privilege the process
        // could no longer change its groups. A process that is not root skips this.
        if (::geteuid() == 0 && (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0))
            ::_exit(1);
        // Stands as the answer if the write raises no exception, so a write that should have
        // failed shows up in the comparison.
        std::string message = "written";
        try {
            file.Write(bytes);
        } catch (const IOException& failure) {
            message = failure.GetMessage();
        }
        [[maybe_unused]] const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    // Reading comes before waitpid, so the child can't be stuck on a full pipe while the parent
    // waits for it.
    const std::string message = ReadMessage(channel[0]);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit status 1 means that the child could not give up its privilege, and its answer would
    // then prove nothing.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return message;
}

} // namespace

TEST(FolderItemTest, AWriteReplacesTheFileWholeAndAFailedOneLeavesIt)
{
    TemporaryFolder temporary;
    const FolderItem folder(temporary.Path() + "scripts");
    const FolderItem file = folder.Child("Pilot.obx");
    temporary.Write("scripts/Pilot.obx", "old text");
    file.Write("new");
    EXPECT_EQ(file.ReadAll(100), "new");

    ::chmod(folder.Path().c_str(), 0555);
    // The folder now has mode 0555, which lets nobody without privilege create or replace entries
    // in it. The text "new" must survive the refused write.
    EXPECT_EQ(FailureOfUnprivilegedWrite(file, "lost"), "Pilot.obx cannot be written: permission denied.");
    EXPECT_EQ(TemporaryFolder::Read(file.Path()), "new");

    const FolderItem missing(temporary.Path() + "missing/Pilot.obx");
    try {
        missing.Write("x");
        FAIL() << "written into a missing folder";
    } catch (const IOException& failure) {
        EXPECT_EQ(failure.GetMessage(), "Pilot.obx cannot be written: no such file or directory.");
        // The exception carries the system's error number next to the readable message.
        EXPECT_EQ(failure.GetCode(), ENOENT);
    }
}

TEST(FolderItemTest, AFileOverTheLimitIsRefusedByName)
{
    TemporaryFolder temporary;
    const FolderItem file(temporary.Write("Big.tag", "0123456789A"));
    // The file holds 11 bytes: a limit of 11 is still accepted, while 10 is refused.
    EXPECT_EQ(file.ReadAll(11), "0123456789A");
    try {
        (void)file.ReadAll(10);
        FAIL() << "read past the limit";
    } catch (const IOException& failure) {
        EXPECT_EQ(failure.GetMessage(), "Big.tag is too large to open: it holds more than 10 bytes.");
    }
    try {
        (void)FolderItem(temporary.Path()).ReadAll(10);
        FAIL() << "read a folder";
    } catch (const IOException& failure) {
        // Only the end of the message is compared, because the temporary folder's name is not
        // fixed.
        EXPECT_NE(failure.GetMessage().find("cannot be read: it is a folder."), std::string::npos);
    }
}

TEST(FolderItemTest, ANameShowsInMacRomanAndOpensByItsUTF8Path)
{
    TemporaryFolder temporary;
    // On disk the accented e is the UTF-8 pair C3 A9; Name() gives it as the single Mac Roman byte
    // 8E, and Child() turns that byte back into the pair.
    const FolderItem written(temporary.Write("Caf\xC3\xA9.obx", "FADE IN:"));
    EXPECT_EQ(written.Name(), "Caf\x8E.obx");

    const FolderItem found = written.Parent().Child("Caf\x8E.obx");
    EXPECT_EQ(found.Path(), written.Path());
    EXPECT_TRUE(found.Exists());
    EXPECT_TRUE(found.IsReadable());
    EXPECT_TRUE(found.IsWriteable());
    EXPECT_EQ(found.ReadAll(100), "FADE IN:");

    found.Delete();
    EXPECT_FALSE(found.Exists());
    EXPECT_FALSE(found.IsWriteable());
    // Deleting a file that is already gone is an error, not a silent success.
    EXPECT_THROW(found.Delete(), IOException);
}

TEST(FolderItemTest, AChildNeverLeadsOutOfItsFolder)
{
    const FolderItem folder("/tmp/scripts/");
    // A slash inside a name becomes a colon, so the name stays one path component. The folder's
    // own trailing slash is not doubled.
    EXPECT_EQ(folder.Child("a/b").Path(), "/tmp/scripts/a:b");
    EXPECT_EQ(folder.Parent().Path(), "/tmp");
    // A single dot names the folder itself and two dots its parent, so neither can be a child.
    for (const char* name : {"", ".", ".."})
        EXPECT_THROW(folder.Child(name), IOException) << name;
}

TEST(FolderItemTest, TheProgramsFoldersAreBesideTheExecutableAndInTheUsersSettings)
{
    TemporaryFolder temporary;
    EXPECT_TRUE(FolderItem::ApplicationFolder().Child("tests_platform").Exists());
    const FolderItem preferences = FolderItem::PreferencesFolder();
    // The expected path lies inside the temporary folder, so that object must exist before the
    // preferences folder is asked for.
    EXPECT_EQ(preferences.Path(), temporary.Path() + "config/ombrel");
    EXPECT_TRUE(preferences.Exists());
}
