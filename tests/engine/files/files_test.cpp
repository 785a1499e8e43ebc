/*
 * Checks where a resource is looked up, which place wins, and what is reported when nothing usable
 * is found. The tests lay out loose files and zip archives in a temporary folder, often after the
 * lookup was created, so it must notice files that appear or change later. A damaged archive
 * counts as holding nothing, and the search goes on to the package.
 */
#include "engine/files/files.h"

#include <gmock/gmock.h>

#include "engine/files/disk.h"
#include "engine/files/zip_archive.h"
#include "engine/platform/misses.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

using support::writeFile;
using support::writeZip;
using testing::ElementsAre;

class FileLookup : public testing::Test {
protected:
    support::TestHost device;
    const std::string root = device.folder().path("resources/");
    const std::string package = device.folder().path("app.apk");
};

TEST_F(FileLookup, TakesTheFirstOfItsFivePlaces) {
    // The places are filled from the last to the first, so each read shows that the newest beats
    // those before it. From the first: the loose file, the loose file with ".bin", the resource
    // archive, the package's "assets/" entry, and that entry with ".bin".
    writeZip(package, {{"assets/image/a.png", "package"},
                       {"assets/image/a.png.bin", "package, bin"},
                       {"assets/image/b.png.bin", "package, bin"},
                       {"image/c.png", "no asset"}});
    Files lookup({{package}});
    EXPECT_EQ(lookup.read("image/b.png"), "package, bin");
    EXPECT_FALSE(lookup.contains("image/c.png"));

    writeZip(root + "res/resource.pak", {{"image/a.png", "archive"}});
    EXPECT_EQ(lookup.read("image/a.png"), "package") << "no root is set yet";
    lookup.setResourceRoot(root);
    EXPECT_EQ(lookup.read("image/a.png"), "archive");
    writeFile(root + "image/a.png.bin", "loose, bin");
    EXPECT_EQ(lookup.read("image/a.png"), "loose, bin");
    // A path that already starts with the root is not prefixed again.
    EXPECT_EQ(lookup.read(root + "image/a.png"), "loose, bin");
    writeFile(root + "image/a.png", "loose");
    EXPECT_EQ(lookup.read("image/a.png"), "loose");
}

TEST_F(FileLookup, SearchesFoldersAndArchivesInTheirOrder) {
    device.addFile("a", "folder");
    device.addFile("empty", "");
    writeZip(package, {{"assets/a", "zip"}, {"assets/b", "zip"}, {"assets/empty", "zip"}});
    Files lookup({{device.layout.packages.front(), package}});
    EXPECT_EQ(lookup.read("a"), "folder");
    EXPECT_EQ(lookup.read("b"), "zip");
    // An empty file counts as found, so the archive's filled one is not reached.
    EXPECT_EQ(lookup.read("empty"), "");
    EXPECT_EQ(lookup.locate("a")->path, device.layout.packages.front() + "a");
    EXPECT_EQ(lookup.locate("b")->kind, Files::Location::Kind::PackageArchive);
}

TEST_F(FileLookup, NoticesAReplacedResourceArchive) {
    device.addFile("a", "package");
    Files lookup(device.layout);
    lookup.setResourceRoot(root);
    const std::string archive = root + "res/resource.pak";
    for (const std::string version : {"one", "two"}) {
        writeZip(root + "download", {{"a", version}});
        // The rename puts the new archive in place in one step. Both versions are three bytes
        // long, so the archive's size need not change and is no sure sign of a new one.
        ASSERT_TRUE(disk::makeFolder(root + "res") && disk::rename(root + "download", archive));
        EXPECT_EQ(lookup.read("a"), version);
    }

    ASSERT_TRUE(disk::write(archive, "no archive"));
    // Read twice for the one console line below: a bad archive is reported once, not at each
    // lookup.
    EXPECT_EQ(lookup.read("a"), "package");
    EXPECT_EQ(lookup.read("a"), "package");
    EXPECT_EQ(device.consoleLines().size(), 1U);
}

TEST_F(FileLookup, OnlyANeededFileIsMissed) {
    MissRecorder misses;
    Files lookup(device.layout);
    // Backslashes become slashes and a final slash is added, as the path in the console line
    // shows.
    lookup.setResourceRoot("\\no\\such");
    EXPECT_EQ(lookup.readOptional("optional.csv"), std::nullopt);
    EXPECT_EQ(lookup.read("needed.csv"), std::nullopt);
    EXPECT_THAT(misses.take(), ElementsAre("file needed.csv"));
    EXPECT_THAT(device.consoleLines(),
                ElementsAre("Notification: Get data from file(/no/such/needed.csv) failed!"));
}

TEST_F(FileLookup, ADamagedArchiveGivesNothingAndOneLine) {
    writeZip(package, {{"a", std::string(5000, 'x')}});
    const std::string sound = support::readFile(package);
    const size_t directory = sound.find("PK\1\2");
    // Overwrites bytes in a copy without changing its length, so the offsets after them still
    // hold. `bytes` comes from a literal and ends at its first zero byte, so it cannot write
    // zeros.
    const auto patched = [&](size_t offset, std::string_view bytes) {
        return std::string(sound).replace(offset, bytes.size(), bytes);
    };
    // The size 5000 is 0x1388, stored from the low byte up as 88 13 00 00 at offset 24. Writing 01
    // 01 there makes it 257, less than the data; 7f at offset 26 makes it 8,328,072, more than the
    // data; 7f at offset 27 makes it over two billion.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", sound.substr(0, sound.size() / 2)},
        {"changed data", patched(directory - 8, "\x55\x55")},
        {"wrong checksum", patched(directory + 16, "\x55\x55")},
        {"longer than it says", patched(directory + 24, "\x01\x01")},
        {"shorter than it says", patched(directory + 26, "\x7f")},
        {"too large", patched(directory + 27, "\x7f")},
    };
    for (const auto& [name, bytes] : cases) {
        device.clearConsole();
        writeFile(package, bytes);
        const auto archive = ZipArchive::open(package);
        // Either step may refuse: open() gives no archive, or read() gives no content.
        EXPECT_FALSE(archive && archive->read("a")) << name;
        EXPECT_EQ(device.consoleLines().size(), 1U) << name;
    }
}

}  // namespace
}  // namespace engine
