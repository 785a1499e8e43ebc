#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/server/kit/web_server.h"

namespace sandbox {

/// The stand-in for the update server. At first it offers nothing new, and no server list. It sends what it
/// serves without copying it, so that a large download costs it no memory. Any thread.
class UpdateServer {
public:
    /// Contents by their path in the resource directory.
    using Files = std::map<std::string, std::string>;
    enum class Fault { CutInHalf, NotFound, ServerError };

    static constexpr const char* kAppConfig = "/update/app.xml";
    static constexpr const char* kAppFileList = "/update/app/list.xml";
    static constexpr const char* kPackage = "/update/app/game.apk";
    static constexpr const char* kLibraryConfig = "/update/libraries.xml";
    static constexpr const char* kResourceConfig = "/update/resources.xml";
    static constexpr const char* kResourceList = "/update/resources/list.xml";
    static constexpr const char* kResourceFiles = "/update/resources/files/";
    static constexpr const char* kServerList = "/update/serverlist.xml";

    explicit UpdateServer(WebServer& web);

    /// Serves the content under a path below "/update/", and returns its URL.
    std::string publish(const std::string& path, std::string content);
    void offerPackage(int version, std::string content);
    /// `archiveUrl` names an archive of all the files, if there is one.
    void offerResources(int version, const Files& files, const std::string& archiveUrl = {},
                        size_t archiveSize = 0);

    /// The next requests for the path go wrong.
    void fail(const std::string& path, Fault fault, int times = 1);
    void ignoreRanges();
    /// Back to offering nothing, without faults.
    void reset();
    /// One entry for each request for the path: its range, such as "0-499", or nothing.
    std::vector<std::string> requestsFor(const std::string& path) const;

private:
    std::string offer(int version, const char* listPath) const;
    void answer(const httplib::Request& request, httplib::Response& response);

    WebServer& m_web;
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const std::string>> m_published;
    std::multimap<std::string, Fault> m_faults;
    std::map<std::string, std::vector<std::string>> m_requests;
    bool m_ignoresRanges = false;
};

}  // namespace sandbox
