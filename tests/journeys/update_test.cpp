/*
 * Runs the update that the client makes at launch against a local web server and checks how it
 * ends. A test publishes configurations, lists and files, sets faults if it wants them, and calls
 * update(), which starts the client and gives kJoined, kEnded or the number of the message shown.
 * It then looks at the files on the device, the recorded version and the requests that the server
 * saw. The device keeps its state between the updates of one test, so later steps often build on
 * earlier ones.
 */
#include "tags/update.h"

#include <filesystem>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <sodium.h>

#include "engine/files/disk.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/account/update/game_updater.h"
#include "tests/support/nginx.h"
#include "tests/support/temp_folder.h"
#include "tests/support/update_journey.h"

namespace {

using std::filesystem::exists;
using support::readFile;
using support::writeFile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr size_t kMegabyte = 1 << 20;

struct Update : UpdateJourney {
    /// Offers a newer "libgame.so" under the given file name.
    void offerLibrary(const std::string& file, const std::string& download,
                      const std::string& name = "libgame.so", int lowestPackage = 0) {
        // The older entry comes first and names a URL that this helper does not publish, so a
        // client that simply took the first library would not get the offered one.
        updates.publish(Server::kLibraryConfig,
                        fmt::format(R"(<Libs><SoLib Name="libold.so" FileURL="unused" VersionNo="4270"/>
                            <SoLib Name="{}" FileURL="{}" VersionNo="4271" SupportLowestApkVersion="{}"/></Libs>)",
                                    name, updates.publish("/update/" + file, download), lowestPackage));
    }
    // Gives an empty string while no library is in place, which the tests with a key rely on.
    std::string library() const { return readFile(devicePath("private/updatelib/libgame.so")); }

    // Stands in for the system's installer. The package is read at the moment of the call, so each
    // entry keeps the bytes handed over even if a later update replaces the file.
    void noteInstalls() {
        client.host().java().defineAction(
            desktop::kGameUtil, "installApp", [this](const engine::JavaCall& call) {
                installed.push_back(readFile(std::get<std::string>(call.arguments.at(0))));
            });
    }

    // The path under which the server knows a loose resource, for setting faults on it and
    // counting its requests.
    static std::string served(const std::string& path) { return Server::kResourceFiles + path; }

    /// Serves what no update server should, under the URLs that it returns: "endless" sends without end,
    /// "endless-range" the same as a 206 for any range, "short" closes early with no length given, and
    /// "trickle" sends a byte every 20 ms.
    std::string serveHostile() {
        constexpr size_t kPiece = 64 << 10;
        // Enough to show a fault without filling the disk.
        constexpr size_t kMostSent = 16 << 20;
        const auto endless = [](httplib::Response& out) {
            out.set_chunked_content_provider(
                "application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                    static const std::string piece(kPiece, 'x');
                    // Called again and again with the count of bytes sent so far. After 256 pieces
                    // of 64 KB the limit of 16 MB is reached, and false breaks the transfer off.
                    return offset < kMostSent && sink.write(piece.data(), kPiece);
                });
        };
        servers.web.serve("/hostile/", [endless](const httplib::Request& in, httplib::Response& out) {
            const std::string range = in.get_header_value("Range");
            // The library would apply the ranges that it parsed to the answer by itself. With none
            // left, the status and body set here go out as they are.
            const_cast<httplib::Request&>(in).ranges.clear();
            if (in.path == "/hostile/endless") return endless(out);
            if (in.path == "/hostile/endless-range") {
                out.status = 206;
                out.set_header("Content-Range", fmt::format("bytes {}/*", range.substr(range.find('=') + 1)));
                return endless(out);
            }
            if (in.path == "/hostile/short") {
                return out.set_content_provider("application/octet-stream",
                                                [](size_t, httplib::DataSink& sink) {
                                                    // Four bytes, then the end. As no length was
                                                    // announced, only the size in the client's list can
                                                    // tell that something is missing.
                                                    sink.write("half", 4);
                                                    sink.done();
                                                    return true;
                                                });
            }
            out.set_chunked_content_provider("application/octet-stream",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 std::this_thread::sleep_for(20ms);
                                                 // A thousand bytes at 20 ms each take at least 20
                                                 // seconds, and the connection is never silent for
                                                 // long.
                                                 return offset < 1000 && sink.write("x", 1);
                                             });
        });
        return servers.web.url("/hostile/");
    }

    /// Offers version 2 with a list of its own.
    void offerList(std::string_view files, std::string_view archive = "") {
        // This call announces version 2 with a list of its own, so the handmade list has to be
        // published after it.
        updates.offerResources(2, {});
        updates.publish(
            Server::kResourceList,
            fmt::format(R"(<Version VersionNo="2">{}<FileList>{}</FileList></Version>)", archive, files));
    }

    const Server::Files small{{"a.txt", "first"}, {"pic/b.png", "second"}, {"pic/more/c.txt", "third"}};
    // Nine megabytes of noise make an archive longer than two of the ranges that the client asks
    // for, which hold 4194305 bytes each.
    const Server::Files large{{"a.txt", "first"}, {"pic/b.png", noise(9 * kMegabyte)}};
    std::vector<std::string> installed;
};

