/*
 * Runs OBAtomicFileWriter on real files: the constructor takes the target, Write takes the bytes,
 * and Commit puts them under the target's name. The tests judge it from outside, by the contents,
 * mode, owner and links that remain and by whether a temporary file was left in the folder. Where
 * a save has to be killed or has to run without privileges, a forked child does it and reports
 * back through a pipe or its exit status.
 */
#include "Core/Common/files/OBAtomicFileWriter.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBPosixPath.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Counts one level, with hidden files and links included, so a leftover temporary file raises the
// number.
std::size_t ItemCount(const std::string& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

std::vector<std::string> TemporaryFiles(const std::string& folder)
{
    std::vector<std::string> found;
    // rfind with position 0 can match at the start alone, which makes it a test for the prefix.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".ombrel-", 0) == 0)
            found.push_back(entry.path().string());
    return found;
}

// Errors from the constructor, Write or Commit pass through to the caller, which Refusal() depends
// on.
void Save(const std::string& path, const std::string& contents)
{
    OBAtomicFileWriter writer(path);
    writer.Write(contents.data(), contents.size());
    writer.Commit(OBFileReplace::kExisting);
}

unsigned Mode(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    // The mask drops the file type and keeps the permission, set-id and sticky bits.
    return status.st_mode & 07777;
}

void AgeBySeconds(const std::string& path, int seconds)
{
    struct timespec times[2] {};
    // Access and modification time both move back, so 90 makes the file look last written a minute
    // and a half ago.
    times[0].tv_sec = times[1].tv_sec = std::time(nullptr) - seconds;
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

TEST(OBAtomicFileWriterTest, AnUnfinishedWriteLeavesTheTargetAsItWas)
{
    TemporaryFolder temporary;
    const std::string target = temporary.Write("Script.obx", "old");
    {
        // The writer is destroyed at the end of this block without a Commit, and has to take its
        // temporary file with it.
        OBAtomicFileWriter writer(target);
        writer.Write("new", 3);
    }
    EXPECT_EQ(TemporaryFolder::Read(target), "old");
    EXPECT_EQ(ItemCount(temporary.Path()), 1u);
}

TEST(OBAtomicFileWriterTest, CommitReplacesOnlyWhenAllowed)
{
    TemporaryFolder temporary;
    const std::string target = temporary.Write("Script.obx", "old");
    {
        OBAtomicFileWriter writer(target);
        writer.Write("new", 3);
        // The target exists, so kNever must refuse. The count at the end shows that the refused
        // writer left nothing behind either.
        EXPECT_THROW(writer.Commit(OBFileReplace::kNever), OBFileException);
    }
    EXPECT_EQ(TemporaryFolder::Read(target), "old");
    Save(target, "new");
    EXPECT_EQ(TemporaryFolder::Read(target), "new");
    EXPECT_EQ(ItemCount(temporary.Path()), 1u);
}

TEST(OBAtomicFileWriterTest, AMissingFolderIsAFileError)
{
    TemporaryFolder temporary;
    EXPECT_THROW(OBAtomicFileWriter(temporary.Path() + "missing/Script.obx"), OBFileException);
}

TEST(OBAtomicFileWriterTest, ASaveThroughSymbolicLinksReplacesTheFileTheyLeadToAndKeepsThem)
{
    TemporaryFolder temporary;
    const std::string real = temporary.Write("drafts/Script.obx", "old");
    std::filesystem::create_directory(temporary.Path() + "links");
    // A relative link is resolved from the folder it lies in. The longest way is links/chain.obx
    // to links/relative-across.obx to drafts/relative.obx to drafts/Script.obx.
    struct Case {
        std::string link;
        std::string leadsTo;
    } cases[] = {
        {"links/absolute.obx", real},
        {"drafts/relative.obx", "Script.obx"},
        {"links/chain.obx", "relative-across.obx"},
        {"links/relative-across.obx", "../drafts/relative.obx"},
    };
    for (const Case& c : cases)
        std::filesystem::create_symlink(c.leadsTo, temporary.Path() + c.link);

    for (const Case& c : cases) {
        // The text names the link, so a save that missed the real file cannot pass on what the
        // round before left there.
        Save(temporary.Path() + c.link, "saved through " + c.link);
        EXPECT_EQ(TemporaryFolder::Read(real), "saved through " + c.link);
        EXPECT_TRUE(std::filesystem::is_symlink(temporary.Path() + c.link)) << c.link;
    }
    // In drafts are Script.obx and relative.obx, in links the other three links. A temporary file
    // left in either folder would show here.
    EXPECT_EQ(ItemCount(temporary.Path() + "drafts"), 2u);
    EXPECT_EQ(ItemCount(temporary.Path() + "links"), 3u);

    // A link whose file is not there yet makes it, where the link says.
    std::filesystem::create_symlink("../drafts/New.obx", temporary.Path() + "links/new.obx");
    Save(temporary.Path() + "links/new.obx", "new");
    EXPECT_EQ(TemporaryFolder::Read(temporary.Path() + "drafts/New.obx"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(temporary.Path() + "links/new.obx"));
}

TEST(OBAtomicFileWriterTest, ALinkIsAnExistingNameForAWriteThatMustNotReplace)
{
    TemporaryFolder temporary;
    // The link leads nowhere, so a check that follows links would find the name free. The name is
    // taken all the same, and the refused Commit must not make Missing.obx either.
    std::filesystem::create_symlink("Missing.obx", temporary.Path() + "link.obx");
    OBAtomicFileWriter writer(temporary.Path() + "link.obx");
    EXPECT_THROW(writer.Commit(OBFileReplace::kNever), OBFileException);
    EXPECT_FALSE(std::filesystem::exists(temporary.Path() + "Missing.obx"));
}

bool IsPipe(const std::string& path)
{
    struct stat status {};
    // lstat looks at the name itself, so a link to a pipe does not count as a pipe.
    return ::lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// The code of the writer's refusal, or 0 when it wrote.
std::int32_t Refusal(const std::string& path)
{
    try {
        Save(path, "text");
        return 0;
    } catch (const OBFileException& refused) {
        return refused.GetCode();
    }
}

// Tried by a process that may not write /dev, so that a writer that would replace the device fails instead.
std::int32_t RefusalOfADevice(const std::string& linkToDevice)
{
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group is changed first, because a process that has given up root may no longer
        // change it. Without root there is nothing to give up. The child leaves by _exit, which
        // keeps it from running the exit handlers it shares with the test process.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(1);
        ::_exit(Refusal(linkToDevice) == OBPosixPath::kNotARegularFile ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status carries just yes or no, so a yes is turned back into the expected code here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OBPosixPath::kNotARegularFile : -1;
}

TEST(OBAtomicFileWriterTest, APipeOrADeviceIsNeitherWrittenIntoNorReplacedNorReachedThroughALink)
{
    // The folder is opened to other users, because the child may run as another user and still has
    // to reach the link.
    TemporaryFolder temporary;
    ::chmod(temporary.Path().c_str(), 0755);
    const std::string pipe = temporary.Path() + "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink(pipe, temporary.Path() + "to-pipe.obx");
    std::filesystem::create_symlink("/dev/null", temporary.Path() + "to-device.obx");
    // Nobody reads from this pipe, so a writer that opened it for writing in the usual way would
    // block here.
    EXPECT_EQ(Refusal(pipe), OBPosixPath::kNotARegularFile);
    EXPECT_EQ(Refusal(temporary.Path() + "to-pipe.obx"), OBPosixPath::kNotARegularFile);
    EXPECT_EQ(RefusalOfADevice(temporary.Path() + "to-device.obx"), OBPosixPath::kNotARegularFile);
    EXPECT_TRUE(IsPipe(pipe));
    // read_symlink gives the text of the link, which shows that the link itself was not replaced
    // by a file.
    EXPECT_EQ(std::filesystem::read_symlink(temporary.Path() + "to-device.obx"), "/dev/null");
    EXPECT_TRUE(TemporaryFiles(temporary.Path()).empty());
}

TEST(OBAtomicFileWriterTest, APipePutAtTheNameWhileTheFileIsWrittenStays)
{
    TemporaryFolder temporary;
    const std::string target = temporary.Write("Script.obx", "old");
    // The target is still a regular file when the writer is made. The pipe takes its name
    // afterwards, so it is left to Commit to notice it.
    OBAtomicFileWriter writer(target);
    writer.Write("new", 3);
    std::filesystem::remove(target);
    ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
    EXPECT_THROW(writer.Commit(OBFileReplace::kExisting), OBFileException);
    EXPECT_TRUE(IsPipe(target));
}

TEST(OBAtomicFileWriterTest, AReplacedFileKeepsItsModeAndANewOneFollowsTheUserMask)
{
    TemporaryFolder temporary;
    // The modes differ in group, other and execute bits, so one fixed mode for saved files could
    // not pass all rounds.
    for (unsigned mode : {0644u, 0600u, 0640u, 0755u}) {
        const std::string target = temporary.Write("Script.obx", "old");
        ::chmod(target.c_str(), mode);
        Save(target, "new");
        EXPECT_EQ(Mode(target), mode) << std::oct << mode;
    }
    for (mode_t mask : {022u, 077u, 002u}) {
        // The mask belongs to the whole process, so it is changed just for the save and put back
        // before anything is checked.
        const mode_t old = ::umask(mask);
        // The mask is written in decimal, so 022 gives New18.obx, and each round creates a file
        // that was not there before.
        const std::string target = temporary.Path() + "New" + std::to_string(mask) + ".obx";
        Save(target, "new");
        ::umask(old);
        // For example, 0666 with mask 022 gives 0644, with 077 it gives 0600 and with 002 it gives
        // 0664.
        EXPECT_EQ(Mode(target), 0666u & ~mask) << std::oct << mask;
    }
}

TEST(OBAtomicFileWriterTest, ASaveRemovesOnlyTemporaryFilesOfDeadSaves)
{
    TemporaryFolder temporary;
    const std::string folder = temporary.Path();
    const std::string dead = temporary.Write(".ombrel-Dead01", "half");
    const std::string fresh = temporary.Write(".ombrel-Fresh1", "half");
    const std::string held = temporary.Write(".ombrel-Held01", "half");
    // As old and as unlocked as the dead one, so its name alone keeps it: seven characters follow
    // the prefix where the others have six.
    const std::string other = temporary.Write(".ombrel-notours", "kept");
    // A minute without a write and without a lock is long past any save's end.
    for (const std::string& path : {dead, held, other})
        AgeBySeconds(path, 90);
    // Half a minute is still within the time in which a save may be running, so this file stays
    // though nobody holds a lock on it.
    AgeBySeconds(fresh, 30);
    // A save still writing holds its file locked.
    const int holder = ::open(held.c_str(), O_RDWR);
    // The zeroed start and length make the lock cover the whole file.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    // This kind of lock belongs to the open file and not to the process, so the save below meets
    // it even though it runs in the same process.
    ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &lock), 0);

    // Saving a different name is enough to clear the folder. The holder is closed afterwards,
    // since closing it would release the lock.
    Save(folder + "Script.obx", "new");
    ::close(holder);
    EXPECT_FALSE(std::filesystem::exists(dead));
    for (const std::string& path : {fresh, held, other})
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST(OBAtomicFileWriterTest, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process may give a file to another user";
    TemporaryFolder temporary;
    const std::string target = temporary.Write("Script.obx", "old");
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNoGroup = 65534;
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNoGroup), 0);
    ::chmod(target.c_str(), 0660);
    Save(target, "new");
    struct stat status {};
    ::stat(target.c_str(), &status);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNoGroup);
    EXPECT_EQ(status.st_mode & 07777, 0660u);
}

// The child tells when it is half-way through a save and waits there until it is killed.
pid_t StartSaveThatStopsHalfWay(const std::string& target)
{
    // The child writes one byte into this pipe once its Write is done, and the parent blocks until
    // that byte arrives.
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        OBAtomicFileWriter writer(target);
        writer.Write("half of the n", 13);
        const char mark = '!';
        (void)!::write(ready[1], &mark, 1);
        // The child must not return from here: the writer's destructor would then run, and the
        // test program would go on in two processes. The loop covers a pause that a signal ends.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char mark = 0;
    // The parent has closed its own writing end, so if the child dies early, read gives 0 and does
    // not wait for ever.
    const bool stopped = ::read(ready[0], &mark, 1) == 1;
    ::close(ready[0]);
    if (!stopped) {
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

TEST(OBAtomicFileWriterTest, ASaveKilledHalfWayLeavesTheOldFileAndNothingALaterSaveKeeps)
{
    TemporaryFolder temporary;
    const std::string target = temporary.Write("Script.obx", "old");
    const pid_t child = StartSaveThatStopsHalfWay(target);
    // SIGKILL gives the child no chance to run the writer's destructor. Waiting for it then makes
    // sure that its open files and locks are gone before the next save.
    ASSERT_GT(child, 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(TemporaryFolder::Read(target), "old");

    // A file just left behind would count as a running save, so it is made 90 seconds old before
    // the next save looks at it.
    for (const std::string& left : TemporaryFiles(temporary.Path()))
        AgeBySeconds(left, 90);
    Save(target, "new");
    EXPECT_EQ(TemporaryFolder::Read(target), "new");
    EXPECT_TRUE(TemporaryFiles(temporary.Path()).empty());
}

} // namespace
