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
    for (const char* own : {".//updatelib/./libgame.so", "updates", "Updates/r12.zip", "resourceversion.xml",
                            "res/./Resource.pak", "a/../ResourceVersion.xml"})
        EXPECT_TRUE(isUpdatersOwn(own)) << own;
    for (const char* other : {"pic/updatelib/a.png", "updates.txt", "res/resource.pak.png", "res"})
        EXPECT_FALSE(isUpdatersOwn(other)) << other;
}

TEST(VersionOffer, FindsItsFileListByTextAndInDocumentOrder) {
    const std::string newest = R"(<NewestVersion VersionNo="12"/>)";
    const std::string versions = R"(<Versions><Version VersionNo="012" FileURL="padded"/>
        <Version VersionNo="12" FileURL="first"/><Version VersionNo="12" FileURL="second"/></Versions>)";
    const XmlDocument inOrder("<C>" + newest + versions + "</C>");
    const XmlDocument reversed("<C>" + versions + newest + "</C>");
    const XmlDocument page("<html><body>Sign in</body></html>");
    EXPECT_EQ(VersionOffer::read(inOrder.root()).value().fileListUrl, "first");
    EXPECT_FALSE(VersionOffer::read(reversed.root()).value().isNewerThan(1));
    EXPECT_FALSE(VersionOffer::read(page.root()));
}

TEST(ResourcePlan, SkipsRecordedFilesOnlyOnceCheckCrcIsSet) {
    const ResourceRecord written{{4, "a \"b\" <c>"}, {{"same", "1"}, {"early", "1"}, {"a&b", "1"}}};
    const XmlDocument stored(written.toXml());
    const ResourceRecord record = ResourceRecord::read(stored.root());
    EXPECT_EQ(record.version.text, written.version.text);
    EXPECT_EQ(record.crcs, written.crcs);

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
    EXPECT_EQ((UpdateProgress{150'000'000, 200'000'000}).percent(), 75);
    EXPECT_EQ((UpdateProgress{0, 0}).percent(), 0);
    EXPECT_EQ((UpdateProgress{5, 0}).percent(), 100);
}

}  // namespace