TEST_F(Update, FetchesChangedFilesAndTheServerList) {
    updates.offerResources(2, small);
    updates.publish(
        Server::kServerList,
        R"(<S><ServerList PlatformID="13"><Server Idx="7" Name="New" IP="127.0.0.1"/></ServerList></S>)");
    ASSERT_EQ(update(), kJoined);
    EXPECT_TRUE(hasAll(small));
    // Pictures lie on the device with ".bin" added to their listed name.
    EXPECT_TRUE(exists(resourcePath("pic/b.png.bin")));
    EXPECT_EQ(serverTable().getDefaultServId(), 7);

    Server::Files next = small;
    next["a.txt"] = "changed";
    // Only a.txt differs from version 2, so it is fetched alone. The archive's address answers
    // nothing, and an update that wanted it would not join.
    updates.offerResources(3, next, "http://127.0.0.1:1/unused.zip");
    // A network's sign-in page in place of the server list must not wipe out the list already
    // held.
    updates.publish(Server::kServerList, "<html>Sign in to this network</html>");
    ASSERT_EQ(update(), kJoined);
    EXPECT_TRUE(hasAll(next));
    EXPECT_EQ(recordedVersion(), 3);
    // One request over both updates: an unchanged file is not fetched again.
    EXPECT_THAT(updates.requestsFor(served("pic/b.png")), SizeIs(1));
    EXPECT_EQ(serverTable().getDefaultServId(), 7);

    // A list that names no server for this platform keeps the one that works.
    for (const char* list :
         {R"(<S><ServerList PlatformID="5"><Server Idx="8" IP="127.0.0.1"/></ServerList></S>)",
          R"(<S><ServerList PlatformID="13"/><ServerList PlatformID="13"><Server Idx="9"/>
                                </ServerList></S>)"}) {
        // The first list serves only platform 5. The second names platform 13 twice, once with no
        // server and once with a server that has no address.
        updates.publish(Server::kServerList, list);
        ASSERT_EQ(update(), kJoined);
        EXPECT_EQ(serverTable().getDefaultServId(), 7) << list;
    }
}

TEST_F(Update, AFileThatFailsThreeTimesStopsItAndTheRestartGoesOnFromThere) {
    updates.offerResources(2, small);
    // One fault for each try. The third failure ends the update, and the restart below finds the
    // file served again.
    for (const Fault fault : {Fault::CutInHalf, Fault::NotFound, Fault::ServerError})
        updates.fail(served("pic/b.png"), fault);
    ASSERT_EQ(update(), 2000);
    EXPECT_EQ(recordedVersion(), 1);
    EXPECT_FALSE(exists(resourcePath("pic/b.png.bin")));
    // The three files have 16 bytes, which is 0.0156K and shows as 0.02K. Only a.txt is done, and
    // its 5 bytes are 0.0049K, shown as 0.00K.
    EXPECT_EQ(text(PWN_UPDATE_DOWNLOAD, tags::updatedownload::kProgress), "(0.00K/0.02K)");

    tap(PWN_UPDATE_MSG_BOX, tags::updatemsgbox::kRestart);
    waitFor(PWN_LOGIN);
    EXPECT_TRUE(hasAll(small));
    // The file fetched before the failure is kept, so the restart does not ask for it again.
    EXPECT_THAT(updates.requestsFor(served("a.txt")), SizeIs(1));
}

