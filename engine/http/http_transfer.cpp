/*
 * Carries one HTTP request through a libcurl easy handle and turns the outcome into an
 * HttpResponse. The constructor stores the request inside the response and sets the handle's
 * options from it; libcurl then hands the payload to receive piece by piece. The first piece makes
 * chooseSink pick the destination and set the limits that mayTake enforces. Meanwhile progress and
 * hasStalled read libcurl's counters. finish comes last and only once, because it closes the file
 * and moves the response, request included, out of the object.
 */
#include "engine/http/http_transfer.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/files/disk.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 8;
constexpr const char* kProtocols = "http,https";

/// A proxy named in the environment could not reach this machine's own servers.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* name = nullptr;
    // The guessed scheme lets an address such as "localhost:8080" parse; one that does not parse
    // counts as not loopback.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) {
        return false;
    }
    const std::string hostName = name;
    curl_free(name);
    return hostName == "127.0.0.1" || hostName == "localhost" || hostName == "[::1]";
}

/// Reads the 100 of "Content-Range: bytes 100-199/1000".
std::optional<uint64_t> rangeStartOf(CURL* handle) {
    constexpr std::string_view kUnit = "bytes ";
    // After redirects the handle holds the headers of several answers; -1 selects the last one.
    constexpr int kLastRequest = -1;
    curl_header* header = nullptr;
    if (curl_easy_header(handle, "Content-Range", 0, CURLH_HEADER, kLastRequest, &header) != CURLHE_OK) {
        return std::nullopt;
    }
    const std::string_view value = header->value;
    uint64_t start = 0;
    if (!value.starts_with(kUnit) ||
        std::from_chars(value.data() + kUnit.size(), value.data() + value.size(), start).ec != std::errc()) {
        return std::nullopt;
    }
    return start;
}

/// The number of bytes that a range such as "100-199" asks for; none for an open end.
std::optional<uint64_t> rangeLengthOf(std::string_view range) {
    uint64_t first = 0;
    uint64_t last = 0;
    const char* end = range.data() + range.size();
    const auto [dash, firstError] = std::from_chars(range.data(), end, first);
    if (firstError != std::errc() || dash == end || *dash != '-') return std::nullopt;
    const auto [rest, lastError] = std::from_chars(dash + 1, end, last);
    // "100-" has no second number and "0-1,5-6" leaves text behind it; both give none.
    if (lastError != std::errc() || rest != end || last < first) return std::nullopt;
    // Both ends are included: 199 - 100 + 1 = 100.
    return last - first + 1;
}

}  // namespace

// curl_easy_setopt is variadic and cannot convert its argument, so the value must already have the
// type that the option expects, such as long or curl_off_t.
void HttpTransfer::setOption(CURLoption option, auto value) {
    curl_easy_setopt(handle(), option, value);
}

// T must be the type that libcurl writes for this item. If the lookup fails, the result stays
// zero.
template <class T>
T HttpTransfer::info(CURLINFO which) const {
    T value{};
    curl_easy_getinfo(handle(), which, &value);
    return value;
}

HttpTransfer::HttpTransfer(HttpRequest request, const std::string& trustedCertificates) {
    ENGINE_CHECK(m_handle);
    // The request needs its lasting place before configure runs, since libcurl keeps a pointer
    // into its body.
    m_response.request = std::move(request);
    configure(trustedCertificates);
}

