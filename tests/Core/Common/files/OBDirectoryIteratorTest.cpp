/*
 * Lays out small folder trees and compares the items OBDirectoryIterator hands out, for one level
 * or recursively, with the expected paths. Walk() runs from Begin to End and collects the paths.
 * Both ends must be taken from the same OBDirectory object, because positions of different objects
 * do not compare equal.
 */
#include "Core/Common/files/OBDirectoryIterator.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/files/OBFileTypeRegistry.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OBDirectoryIteratorTest : public ::testing::Test {
protected:
    // Makes the folder and its parents where missing. The "x" is never created: it names a file in
    // the folder, whose GetDirectory() then gives the folder.
    OBDirectory Folder(const std::string& name) const
    {
        std::filesystem::create_directories(mTemporary.Path() + name);
        return OBDirectory(OBFileSpec(mTemporary.Path() + name + "/x").GetDirectory());
    }

    // Each item's path below the temporary folder, folders marked with their "/".
    std::vector<std::string> Walk(const OBDirectory& folder, bool recursive) const
    {
        std::vector<std::string> items;
        // Cutting off the temporary folder's path turns /tmp/t/top/b.txt into top/b.txt when that
        // folder is /tmp/t/.
        for (auto it = OBDirectoryIterator::Begin(folder, recursive); it != OBDirectoryIterator::End(folder); ++it)
            items.push_back(it->GetPath().substr(mTemporary.Path().size()));
        return items;
    }

    TemporaryFolder mTemporary;
};

TEST_F(OBDirectoryIteratorTest, AnEmptyFolderStartsAtTheEnd)
{
    const OBDirectory folder = Folder("empty");
    EXPECT_TRUE(OBDirectoryIterator::Begin(folder, true) == OBDirectoryIterator::End(folder));
}

TEST_F(OBDirectoryIteratorTest, OneLevelHandsOutFilesAndFoldersInNameOrder)
{
    // Written in the opposite order to the one expected, so the order of creation cannot pass for
    // name order.
    mTemporary.Write("top/b.txt", "");
    mTemporary.Write("top/a/inner.txt", "");
    const OBDirectory folder = Folder("top");

    EXPECT_EQ(Walk(folder, false), (std::vector<std::string>{"top/a/", "top/b.txt"}));

    auto it = OBDirectoryIterator::Begin(folder, false);
    EXPECT_FALSE(it->IsFile());
    EXPECT_EQ(it->GetKind(), OBFileTypeRegistry::kFolderKind);
    // The pointer form of the cast gives null for an item that is not an OBDirectory.
    EXPECT_NE(dynamic_cast<OBDirectory*>(&*it), nullptr);
    ++it;
    EXPECT_TRUE(it->IsFile());
}

TEST_F(OBDirectoryIteratorTest, RecursiveWalkGivesEachFolderBeforeItsContents)
{
    mTemporary.Write("top/a.txt", "");
    mTemporary.Write("top/b/c.txt", "");
    Folder("top/b/d");
    mTemporary.Write("top/e.txt", "");

    // The contents of b come right after it and before e.txt, and the empty folder d is still
    // listed.
    EXPECT_EQ(Walk(Folder("top"), true),
              (std::vector<std::string>{"top/a.txt", "top/b/", "top/b/c.txt", "top/b/d/", "top/e.txt"}));
}

TEST_F(OBDirectoryIteratorTest, SymbolicLinksAreNotFollowed)
{
    Folder("top/inner");
    // The link leads back to top, so following it would go round in circles. It is listed as an
    // item without the "/" of a folder.
    std::filesystem::create_directory_symlink(mTemporary.Path() + "top", mTemporary.Path() + "top/inner/loop");

    EXPECT_EQ(Walk(Folder("top"), true), (std::vector<std::string>{"top/inner/", "top/inner/loop"}));
}

TEST_F(OBDirectoryIteratorTest, WalksOfDifferentFolderObjectsNeverMeet)
{
    // Both objects stand for the same empty folder, so the object is all that tells the two
    // positions apart.
    const OBDirectory first = Folder("empty");
    const OBDirectory second = Folder("empty");
    EXPECT_FALSE(OBDirectoryIterator::Begin(first, false) == OBDirectoryIterator::End(second));
}

TEST_F(OBDirectoryIteratorTest, TheEndStaysTheEnd)
{
    const OBDirectory folder = Folder("empty");
    auto it = OBDirectoryIterator::Begin(folder, false);
    // Stepping on from the end is allowed and changes nothing, while reading the item there
    // throws.
    ++it;
    EXPECT_TRUE(it == OBDirectoryIterator::End(folder));
    EXPECT_THROW(*it, OBAssert);
}

} // namespace