// Breaks one document at a time. A broken configuration still lets the player in, a list that
// cannot be fetched gives 2000, one without the right version 2002, one with a forbidden path
// 2001, and a demand for a newer version 2003.
TEST_F(Update, EachBrokenDocumentEndsItsOwnWay) {
    const auto demand = [](int version) {
        return fmt::format(R"(<C><MustUpdateVersion VersionNo="{}"/></C>)", version);
    };
    // The folder "new" stands ahead of the entry under test. If the client acted on a list before
    // it had checked the whole of it, that folder would be left behind.
    const auto listing = [](std::string_view entry, int version = 2) {
        return fmt::format(R"(<V VersionNo="{}"><FileList><Dir Path="new"/>{}</FileList></V>)", version,
                           entry);
    };
    const std::string signIn =
        "<html><head><title>Sign in</title></head><body>Sign in to go on</body></html>";
    // Well-formed XML, but longer than a document may be. It ends as a failed download with 2000,
    // not as an unreadable list with 2002.
    const std::string huge = listing(fmt::format("<!-- {} -->", std::string(5 * kMegabyte, '-')));
    // The rows that give 2001 name places that the app keeps for itself, or paths leading out of
    // the folder. They vary the spelling: another case, "./", doubled and trailing slashes, a
    // backslash, and the letters U+017F and U+212A, which fold to s and k. A comparison of plain
    // text would let several of them through.
    const struct {
        const char* path;
        std::optional<std::string> document;  // without one, the server fails
        int outcome;
    } cases[] = {
        {Server::kAppConfig, {}, kJoined},
        {Server::kAppConfig, "no XML", kJoined},
        {Server::kAppConfig, signIn, kJoined},
        {Server::kAppConfig, demand(2011), 2003},
        {Server::kLibraryConfig, {}, kJoined},
        {Server::kLibraryConfig, signIn, kJoined},
        {Server::kResourceConfig, {}, kJoined},
        {Server::kResourceConfig, signIn, kJoined},
        {Server::kResourceConfig, demand(2), 2003},
        {Server::kResourceList, {}, 2000},
        {Server::kResourceList, huge, 2000},
        {Server::kResourceList, "no XML", 2002},
        {Server::kResourceList, signIn, 2002},
        {Server::kResourceList, R"(<V><FileList><Dir Path="new"/></FileList></V>)", 2002},
        {Server::kResourceList, listing("", 3), 2002},
        {Server::kResourceList, listing(R"(<File Path="ResourceVersion.xml"/>)"), 2001},
        {Server::kResourceList, listing(R"(<File URL="res/resource.pak"/>)"), 2001},
        {Server::kResourceList, listing(R"(<File Path="Updates/r12.zip"/>)"), 2001},
        {Server::kResourceList, listing(R"(<File Path="./updatelib/libgame.so"/>)"), 2001},
        {Server::kResourceList, listing(R"(<File Path="res/resource.pak/"/>)"), 2001},
        {Server::kResourceList, listing(R"(<Dir Path="res//resource.pak"/>)"), 2001},
        {Server::kResourceList, listing(R"(<File Path="res"/>)"), 2001},
        {Server::kResourceList, listing("<File Path=\"ResourceVer\u017Fion.xml\"/>"), 2001},
        {Server::kResourceList, listing("<File Path=\"res/resource.pa\u212A\"/>"), 2001},
        {Server::kResourceList, listing(R"(<File Path="a/../../private/x"/>)"), 2001},
        {Server::kResourceList, listing(R"(<File URL="a\b"/>)"), 2001},
        {Server::kResourceList, listing(R"(<Dir Path=".."/>)"), 2001},
    };
    ASSERT_EQ(update(), kJoined);
    // Compared byte for byte after each case. Even the cases that join must leave it alone,
    // although version 2 is on offer.
    const std::string record = readFile(resourcePath("ResourceVersion.xml"));
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}: {:.80}", each.path, each.document.value_or("fails")));
        // Clears the documents and faults of the case before, so that just one document differs
        // from a sound offer.
        updates.reset();
        updates.offerResources(2, small);
        if (each.document) updates.publish(each.path, *each.document);
        // Two failures are enough for the client to give up on a document. A third request would
        // be served, and a sound version 2 would then change the record.
        if (!each.document) updates.fail(each.path, Fault::ServerError, 2);

        EXPECT_EQ(update(), each.outcome);
        EXPECT_EQ(readFile(resourcePath("ResourceVersion.xml")), record);
        EXPECT_FALSE(exists(resourcePath("new")));
        // The login window has to take a tap too, not merely be open.
        if (each.outcome == kJoined) tapText(PWN_LOGIN, "Server");
    }
}

