#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/service.h"

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    /// Only http and https are spoken, also after a redirect; certificates are verified.
    std::string url;
    /// The caller's own name for the request.
    std::string tag = {};
    /// A POST's body, form-encoded unless a header says otherwise.
    std::string body = {};
    /// Whole lines, such as "Accept: text/xml".
    std::vector<std::string> headers = {};
    /// Such as "1000-" or "0-499"; empty asks for everything.
    std::string range = {};
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    /// The longest silence of a connected server. A slow transfer that keeps moving never times out.
    std::chrono::milliseconds readTimeout = std::chrono::seconds(60);
    /// A longer answer breaks off as a failure.
    uint64_t maxBodySize = 256ULL << 20;
};

struct HttpResponse {
    static constexpr int kOk = 200;
    static constexpr int kPartialContent = 206;
    /// The code of a transfer that never started, timed out or broke off.
    static constexpr int kTransferFailed = -1;

    HttpRequest request;
    /// The server's status when the whole answer arrived, else `kTransferFailed`.
    int code = kTransferFailed;
    /// The status that the server sent, also when the transfer then broke; 0 when none came. It tells
    /// whether a partial body is payload or an error page.
    int serverStatus = 0;
    /// The position in the file of a 206 answer's first byte, when the server named it.
    std::optional<uint64_t> rangeStart;
    /// As much as arrived.
    std::string body;
    /// Empty on success.
    std::string error;

    bool succeeded() const { return code == kOk; }
};

/// The running GET; empty and 0 while there is none. The total is 0 when the server names none.
struct HttpProgress {
    std::string url;
    uint64_t received = 0;
    uint64_t total = 0;
};

/// Runs requests one after another on a thread of its own. Any thread may call it.
class HttpClient : public Service<HttpClient> {
public:
    using Callback = std::function<void(HttpResponse&)>;

    /// Trusts the system's certificates, or those of the given file or folder.
    explicit HttpClient(std::string trustedCertificates = {});
    /// Breaks off the running transfer; no callback runs.
    ~HttpClient();

    /// The callback runs exactly once, from a later `pump`, also for a URL that is empty or makes no sense.
    void send(HttpRequest request, Callback callback);
    /// Runs the callbacks of finished requests on the calling thread, and nothing else. The engine pumps in
    /// every frame; while the app is in the background another thread may.
    void pump();

    HttpProgress progress() const;
    /// Whether a request is waiting or running.
    bool isTransferring() const;
    /// Blocks until none is, or the real time has passed; true when none is.
    bool waitForTransfers(std::chrono::milliseconds limit);

private:
    class Worker;

    std::unique_ptr<Worker> m_worker;
};

inline HttpClient& http() {
    return HttpClient::instance();
}

}  // namespace engine
