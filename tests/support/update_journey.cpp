/*
 * Takes the client through a resource update and tells how it ended. `offerArchive` sets up what
 * the server has to give, `update` launches the client and waits for one of the possible ends, and
 * the other checks look at what is left on the device.
 */
#include "tests/support/update_journey.h"

#include <fstream>
#include <random>

#include "engine/files/files.h"
#include "gamemain/data/l10n.h"
#include "gamemain/shared/xml.h"
#include "tests/support/temp_folder.h"

std::string UpdateJourney::noise(size_t size, uint32_t seed) {
    std::minstd_rand random(seed);
    // The period is longer than the window in which a compressor looks for repeats, and divides no chunk.
    std::string period(70'001, '\0');
    for (char& byte : period) byte = static_cast<char>(random() >> 8);
    // `append` stops at the end of the period, so the last round adds just the rest: 100,000 bytes
    // are made of 70,001 and then 29,999.
    std::string bytes;
    while (bytes.size() < size) bytes.append(period, 0, size - bytes.size());
    return bytes;
}

std::string UpdateJourney::zipOf(const Server::Files& files) {
    const support::TempFolder folder;
    support::writeZip(folder.path("a.zip"), files);
    // The archive is read into memory before the folder's destructor removes it.
    return support::readFile(folder.path("a.zip"));
}

std::string UpdateJourney::offerArchive(const Server::Files& files) {
    const std::string archive = zipOf(files);
    updates.offerResources(2, files, updates.publish(kArchive, archive), archive.size());
    return archive;
}

int UpdateJourney::update() {
    launch();
    waitUntil("the update is over",
              [this] { return !client.isRunning() || isOpen(PWN_LOGIN) || isOpen(PWN_UPDATE_MSG_BOX); });
    // The client may still end while it settles, which is why `isRunning` is asked again below.
    if (client.isRunning()) settle();
    if (!client.isRunning()) return kEnded;
    if (!isOpen(PWN_UPDATE_MSG_BOX)) return kJoined;
    // The notice is known only by its text. The lowest number whose localized text the box shows
    // wins, so two numbers with the same text could not be told apart.
    for (uint32_t number = 2000; number <= 2005; ++number) {
        if (shows(PWN_UPDATE_MSG_BOX, localized(TextId{number}))) return static_cast<int>(number);
    }
    fail("the notice is none of the updater's");
}

// The counter covers the whole process since its start, so the cost of one step is the difference
// between two readings. The file holds pairs of a name and a number, and the loop reads one pair
// each round.
uint64_t UpdateJourney::bytesWritten() {
    std::ifstream io("/proc/self/io");
    for (std::string field; io >> field;) {
        uint64_t value = 0;
        io >> value;
        if (field == "wchar:") return value;
    }
    throw std::runtime_error("the system does not tell what this process writes");
}

int UpdateJourney::recordedVersion() const {
    const XmlDocument record(support::readFile(resourcePath("ResourceVersion.xml")));
    return record.root().intAttribute("VersionNo");
}

// Stops at the first file that differs and names it. An empty list passes.
testing::AssertionResult UpdateJourney::hasAll(const Server::Files& files) {
    for (const auto& [path, content] : files) {
        if (engine::files().readOptional(path) != content)
            return testing::AssertionFailure() << path << " differs";
    }
    return testing::AssertionSuccess();
}
