#pragma once

#include <string>

#include "tests/support/journey.h"

/// A journey through the updater, on a device that has the pack's resource version 1.
class UpdateJourney : public Journey {
protected:
    using Server = sandbox::UpdateServer;
    using Fault = Server::Fault;
    static constexpr const char* kArchive = "/update/r12.zip";

    /// Bytes that do not compress, and differ with the seed.
    static std::string noise(size_t size, uint32_t seed = 1);
    static std::string zipOf(const Server::Files& files);
    /// Offers the files as resource version 2, also as one archive, which is returned.
    std::string offerArchive(const Server::Files& files);

    /// Starts the client and lets the update run out. Gives the number of the notice that it ends with, or
    /// `kJoined` at the login screen, or `kEnded` when the game has ended.
    int update();
    static constexpr int kJoined = 0;
    static constexpr int kEnded = -1;

    std::string resourcePath(const std::string& name) const { return devicePath("external/" + name); }
    /// All that this process has written to files so far, in bytes; what it sends to sockets does not count.
    static uint64_t bytesWritten();
    int recordedVersion() const;
    /// Whether the running client reads each of the files as given.
    static testing::AssertionResult hasAll(const Server::Files& files);

    Server& updates = servers.updates;
};
