/*
 * Checks the pure parts of an update, without a game or a network: the names and paths of files,
 * the documents that offer versions and list files, the record of what is installed, and the
 * percentage shown. Documents are parsed from literals and handed over as their root element.
 * Several cases depend on the order of elements, because a setting in a file list applies to the
 * entries after it.
 */
#include "gamemain/account/update/update_documents.h"

#include <gmock/gmock.h>

#include "gamemain/account/update/update_paths.h"
#include "gamemain/account/update/update_records.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

TEST(UpdatePaths, NameDownloadsAsEarlierVersionsDid) {
    EXPECT_EQ(temporaryDownloadName("abc"), "updates/3873.tmp");
    EXPECT_EQ(temporaryDownloadName("\xFF"), "updates/3332.tmp");
    EXPECT_EQ(finishedDownloadName("http://host/a/game.apk"), "updates/game.apk");
    // The ending is added unless the name already has it, so storing a stored name changes
    // nothing.
    EXPECT_EQ(storedResourceName("pic/c.jpg.old"), "pic/c.jpg.old.bin");
    EXPECT_EQ(storedResourceName("pic/a.png.bin"), "pic/a.png.bin");
    // Leading slashes go, and two dots matter only as a whole component, so "..b" and "c.." are
    // ordinary names.
    EXPECT_EQ(confinedPath("//a/..b/c.."), "a/..b/c..");
}

TEST(UpdatePaths, KnowTheUpdatersOwnFilesHoweverTheStorageSpellsThem) {
    // A file in the way also takes the place of a folder that holds the updater's own.
    const struct {
        const char* path;
        // True for the updater's files and folders and for what lies inside them, counted from the
        // root: "pic/updatelib/a.png" is a different place.
        bool isOwn;
        // Also true for a parent: "res" is not the updater's own, but a file of that name would
        // displace the folder that holds resource.pak.
        bool blocksOwn;
    } cases[] = {
        {".//updatelib/./libgame.so", true, true},
        {"updates", true, true},
        {"Updates/r12.zip", true, true},
        {"resourceversion.xml", true, true},
        {"res/./Resource.pak", true, true},
        {"res/resource.pak/", true, true},
        {"res//resource.pak/x", true, true},
        {"ResourceVer\u017Fion.xml", true, true},  // LATIN SMALL LETTER LONG S
        {"res/resource.pa\u212A", true, true},     // KELVIN SIGN
        {"RES/RESOURCE.PAK", true, true},
        {"updatel\u0131b/x", true, true},        // LATIN SMALL LETTER DOTLESS I
        {"res/resource.pa\u200Bk", true, true},  // ZERO WIDTH SPACE, which storage may ignore
        {"res/resource.pak. ", true, true},
        {"files/notificaion_prog.txt", true, true},
        {"res", false, true},
        {"res/", false, true},
        {"Files", false, true},
        {"", false, true},
        {"pic/updatelib/a.png", false, false},
        {"updates.txt", false, false},
        {"res/resource.pak.png", false, false},
        {"res/resource.paks", false, false},
        {"res/r\u00E9source.pak", false, false},
        {"res/ui/a.png", false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        EXPECT_EQ(isUpdatersOwn(each.path), each.isOwn);
        EXPECT_EQ(blocksUpdatersOwn(each.path), each.blocksOwn);
    }
    // Storage that ignores the invisible character or the space would read the second and third as
    // "..". The first is refused although it would end up inside.
    for (const char* out : {"a/../b", "..\u200B/x", "a/. ./b", "a\\b"})
        EXPECT_FALSE(confinedPath(out)) << out;
    for (const char* in : {"a/./b", "a//b", "a/.b", "a..b/c"}) EXPECT_TRUE(confinedPath(in)) << in;
}

TEST(VersionOffer, FindsItsFileListByTextAndInDocumentOrder) {
    const std::string newest = R"(<NewestVersion VersionNo="12"/>)";
    // "012" is the same number as "12" but a different text, so it is passed over, and the first
    // of the two exact matches wins.
    const std::string versions = R"(<Versions><Version VersionNo="012" FileURL="padded"/>
        <Version VersionNo="12" FileURL="first"/><Version VersionNo="12" FileURL="second"/></Versions>)";
    const XmlDocument inOrder("<C>" + newest + versions + "</C>");
    const XmlDocument reversed("<C>" + versions + newest + "</C>");
    const XmlDocument page("<html><body>Sign in</body></html>");
    EXPECT_EQ(VersionOffer::read(inOrder.root()).value().fileListUrl, "first");
    // Here the versions come before the element that names the newest, so none is matched and
    // nothing newer is offered.
    EXPECT_FALSE(VersionOffer::read(reversed.root()).value().isNewerThan(1));
    EXPECT_FALSE(VersionOffer::read(page.root()));
}

TEST(ResourcePlan, SkipsRecordedFilesOnlyOnceCheckCrcIsSet) {
    // Quotes, angle brackets and the ampersand have to survive being written as XML and read back.
    const ResourceRecord written{{4, "a \"b\" <c>"}, {{"same", "1"}, {"early", "1"}, {"a&b", "1"}}};
    const XmlDocument stored(written.toXml());
    const ResourceRecord record = ResourceRecord::read(stored.root());
    EXPECT_EQ(record.version.text, written.version.text);
    EXPECT_EQ(record.crcs, written.crcs);

    // "early" comes before URLBase and CheckCrc, so it gets no base and no checksum and is
    // downloaded although recorded. "/same" loses its slash, matches the record and is skipped.
    // The last two share a URL and become one download with two targets, where a missing Path
    // means the URL and a missing Size means 0.
    const XmlDocument list(R"(<V VersionNo="5"><FileList><File Path="early" CRC="1"/></FileList>
        <URLBase Value="base/"/><CheckCrc Value="1"/>
        <FileList><File Path="/same" CRC="1"/><File URL="u" CRC="2" Size="7"/>
        <File URL="u" Path="copy" CRC="3"/></FileList></V>)");
    EXPECT_THAT(ResourcePlan::read(list.root(), record).value().downloads,
                ElementsAre(Pair("base/u", ElementsAre(FieldsAre("u", "2", 7), FieldsAre("copy", "3", 0))),
                            Pair("early", ElementsAre(FieldsAre("early", "", 0)))));
    EXPECT_TRUE(ResourcePlan::isListOf(list.root(), 5));
    EXPECT_FALSE(ResourcePlan::isListOf(list.root(), 4));
    const XmlDocument page("<html><body>Sign in</body></html>");
    EXPECT_FALSE(ResourcePlan::isListOf(page.root(), 0)) << "no version is no list";
}

TEST(UpdateProgress, CountsLargeDownloadsWithoutOverflow) {
    // 150,000,000 times 100 is far beyond 32 bits, so the product needs a wider type.
    EXPECT_EQ((UpdateProgress{150'000'000, 200'000'000}).percent(), 75);
    EXPECT_EQ((UpdateProgress{0, 0}).percent(), 0);
    EXPECT_EQ((UpdateProgress{5, 0}).percent(), 100);
}

}  // namespace