TEST_F(Update, ADownloadStopsWhereItsListSaysItEnds) {
    const std::string hostile = serveHostile();
    // The list promises 100 bytes for the file, and the archives below promise 1000, while the
    // server goes on for up to 16 MB.
    const std::string file = fmt::format(R"(<File URL="{}endless" Path="a.txt" Size="100"/>)", hostile);
    const auto archive = [&](const char* path) {
        return fmt::format(R"(<FullZip Value="{}{}"/><FullZipSize Value="1000"/>)", hostile, path);
    };
    const std::string listed = R"(<File Path="a.txt" Size="100"/>)";
    const struct {
        std::string files;
        std::string archive;
    } cases[] = {{file, ""}, {listed, archive("endless")}, {listed, archive("endless-range")}};
    // A loose file, an archive sent whole and an archive sent as a range each have to be cut off
    // by the client itself.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.archive.empty() ? each.files : each.archive);
        offerList(each.files, each.archive);
        const uint64_t before = bytesWritten();
        EXPECT_EQ(update(), 2000);
        // Far more than the listed sizes but far less than the server would send, so it shows that
        // the client stopped and did not just throw the surplus away at the end.
        EXPECT_LT(bytesWritten() - before, kMegabyte);
        EXPECT_FALSE(exists(resourcePath("a.txt")));
        // The part already fetched is deleted as well, so a later start cannot resume from it.
        EXPECT_TRUE(std::filesystem::is_empty(resourcePath("updates")));
        EXPECT_FALSE(exists(resourcePath("res/resource.pak")));
    }
}

TEST_F(Update, AFileShorterThanListedIsBroken) {
    const std::string hostile = serveHostile();
    // The server closes after the 4 bytes of "half" where the list says 100. Nothing in the answer
    // itself shows the loss.
    offerList(fmt::format(R"(<File URL="{}short" Path="a.txt" Size="100"/>)", hostile));
    EXPECT_EQ(update(), 2000);
    EXPECT_FALSE(exists(resourcePath("a.txt")));
    EXPECT_EQ(recordedVersion(), 1);

    offerList(fmt::format(R"(<File URL="{}short" Path="a.txt"/>)", hostile));
    EXPECT_EQ(update(), kJoined) << "without a size, any length will do";
    EXPECT_EQ(readFile(resourcePath("a.txt")), "half");
}

TEST_F(Update, ATrickleFailsAsABrokenDownload) {
    // Shortens the time over which the rate is measured. About 15 bytes arrive in 300 ms, so a
    // limit on silence alone would not end this download. The setting is repeated at each launch,
    // because update() starts the client anew.
    atEachLaunch([] { updater().setSettings({.leastRateWindow = 300ms}); });
    offerList(fmt::format(R"(<File URL="{}trickle" Path="a.txt"/>)", serveHostile()));
    EXPECT_EQ(update(), 2000);
    EXPECT_FALSE(exists(resourcePath("a.txt")));
}

TEST_F(Update, ManyFilesOnOneUrlAreWrittenAFewInEachFrame) {
    constexpr int kFiles = 1000;
    // One URL for a thousand paths means one short download followed by a thousand writes, which
    // would hold up a frame if they were done together.
    const std::string url = updates.publish("/update/one", "same");
    std::string files = R"(<Dir Path="many"/>)";
    for (int number = 0; number < kFiles; ++number)
        files += fmt::format(R"(<File URL="{}" Path="many/{}" Size="4"/>)", url, number);
    offerList(files);
    // Only launched, not run to its end with update(), because the files have to be counted while
    // they are written.
    launch();
    // Listing a folder that does not exist throws, so the count must not start earlier.
    waitUntil("the folder is made", [this] { return exists(resourcePath("many")); });
    std::vector<int> eachFrame;
    for (int written = 0; written < kFiles;) {
        // Ends the test if the files stop coming; without it the loop would run for ever.
        ASSERT_LT(eachFrame.size(), 1000U);
        pass(25ms);
        const auto folder = std::filesystem::directory_iterator(resourcePath("many"));
        const auto now = static_cast<int>(std::distance(begin(folder), end(folder)));
        // The files new since the last look. At 64 in each step of 25 ms, a thousand files need at
        // least 16 steps.
        eachFrame.push_back(now - written);
        written = now;
    }
    EXPECT_LE(std::ranges::max(eachFrame), 64);
    waitFor(PWN_LOGIN);
    EXPECT_EQ(recordedVersion(), 2);
}

