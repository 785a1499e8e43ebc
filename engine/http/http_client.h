#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/service.h"

namespace engine {

/// How long a connect to any web server may take before it fails as a refused one does.
inline constexpr std::chrono::seconds kHttpConnectTimeout{10};

struct HttpRequest {
    /// The largest body that is held in memory: a document, an answer or an error page.
    static constexpr uint64_t kLargestBody = 4ULL << 20;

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
    std::chrono::milliseconds connectTimeout = kHttpConnectTimeout;
    /// The longest silence of a connected server. A slow transfer that keeps moving never times out, unless
    /// it is slower than `leastRate`.
    std::chrono::milliseconds readTimeout = std::chrono::seconds(60);
    /// In bytes a second: a connected transfer that moves less in any `leastRateWindow` breaks off as a
    /// silent one does. 0 sets no floor.
    uint64_t leastRate = 0;
    std::chrono::milliseconds leastRateWindow = std::chrono::seconds(120);
    /// When given, the payload of a 200 or 206 answer goes to this file as it arrives, in place of `body`,
    /// whatever its size: a 200 fills the file anew, and a 206 goes on at its end, or breaks off where it
    /// would start elsewhere. Other answers, such as error pages, come in `body`. What arrived stays there.
    std::string file = {};
    /// The file breaks off as a failure before it grows longer, as does a 206 answer that is longer than the
    /// range asked for.
    uint64_t maxFileSize = std::numeric_limits<uint64_t>::max();
    /// A longer `body` breaks off as a failure.
    uint64_t maxBodySize = kLargestBody;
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
    /// As much as arrived, unless it went to the request's file.
    std::string body;
    enum class File {
        /// No file was asked for, or the answer is not its payload.
        Untouched,
        Written,
        /// It could not be written; the transfer broke off.
        Failed
    };
    File file = File::Untouched;
    /// The payload broke off at the most that it may be: `maxBodySize`, `maxFileSize` or the range asked for.
    bool tooLarge = false;
    /// Empty on success.
    std::string error;

    bool succeeded() const { return code == kOk; }
};

/// The first running GET; empty and 0 while there is none. The total is 0 when the server names none.
struct HttpProgress {
    std::string url;
    uint64_t received = 0;
    uint64_t total = 0;
};

/// Runs requests on a thread of its own, a few side by side and the rest after them in order. Any thread may
/// call it.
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
    /// Whether a request is waiting or running, or has a callback that the next `pump` runs.
    bool hasUndelivered() const;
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
