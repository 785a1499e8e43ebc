#include "engine/http/http_client.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/http/http_transfer.h"

namespace engine {
namespace {

/// How often a quiet transfer is checked against its read time-out.
constexpr int kPollMilliseconds = 100;

struct CurlLibrary {
    CurlLibrary() { ENGINE_CHECK(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK); }
    ~CurlLibrary() { curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

}  // namespace

class HttpClient::Worker {
public:
    explicit Worker(std::string trustedCertificates) : m_trustedCertificates(std::move(trustedCertificates)) {
        ENGINE_CHECK(m_connections);
    }

    ~Worker() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        curl_multi_wakeup(m_connections.get());
        if (m_thread.joinable()) m_thread.join();
    }

    void enqueue(HttpRequest request, Callback callback) {
        const std::lock_guard lock(m_mutex);
        m_unfinished.push_back({std::move(request), {}, std::move(callback)});
        if (!m_thread.joinable()) m_thread = std::thread(&Worker::run, this);
        m_changed.notify_all();
    }

    void deliver() {
        std::unique_lock lock(m_mutex);
        std::vector<Job> finished = std::exchange(m_finished, {});
        lock.unlock();
        for (Job& job : finished) {
            if (job.callback) job.callback(job.response);
        }
    }

    HttpProgress progress() const {
        const std::lock_guard lock(m_mutex);
        return m_progress;
    }

    bool hasUndelivered() const {
        const std::lock_guard lock(m_mutex);
        return !m_unfinished.empty() || !m_finished.empty();
    }

    bool waitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_unfinished.empty(); });
    }

private:
    struct Job {
        HttpRequest request;
        HttpResponse response;
        Callback callback;
    };

    void run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_stopping || !m_unfinished.empty(); });
            if (m_stopping) return;

            HttpRequest request = std::move(m_unfinished.front().request);
            lock.unlock();
            HttpResponse response = perform(std::move(request));
            lock.lock();

            m_progress = {};
            m_finished.push_back({{}, std::move(response), std::move(m_unfinished.front().callback)});
            m_unfinished.pop_front();
            m_changed.notify_all();
        }
    }

    HttpResponse perform(HttpRequest request) {
        HttpTransfer transfer(std::move(request), m_trustedCertificates);
        curl_multi_add_handle(m_connections.get(), transfer.handle());
        const CURLcode result = drive(transfer);
        curl_multi_remove_handle(m_connections.get(), transfer.handle());
        return transfer.finish(result);
    }

    CURLcode drive(HttpTransfer& transfer) {
        while (!m_stopping) {
            int count = 0;
            if (curl_multi_perform(m_connections.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
            if (const CURLMsg* done = curl_multi_info_read(m_connections.get(), &count))
                return done->data.result;
            if (transfer.hasStalled()) return CURLE_OPERATION_TIMEDOUT;
            {
                const std::lock_guard lock(m_mutex);
                m_progress = transfer.progress();
            }
            curl_multi_poll(m_connections.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    CurlLibrary m_library;
    /// Keeps connections open from one request to the next.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_connections{curl_multi_init(),
                                                                        &curl_multi_cleanup};
    const std::string m_trustedCertificates;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<bool> m_stopping = false;
    /// The first is the one that runs.
    std::deque<Job> m_unfinished;
    std::vector<Job> m_finished;
    HttpProgress m_progress;
    std::thread m_thread;
};

HttpClient::HttpClient(std::string trustedCertificates)
    : m_worker(std::make_unique<Worker>(std::move(trustedCertificates))) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback callback) {
    m_worker->enqueue(std::move(request), std::move(callback));
}

void HttpClient::pump() {
    m_worker->deliver();
}

HttpProgress HttpClient::progress() const {
    return m_worker->progress();
}

bool HttpClient::hasUndelivered() const {
    return m_worker->hasUndelivered();
}

bool HttpClient::waitForTransfers(std::chrono::milliseconds limit) {
    return m_worker->waitUntilIdle(limit);
}

}  // namespace engine