TEST_F(Update, OneDownloadServesEveryFileListedWithItsUrl) {
    // Larger than any document may be.
    const std::string shared = noise(5 * kMegabyte);
    const std::string url = updates.publish("/update/shared.txt", shared);
    updates.offerResources(2, {});
    updates.publish(Server::kResourceList, fmt::format(R"(<Version VersionNo="2"><CheckCrc Value="1"/>
        <FileList><Dir Path="pic"/><File URL="{0}" Path="a.txt" CRC="1"/><File URL="{0}" Path="pic/b.png" CRC="1"/>
        </FileList></Version>)",
                                                       url));
    ASSERT_EQ(update(), kJoined);
    EXPECT_TRUE(hasAll({{"a.txt", shared}, {"pic/b.png", shared}}));
    EXPECT_EQ(recordedVersion(), 2);
    // Both paths are filled from a single request.
    EXPECT_THAT(updates.requestsFor("/update/shared.txt"), SizeIs(1));
}

TEST_F(Update, APathListedTwiceTakesItsLastEntryForTheFileAndItsCheck) {
    // Downloads go in the order of their URLs, so the last entry's would be written first.
    const std::string first = updates.publish("/update/z-first.txt", "first");
    const std::string last = updates.publish("/update/a-last.txt", "last");
    // The two entries differ in content and in CRC value, so file and check must both come from
    // the second. The first entry's URL is not even asked for.
    offerList(fmt::format(R"(<File URL="{}" Path="a.txt" CRC="2"/><File URL="{}" Path="a.txt" CRC="1"/>)",
                          first, last),
              R"(<CheckCrc Value="1"/>)");
    ASSERT_EQ(update(), kJoined);
    EXPECT_EQ(readFile(resourcePath("a.txt")), "last");
    EXPECT_THAT(updates.requestsFor("/update/z-first.txt"), IsEmpty());
}

TEST_F(Update, AnUnreadableListOfAddressesLeavesTheVersionsInPlace) {
    noteInstalls();
    // Replaces the list of addresses that the app carries, so the client falls back on those of
    // its build.
    overrideFile("MainUpdateConfig.xml", "unreadable");
    // The build's own addresses serve, and offer the version that the app has.
    const std::string package = updates.publish(Server::kPackage, "the package in place");
    const std::string list =
        updates.publish(Server::kAppFileList, fmt::format(R"(<Version><File URL="{}"/></Version>)", package));
    updates.publish("/update/appupdate/app_android_updates.xml",
                    fmt::format(R"(<C><NewestVersion VersionNo="2010"/>
                        <Versions><Version VersionNo="2010" FileURL="{}"/></Versions></C>)",
                                list));
    // Cuts the URL before "/update/", which leaves the scheme, host and port of the test server.
    // The build's addresses are then sent there.
    const std::string host = package.substr(0, package.find("/update/"));
    atEachLaunch([host] { updater().setSettings({.host = host}); });
    EXPECT_EQ(update(), kJoined);
    // The version offered, 2010, is the one the app has. An install here would mean that the
    // client had lost its own version along with the list.
    EXPECT_THAT(installed, IsEmpty());
}

// A failing app configuration alone still lets the player in. Here the app also carries no
// resource version, so there is nothing to play with, and the update ends with 2004.
TEST_F(Update, WithoutServerOrResourcesThereIsNoWayIn) {
    overrideFile("ResourceVersion.xml", "<Version/>");
    updates.fail(Server::kAppConfig, Fault::NotFound);
    EXPECT_EQ(update(), 2004);
}

TEST_F(Update, AWriteThatFailsRecordsNothing) {
    ASSERT_EQ(update(), kJoined);
    updates.offerResources(2, small);
    // A file named "pic" keeps the folder of that name from being made, which ends the update with
    // 2001 before the files are in place.
    writeFile(resourcePath("pic"), "a file where a folder belongs");
    EXPECT_EQ(update(), 2001);

    std::filesystem::remove(resourcePath("pic"));
    // The blocking file has to go first, as this path needs "pic" to be a folder. Now the
    // picture's own name is taken by a folder, and its write fails with 2000.
    writeFile(resourcePath("pic/b.png.bin/x"), "a folder where a file belongs");
    EXPECT_EQ(update(), 2000);
    EXPECT_EQ(recordedVersion(), 1);
    // Neither the new version nor the file that failed may be in the record, or the next start
    // would take the picture for present.
    EXPECT_THAT(readFile(resourcePath("ResourceVersion.xml")), Not(testing::HasSubstr("b.png")));
}

