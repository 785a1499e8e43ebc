/*
 * Plays the update server for a client, serving files from memory below /update/ and failing on
 * request. Offering a package or resources publishes the files, then a list that names them, then
 * the config that announces the version. Each request then passes through answer(), which records
 * it, applies a waiting fault, and sends the whole file or the range asked for. Requests may come
 * in on the web server's threads while another thread publishes or sets faults, so one mutex
 * guards the shared state.
 */
#include "sandbox/server/update_server.h"

#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>

namespace sandbox {
namespace {

enum Status { kOk = 200, kPartialContent = 206, kNotFound = 404, kBadRange = 416, kServerError = 500 };
constexpr const char* kBytes = "application/octet-stream";
constexpr std::string_view kRangeUnit = "bytes=";

void refuse(httplib::Response& response, Status status) {
    response.status = status;
    response.set_content(fmt::format("<html><body>Error {}</body></html>", static_cast<int>(status)),
                         "text/html");
}

constexpr size_t kPiece = 64 << 10;

/// Sends `length` bytes of the content from `first` on; with `cut`, breaks the link after half of them.
void send(httplib::Response& response, std::shared_ptr<const std::string> content, size_t first,
          size_t length, bool cut) {
    // An empty body has nothing to stream or to cut, so it is sent directly.
    if (length == 0) return response.set_content("", kBytes);
    // The header still promises the full length. A cut body of 1000 bytes stops after 500, and the
    // client sees a broken download rather than a short file.
    const size_t end = cut ? length / 2 : length;
    response.set_content_provider(
        length, kBytes,
        [content = std::move(content), first, end](size_t offset, size_t, httplib::DataSink& sink) {
            // Returning false makes the library drop the connection. The offset counts from the
            // start of the range, so `first` is added to it when reading.
            if (offset >= end) return false;
            return sink.write(content->data() + first + offset, std::min(kPiece, end - offset));
        });
}

}  // namespace

UpdateServer::UpdateServer(WebServer& web) : m_web(web) {
    // Comes before the handler is registered, so that the first request already finds the default
    // configs.
    reset();
    web.serve("/update/", [this](const httplib::Request& request, httplib::Response& response) {
        answer(request, response);
    });
}

std::string UpdateServer::publish(const std::string& path, std::string content) {
    const std::scoped_lock lock(m_mutex);
    // Swaps the pointer and leaves the old string untouched, as a download may still be reading
    // it.
    m_published[path] = std::make_shared<const std::string>(std::move(content));
    return m_web.url(path);
}

std::string UpdateServer::offer(int version, const char* listPath) const {
    return fmt::format(R"(<Config><NewestVersion VersionNo="{0}"/>
        <Versions><Version VersionNo="{0}" FileURL="{1}"/></Versions></Config>)",
                       version, m_web.url(listPath));
}

void UpdateServer::offerPackage(int version, std::string content) {
    publish(kPackage, std::move(content));
    publish(kAppFileList, fmt::format(R"(<Version><URLBase Value="{}"/><File URL="{}"/></Version>)",
                                      m_web.url(""), kPackage));
    // The config goes last. Each publish() takes the lock separately, so a client that sees the
    // new version must already find the list and the package.
    publish(kAppConfig, offer(version, kAppFileList));
}

void UpdateServer::offerResources(int version, const Files& files, const std::string& archiveUrl,
                                  size_t archiveSize) {
    std::set<std::string> folders;
    std::string entries;
    for (const auto& [path, content] : files) {
        publish(kResourceFiles + path, content);
        entries += fmt::format("<File Path=\"{}\" Size=\"{}\" CRC=\"{:x}\"/>\n", path, content.size(),
                               std::hash<std::string>{}(content));
        // Collects every parent folder: "a/b/c.txt" adds "a" and "a/b". The set drops duplicates
        // and sorts a parent before its children.
        for (size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1))
            folders.insert(path.substr(0, end));
    }
    for (const std::string& folder : folders) entries += fmt::format("<Dir Path=\"{}\"/>\n", folder);

    publish(kResourceList, fmt::format(R"(<Version VersionNo="{0}" VersionStr="{0}.0">
        <URLBase Value="{1}"/><CheckCrc Value="1"/><FullZip Value="{2}"/><FullZipSize Value="{3}"/>
        <FileList>{4}</FileList></Version>)",
                                       version, m_web.url(kResourceFiles), archiveUrl, archiveSize, entries));
    publish(kResourceConfig, offer(version, kResourceList));
}

void UpdateServer::fail(const std::string& path, Fault fault, int times) {
    const std::scoped_lock lock(m_mutex);
    while (times-- > 0) m_faults.emplace(path, fault);
}

void UpdateServer::ignoreRanges() {
    const std::scoped_lock lock(m_mutex);
    m_ignoresRanges = true;
}

// Announces version 0 again and drops published files, waiting faults and the ignoring of ranges.
// The record of requests stays.
void UpdateServer::reset() {
    const std::scoped_lock lock(m_mutex);
    const auto nothingNew =
        std::make_shared<const std::string>(R"(<Config><NewestVersion VersionNo="0"/></Config>)");
    m_published = {{kAppConfig, nothingNew},
                   {kLibraryConfig, std::make_shared<const std::string>("<Config/>")},
                   {kResourceConfig, nothingNew}};
    m_faults.clear();
    m_ignoresRanges = false;
}

std::vector<std::string> UpdateServer::requestsFor(const std::string& path) const {
    const std::scoped_lock lock(m_mutex);
    return m_requests.contains(path) ? m_requests.at(path) : std::vector<std::string>();
}

void UpdateServer::answer(const httplib::Request& request, httplib::Response& response) {
    // The library would otherwise apply the range itself, also to an error page.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
    const std::scoped_lock lock(m_mutex);
    // Records the range without its unit, so "bytes=100-" becomes "100-" and a request for the
    // whole file becomes an empty string. This happens before any fault, so failed requests are
    // recorded too.
    m_requests[request.path].push_back(
        ranges.empty() ? "" : request.get_header_value("Range").substr(kRangeUnit.size()));

    std::optional<Fault> fault;
    if (m_faults.contains(request.path))
        fault = m_faults.extract(m_faults.lower_bound(request.path)).mapped();
    if (fault == Fault::ServerError) return refuse(response, kServerError);
    if (fault == Fault::NotFound || !m_published.contains(request.path)) return refuse(response, kNotFound);

    const std::shared_ptr<const std::string>& body = m_published[request.path];
    size_t first = 0;
    size_t length = body->size();
    response.status = kOk;
    if (!ranges.empty() && !m_ignoresRanges) {
        // An open end is -1, which the cast makes the largest.
        first = static_cast<size_t>(ranges.front().first);
        // For a body of 1000 bytes, "100-" gives first 100, last 999 and length 900. With an empty
        // body the subtraction wraps around, but the check below then refuses any range before
        // `last` is used.
        const size_t last = std::min(static_cast<size_t>(ranges.front().second), body->size() - 1);
        if (first >= body->size()) return refuse(response, kBadRange);
        response.status = kPartialContent;
        response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, last, body->size()));
        length = last - first + 1;
    }
    send(response, body, first, length, fault == Fault::CutInHalf);
}

}  // namespace sandbox