void HttpTransfer::configure(const std::string& trustedCertificates) {
    const HttpRequest& request = m_response.request;
    setOption(CURLOPT_URL, request.url.c_str());
    setOption(CURLOPT_PROTOCOLS_STR, kProtocols);
    setOption(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    setOption(CURLOPT_FOLLOWLOCATION, 1L);
    setOption(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for time-outs, which do not go together with threads.
    setOption(CURLOPT_NOSIGNAL, 1L);
    setOption(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    setOption(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    setOption(CURLOPT_WRITEDATA, this);
    if (isLoopback(request.url)) setOption(CURLOPT_PROXY, "");
    if (!trustedCertificates.empty()) {
        setOption(disk::isFolder(trustedCertificates) ? CURLOPT_CAPATH : CURLOPT_CAINFO,
                  trustedCertificates.c_str());
    }

    if (!request.range.empty()) setOption(CURLOPT_RANGE, request.range.c_str());
    if (request.method == HttpRequest::Method::Post) {
        // Without a size libcurl would measure the body with strlen and stop at a zero byte. It
        // does not copy the body, which must stay unchanged until the transfer ends.
        setOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        setOption(CURLOPT_POSTFIELDS, request.body.data());
    }
    for (const std::string& header : request.headers) {
        // Appending returns the head of the list, usually the same pointer as before. Without
        // release, reset would free the list that it has just stored.
        m_headers.reset(curl_slist_append(m_headers.release(), header.c_str()));
    }
    // The list is not copied either. m_headers is declared before m_handle and so outlives it.
    setOption(CURLOPT_HTTPHEADER, m_headers.get());
}

// Returning anything but the length offered makes libcurl abort the transfer with a write error;
// the flags set here let finish name the real cause.
size_t HttpTransfer::receive(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    HttpResponse& response = transfer.m_response;
    const size_t length = size * count;
    // Must precede mayTake, because chooseSink sets the limits.
    if (transfer.m_sink == Sink::Undecided) transfer.m_sink = transfer.chooseSink();
    if (transfer.m_sink != Sink::Nowhere && !transfer.mayTake(length)) {
        response.tooLarge = true;
        return 0;
    }
    switch (transfer.m_sink) {
    case Sink::File:
        if (std::fwrite(data, 1, length, transfer.m_file.get()) != length) {
            response.file = HttpResponse::File::Failed;
            return 0;
        }
        transfer.m_fileSize += length;
        break;
    case Sink::Memory: response.body.append(data, length); break;
    case Sink::Undecided:
    case Sink::Nowhere: return 0;
    }
    transfer.m_received += length;
    return length;
}

HttpTransfer::Sink HttpTransfer::chooseSink() {
    const HttpRequest& request = m_response.request;
    const long status = info<long>(CURLINFO_RESPONSE_CODE);
    // A request for "100-199" may bring 100 bytes at most; an open range leaves the limit as it
    // was.
    if (status == HttpResponse::kPartialContent)
        m_mostPayload = rangeLengthOf(request.range).value_or(m_mostPayload);
    // The body of an error status goes to memory, so it never overwrites or extends the file.
    if (request.file.empty() || (status != HttpResponse::kOk && status != HttpResponse::kPartialContent)) {
        m_mostPayload = std::min(m_mostPayload, request.maxBodySize);
        return Sink::Memory;
    }

    const uint64_t present = disk::fileSize(request.file).value_or(0);
    // Appending is right only where the file ends: with 100 bytes present, a part that starts at 0
    // is refused. Without a readable Content-Range the start is taken to match.
    if (status == HttpResponse::kPartialContent && rangeStartOf(handle()).value_or(present) != present)
        return Sink::Nowhere;
    // A 200 brings the whole content and replaces the file; a 206 continues it.
    m_file.reset(std::fopen(request.file.c_str(), status == HttpResponse::kOk ? "wb" : "ab"));
    m_response.file = m_file ? HttpResponse::File::Written : HttpResponse::File::Failed;
    m_fileSize = status == HttpResponse::kOk ? 0 : present;
    m_mostFile = request.maxFileSize;
    return m_file ? Sink::File : Sink::Nowhere;
}

// Compares with the room left instead of adding, so nothing overflows. With a limit of 100 and 90
// received, 10 more pass and 11 do not. The min keeps the room at zero when a file already exceeds
// its limit.
bool HttpTransfer::mayTake(size_t length) const {
    return length <= m_mostPayload - std::min(m_mostPayload, m_received) &&
           length <= m_mostFile - std::min(m_mostFile, m_fileSize);
}

/// Makes what arrived durable, so that a finished download may be renamed into place.
bool HttpTransfer::closeFile() {
    std::FILE* file = m_file.release();
    // fflush must come first: fsync sees only what has left the stdio buffer.
    const bool flushed = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even after a failed flush.
    return std::fclose(file) == 0 && flushed;
}

HttpProgress HttpTransfer::progress() const {
    if (m_response.request.method != HttpRequest::Method::Get) return {};
    // libcurl reports an unknown length as -1, which becomes 0 here.
    const curl_off_t total = std::max<curl_off_t>(info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0);
    return {m_response.request.url, m_received, static_cast<uint64_t>(total)};
}

// Meant to be called repeatedly, as each call updates the marks that the next one compares with.
// While no request has been sent, both clocks restart, which leaves that phase to the connect
// time-out.
bool HttpTransfer::hasStalled() {
    const bool isConnecting = info<long>(CURLINFO_REQUEST_SIZE) == 0;
    const int64_t bytesMoved = info<long>(CURLINFO_REQUEST_SIZE) + info<long>(CURLINFO_HEADER_SIZE) +
                               info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) +
                               info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
    const HttpRequest& request = m_response.request;
    const Clock::time_point now = Clock::now();
    if (isConnecting || bytesMoved != m_bytesMoved) {
        m_bytesMoved = bytesMoved;
        m_lastMoved = now;
    }
    if (isConnecting || now - m_windowStart >= request.leastRateWindow) {
        // Uses the time that really passed, since a call may come after the window's end. A rate
        // of 1000 over 5000 ms demands 5000 bytes; 4999 are too slow. The verdict stands until the
        // next window closes.
        const auto least =
            static_cast<int64_t>(request.leastRate) *
            std::chrono::duration_cast<std::chrono::milliseconds>(now - m_windowStart).count() / 1000;
        m_tooSlow = !isConnecting && bytesMoved - m_windowBytes < least;
        m_windowStart = now;
        m_windowBytes = bytesMoved;
    }
    return m_tooSlow || now - m_lastMoved > request.readTimeout;
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    m_response.serverStatus = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE));
    if (m_response.serverStatus == HttpResponse::kPartialContent)
        m_response.rangeStart = rangeStartOf(handle());
    // An empty payload never reaches `receive`.
    if (result == CURLE_OK && m_sink == Sink::Undecided) m_sink = chooseSink();
    if (m_file && !closeFile()) m_response.file = HttpResponse::File::Failed;
    // Our own causes are tested before libcurl's result, which would only report a write error for
    // them.
    if (m_response.file == HttpResponse::File::Failed) {
        m_response.error = "cannot write " + m_response.request.file;
        return std::move(m_response);
    }
    if (m_response.tooLarge) {
        m_response.error = "the answer is longer than it may be";
        return std::move(m_response);
    }
    if (m_tooSlow) {
        m_response.error =
            fmt::format("the answer came slower than {} bytes a second", m_response.request.leastRate);
    } else if (result != CURLE_OK) {
        m_response.error = curl_easy_strerror(result);
    } else {
        // Set only when the transfer itself succeeded; serverStatus is kept in either case.
        m_response.code = m_response.serverStatus;
        if (!m_response.succeeded()) m_response.error = fmt::format("HTTP status {}", m_response.code);
    }
    return std::move(m_response);
}

}  // namespace engine