TEST_F(Update, APackageIsResumedAndHandedToTheInstaller) {
    noteInstalls();
    const std::string package = noise(2000);
    updates.offerPackage(2011, package);
    updates.fail(Server::kPackage, Fault::CutInHalf);
    updates.fail(Server::kPackage, Fault::ServerError);
    EXPECT_EQ(update(), kEnded);
    // The cut leaves 1000 of the 2000 bytes. The second request asks for the rest and meets the
    // server error, and the third asks for the same rest and gets it. An empty string is a request
    // without a range.
    EXPECT_THAT(updates.requestsFor(Server::kPackage), ElementsAre("", "1000-", "1000-"));

    // The server now sends the whole package even when asked for the rest. The client has to start
    // the file over; adding the answer to the 1000 bytes held would make 3000.
    updates.ignoreRanges();
    updates.fail(Server::kPackage, Fault::CutInHalf);
    EXPECT_EQ(update(), kEnded);
    // With ranges ignored, three cuts in a row use up the tries.
    updates.fail(Server::kPackage, Fault::CutInHalf, 3);
    EXPECT_EQ(update(), 2000);
    updates.publish(Server::kAppFileList, "no XML");
    EXPECT_EQ(update(), 2000);
    // Two installs from four updates, each with the exact bytes. The two that failed handed
    // nothing over.
    EXPECT_TRUE(installed == (std::vector{package, package}));
}

// A new library ends the update with 2005 instead of joining. It may come plain or in a zip, and
// the refused offers after that must leave the last good one in place.
TEST_F(Update, ALibraryIsReplacedOnlyByASoundOne) {
    offerLibrary("plain.so", "one");
    EXPECT_EQ(update(), 2005);
    EXPECT_EQ(library(), "one");
    offerLibrary("lib.zip", zipOf({{"libgame.so", "two"}}));
    EXPECT_EQ(update(), 2005);

    // A zip without the library's own name gives 2000, a name with a folder in it 2001, and a
    // library that needs app version 2011 gives 2003.
    offerLibrary("lib.zip", zipOf({{"other.so", "bad"}}));
    EXPECT_EQ(update(), 2000);
    offerLibrary("plain.so", "bad", "x/libgame.so");
    EXPECT_EQ(update(), 2001);
    offerLibrary("plain.so", "bad", "libgame.so", 2011);
    EXPECT_EQ(update(), 2003);
    EXPECT_EQ(library(), "two");
}

TEST_F(Update, WithAKeyALibraryNeedsItsSignature) {
    std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> key{};
    std::array<uint8_t, crypto_sign_SECRETKEYBYTES> secret{};
    std::array<uint8_t, crypto_sign_BYTES> signature{};
    // Must come before any other call to the library. It gives 1 if it was already set up, so only
    // a negative result is a failure.
    ASSERT_GE(sodium_init(), 0);
    crypto_sign_keypair(key.data(), secret.data());
    // The 7 is the length of "genuine". The signature covers these bytes alone and is kept apart
    // from them.
    crypto_sign_detached(signature.data(), nullptr, engine::asBytes("genuine").data(), 7, secret.data());
    // The public key goes in as hex, two digits for each byte. The lambda holds a copy of it,
    // since it runs at each later launch.
    atEachLaunch([=] { updater().setSettings({.libraryKey = fmt::format("{:02x}", fmt::join(key, ""))}); });

    offerLibrary("lib.so", "genuine");
    EXPECT_EQ(update(), 2000) << "no signature";
    // The signature is looked for at the library's URL with ".sig" added, as raw bytes. It stays
    // published while the library behind that URL changes.
    updates.publish("/update/lib.so.sig", std::string(signature.begin(), signature.end()));
    offerLibrary("lib.so", "tampered");
    EXPECT_EQ(update(), 2000);
    // Neither the unsigned library nor the altered one was written.
    EXPECT_EQ(library(), "");
    offerLibrary("lib.so", "genuine");
    EXPECT_EQ(update(), 2005);
    EXPECT_EQ(library(), "genuine");
}

