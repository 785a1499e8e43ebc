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
    EXPECT_EQ(storedResourceName("pic/c.jpg.old"), "pic/c.jpg.old.bin");
    EXPECT_EQ(storedResourceName("pic/a.png.bin"), "pic/a.png.bin");
    EXPECT_EQ(confinedPath("//a/..b/c.."), "a/..b/c..");
    EXPECT_TRUE(isInLibraryFolder(".//updatelib/./libgame.so"));
    EXPECT_FALSE(isInLibraryFolder("pic/updatelib/a.png"));
}

TEST(VersionOffer, FindsItsFileListByTextAndInDocumentOrder) {
    const std::string newest = R"(<NewestVersion VersionNo="12"/>)";
    const std::string versions = R"(<Versions><Version VersionNo="012" FileURL="padded"/>
        <Version VersionNo="12" FileURL="first"/><Version VersionNo="12" FileURL="second"/></Versions>)";
    const XmlDocument inOrder("<C>" + newest + versions + "</C>");
    const XmlDocument reversed("<C>" + versions + newest + "</C>");
    EXPECT_EQ(VersionOffer::read(inOrder.root()).fileListUrl, "first");
    EXPECT_FALSE(VersionOffer::read(reversed.root()).isNewerThan(1));
}

TEST(ResourcePlan, SkipsRecordedFilesOnlyOnceCheckCrcIsSet) {
    const ResourceRecord written{{4, "a \"b\" <c>"}, {{"same", "1"}, {"early", "1"}, {"a&b", "1"}}};
    const XmlDocument stored(written.toXml());
    const ResourceRecord record = ResourceRecord::read(stored.root());
    EXPECT_EQ(record.version.text, written.version.text);
    EXPECT_EQ(record.crcs, written.crcs);

    const XmlDocument list(R"(<V VersionNo="5"><FileList><File Path="early" CRC="1"/></FileList>
        <URLBase Value="base/"/><CheckCrc Value="1"/>
        <FileList><File Path="/same" CRC="1"/><File URL="u" CRC="2" Size="7"/></FileList></V>)");
    EXPECT_THAT(
        ResourcePlan::read(list.root(), record).value().downloads,
        ElementsAre(Pair("base/u", FieldsAre("u", "2", 7)), Pair("early", FieldsAre("early", "", 0))));
}

TEST(UpdateProgress, CountsLargeDownloadsWithoutOverflow) {
    EXPECT_EQ((UpdateProgress{150'000'000, 200'000'000}).percent(), 75);
    EXPECT_EQ((UpdateProgress{0, 0}).percent(), 0);
    EXPECT_EQ((UpdateProgress{5, 0}).percent(), 100);
}

}  // namespace
