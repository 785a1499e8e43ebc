#pragma once

#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/http/http_client.h"

namespace engine {

/// One request on its way through libcurl. Only `HttpClient` uses it.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, const std::string& trustedCertificates);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return m_handle.get(); }
    HttpProgress progress() const;
    /// Whether the connected server has been silent for longer than the read time-out, or slower than the
    /// request's floor.
    bool hasStalled();
    HttpResponse finish(CURLcode result);

private:
    using Clock = std::chrono::steady_clock;

    void configure(const std::string& trustedCertificates);
    void setOption(CURLoption option, auto value);
    template <class T>
    T info(CURLINFO which) const;
    static size_t receive(char* data, size_t size, size_t count, void* self);
    /// Where the payload goes, decided at its first byte, when the status is known.
    enum class Sink { Undecided, Memory, File, Nowhere };
    Sink chooseSink();
    /// Whether so many more bytes of payload keep within the limits of the request.
    bool mayTake(size_t length) const;
    bool closeFile();

    HttpResponse m_response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), &curl_easy_cleanup};
    Sink m_sink = Sink::Undecided;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> m_file{nullptr, &std::fclose};
    uint64_t m_received = 0;
    /// The most payload that this answer may have; for a file, with what it held before.
    uint64_t m_mostPayload = std::numeric_limits<uint64_t>::max();
    uint64_t m_mostFile = std::numeric_limits<uint64_t>::max();
    uint64_t m_fileSize = 0;
    int64_t m_bytesMoved = 0;
    Clock::time_point m_lastMoved = Clock::now();
    /// Where the window of the floor began, and what had moved by then.
    Clock::time_point m_windowStart = Clock::now();
    int64_t m_windowBytes = 0;
    bool m_tooSlow = false;
};

}  // namespace engine