TEST_F(Update, WithAKeyNoLibraryComesInAsAResource) {
    // With the external storage blocked, resources and libraries share the private folder.
    writeFile(devicePath("external"), "");
    atEachLaunch([] { updater().setSettings({.libraryKey = std::string(64, '1')}); });
    // With the folder shared, this resource path is the very file that library() reads. It has to
    // be refused as a path, since resources carry no signature here.
    updates.offerResources(2, {{"updatelib/libgame.so", "unsigned"}});
    EXPECT_EQ(update(), 2001);
    EXPECT_EQ(library(), "");
}

TEST_F(Update, TheArchiveSurvivesFaultsAndTakesThePlaceOfLooseFiles) {
    // Leaves an older loose picture on the device. After the archive has come, the picture read
    // back must be the archive's.
    updates.offerResources(2, {{"pic/b.png", "older"}});
    ASSERT_EQ(update(), kJoined);
    const std::string archive = zipOf(large);
    updates.offerResources(3, large, updates.publish(kArchive, archive), archive.size());
    // Six faults in all, yet the update gets through: the cut after the fourth brings half a
    // range, and that progress lets the tries go on.
    updates.fail(kArchive, Fault::ServerError, 4);
    updates.fail(kArchive, Fault::CutInHalf);
    updates.fail(kArchive, Fault::NotFound);

    ASSERT_EQ(update(), kJoined);
    EXPECT_TRUE(readFile(resourcePath("res/resource.pak")) == archive);
    EXPECT_TRUE(hasAll(large));
    // A range holds 4194305 bytes. Four errors and the cut make five requests from 0. The cut
    // leaves 2097152 bytes, so the next range runs from there to 6291456; it is asked for twice
    // because of the 404. The last one is shortened to the archive's size.
    EXPECT_THAT(updates.requestsFor(kArchive),
                ElementsAre("0-4194304", "0-4194304", "0-4194304", "0-4194304", "0-4194304",
                            "2097152-6291456", "2097152-6291456", fmt::format("6291457-{}", archive.size())));
    EXPECT_TRUE(std::filesystem::is_empty(resourcePath("updates")));
}

TEST_F(Update, TheArchiveIsResumedOnlyByItselfAndNotRetriedForEver) {
    const std::string archive = offerArchive(small);
    updates.fail(kArchive, Fault::CutInHalf);
    // After the half that the cut brought, five failures without a new byte end the update, which
    // makes six requests.
    updates.fail(kArchive, Fault::ServerError, 5);
    ASSERT_EQ(update(), 2000);
    EXPECT_THAT(updates.requestsFor(kArchive), SizeIs(6));

    // This URL has the same temporary name.
    const std::string other = "/update/r21.zip";
    updates.offerResources(2, small, updates.publish(other, archive), archive.size());
    updates.ignoreRanges();
    updates.fail(other, Fault::CutInHalf, 7);
    ASSERT_EQ(update(), 2000);
    // The range starts at 0: the half left by the other URL is not taken up, even though it lies
    // under the same name.
    EXPECT_EQ(updates.requestsFor(other).at(0), fmt::format("0-{}", archive.size()));
    EXPECT_THAT(updates.requestsFor(other), SizeIs(6));

    // One of the seven cuts is still to come, so this run starts over once more before the archive
    // is whole.
    ASSERT_EQ(update(), kJoined);
    EXPECT_TRUE(readFile(resourcePath("res/resource.pak")) == archive);
}

