/*
 * Checks that file operations report failure and leave existing data alone: when a write is cut
 * short, when a path names no regular file, and when a folder to remove is a link or holds one.
 * Each test works in its own temporary folder.
 */
#include "engine/files/disk.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// While it exists, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered, since an ordinary process could not raise the hard one
        // again. With the signal ignored, a write beyond 8 bytes fails with an error instead of
        // ending the process.
        const rlimit small{8, m_before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

TEST(Disk, AShortWriteIsReportedAndKeepsTheOldFile) {
    const support::TempFolder folder;
    ASSERT_TRUE(disk::write(folder.path("a"), "old"));
    // Checked after the block, since the limit binds the whole process, including a file the test
    // framework may write to.
    bool written = true;
    bool appended = true;
    {
        const FullDisk full;
        written = disk::write(folder.path("a"), "far too long for this disk");
        appended = disk::append(folder.path("b"), "far too long for this disk");
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(appended);
    EXPECT_EQ(disk::read(folder.path("a")), "old");
    // The failed append still leaves "b" behind, so two entries mean that no temporary file
    // stayed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2) << "nothing is left beside it";
}

TEST(Disk, RefusesWhatIsNoFile) {
    const support::TempFolder folder;
    support::writeFile(folder.path("a"), "text");
    EXPECT_EQ(disk::read(folder.path()), std::nullopt);
    EXPECT_EQ(disk::read("/dev/zero"), std::nullopt);
    // Cut off at the zero byte, this path would name the existing "a".
    EXPECT_EQ(disk::read(folder.path("a") + '\0' + ".png"), std::nullopt);
    EXPECT_FALSE(disk::write(folder.path("missing/a"), "text"));
    EXPECT_FALSE(disk::rename(folder.path("missing"), folder.path("b")));
    EXPECT_FALSE(disk::makeFolder(folder.path("a")));
}

TEST(Disk, RemovingAFolderFollowsNoLink) {
    const support::TempFolder folder;
    support::writeFile(folder.path("keep/precious"), "text");
    support::writeFile(folder.path("doomed/deep/file"), "text");
    fs::create_directory_symlink(folder.path("keep"), folder.path("doomed/link"));
    fs::create_directory_symlink(folder.path("keep"), folder.path("link"));

    // The slash at the end makes the system look through the link, into "keep".
    EXPECT_FALSE(disk::removeFolder(folder.path("link/")));
    EXPECT_TRUE(disk::removeFolder(folder.path("doomed/")));
    EXPECT_FALSE(disk::removeFolder(folder.path("doomed/")));
    EXPECT_FALSE(disk::removeFolder(""));
    EXPECT_TRUE(disk::isFile(folder.path("keep/precious")));
}

}  // namespace
}  // namespace engine