TEST_F(Update, AFinishedArchiveIsUnpackedAndABadOneChangesNothing) {
    ASSERT_EQ(update(), kJoined);
    Server::Files files{{"a.txt", noise(500)}};
    for (int number = 0; number < 20; ++number) files[fmt::format("{}.jpg", number)] = noise(9, number + 1);
    const std::string sound = offerArchive(files);
    std::string damaged = sound;
    // Looks up the first 20 bytes of a.txt's content and flips one bit there. The archive still
    // opens, and only the content is wrong. The search needs the content to lie in the archive
    // uncompressed.
    damaged[damaged.find(noise(20))] ^= 1;

    const std::string finished = resourcePath("updates/r12.zip");
    // In turn no archive at all, a sound one that lacks listed files, and one with a damaged file.
    for (const std::string& bad : {std::string("no archive"), zipOf({{"0.jpg", "alone"}}), damaged}) {
        updates.offerResources(2, files, updates.publish(kArchive, bad), bad.size());
        writeFile(finished, bad);
        // The first run meets the bad file on the device and removes it. The second finds nothing
        // there, downloads the same bytes and has to turn them down as well.
        EXPECT_EQ(update(), 2000) << "found on the device";
        EXPECT_EQ(update(), 2000) << "downloaded";
        EXPECT_TRUE(std::filesystem::is_empty(resourcePath("updates")));
        EXPECT_FALSE(exists(resourcePath("0.jpg.bin")) || exists(resourcePath("res/resource.pak")));
        EXPECT_EQ(recordedVersion(), 1);
    }

    writeFile(finished, sound);
    // Launched without waiting for the end, so that the unpacking can be seen on the way.
    launch();
    waitForText(PWN_UPDATE_DOWNLOAD, "(1/2)");
    EXPECT_TRUE(shows(PWN_UPDATE_DOWNLOAD, "Unpacking"));
    waitFor(PWN_LOGIN);
    EXPECT_TRUE(hasAll(files));
    EXPECT_FALSE(exists(finished));
}

TEST_F(Update, ALargeDownloadOnAMobileNetworkNeedsConsent) {
    client.host().java().defineAnswer(desktop::kGameUtil, "getNetworkType", 3);
    // One byte under 4 MB goes through without a question; exactly 4 MB, below, asks.
    updates.offerResources(2, {{"big", noise(4 * kMegabyte - 1)}});
    ASSERT_EQ(update(), kJoined);

    const Server::Files larger{{"bigger", noise(4 * kMegabyte)}};
    updates.offerResources(3, larger);
    launch();
    waitFor(PWN_MSG_BOX);
    tapText(PWN_MSG_BOX, "Cancel");
    EXPECT_FALSE(client.isRunning());
    // The question comes before the first byte. Cancel ends the client, and the next launch asks
    // again.
    EXPECT_THAT(updates.requestsFor(served("bigger")), IsEmpty());

    launch();
    waitFor(PWN_MSG_BOX);
    tapText(PWN_MSG_BOX, "OK");
    waitFor(PWN_LOGIN);
    EXPECT_TRUE(hasAll(larger));
}

TEST_F(Update, TheArchiveComesWholeFromNginx) {
    const std::string archive = zipOf(large);
    const support::Nginx nginx({{"all.zip", archive}});
    updates.offerResources(2, large, nginx.url("all.zip"), archive.size());
    ASSERT_EQ(update(), kJoined);
    EXPECT_TRUE(readFile(resourcePath("res/resource.pak")) == archive);
    // Two full ranges of 4194305 bytes make 8388610, so the archive really came in parts from a
    // server that handles ranges by itself.
    EXPECT_TRUE(logged("curr len : 8388610"));
}

TEST_F(Update, KilledAtAnyMomentItNeverRecordsMoreThanItHas) {
    skipGallery();
    ASSERT_EQ(update(), kJoined);
    // A fixed seed gives the same contents and the same pauses in each run.
    std::mt19937 random(7);
    for (int version = 2; version <= 5; ++version) {
        Server::Files files;
        for (int number = 0; number < 3; ++number)
            files[fmt::format("{}.png", number)] = noise(2 * kMegabyte, random());
        // Odd versions offer an archive and even ones only loose files, so both ways are
        // interrupted. The file names stay the same, so contents left from the version before
        // would show up below.
        const std::string archive = version % 2 ? zipOf(files) : "";
        updates.offerResources(version, files, archive.empty() ? "" : updates.publish(kArchive, archive),
                               archive.size());

        for (int start = 0; recordedVersion() < version; ++start) {
            // Each start has to get a little further than the last; a hundred without success
            // count as being stuck.
            ASSERT_LT(start, 100);
            // A new start ends the running client without a word to the game.
            client.start();
            waitUntil("the update runs", [this] { return isOpen(PWN_UPDATE_DOWNLOAD); });
            // Lets the update run for 0 to 200 ms, in steps of 25, before the next start cuts it
            // short.
            pass(25ms * (random() % 9));
        }
        // The loop ends as soon as the version is recorded, perhaps by a run that is still going,
        // so the files must already be complete then.
        EXPECT_TRUE(hasAll(files)) << "version " << version;
    }
}

}  // namespace
