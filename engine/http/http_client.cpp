/*
 * Runs HTTP requests on one background thread through a libcurl multi handle. `send` appends a job
 * to the unfinished list, the worker turns the first few into transfers and drives them, and ended
 * ones move to the finished list, from which `pump` runs their callbacks on its caller's thread. A
 * mutex guards both lists and the progress. The worker releases it around network work and `pump`
 * around callbacks, so other callers are not held up by either.
 */
#include "engine/http/http_client.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/http/http_transfer.h"

namespace engine {
namespace {

/// How often quiet transfers are checked against their read time-outs.
constexpr int kPollMilliseconds = 100;

// Not copyable, because a second destructor would undo the one global start twice.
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
        // The worker may be asleep on the condition or in curl_multi_poll, and each needs its own
        // wake-up. The join below then waits only for its current round.
        curl_multi_wakeup(m_connections.get());
        if (m_thread.joinable()) m_thread.join();
    }

    void enqueue(HttpRequest request, Callback callback) {
        const std::lock_guard lock(m_mutex);
        m_unfinished.push_back({std::move(request), std::move(callback)});
        // The first request starts the thread, so a client that sends nothing has none. The new
        // thread waits for the lock that is held here.
        if (!m_thread.joinable()) m_thread = std::thread(&Worker::run, this);
        m_changed.notify_all();
        curl_multi_wakeup(m_connections.get());
    }

    void deliver() {
        std::unique_lock lock(m_mutex);
        // The list is taken out under the lock and its callbacks run without it, so that a
        // callback may itself send a request or ask for the progress. Jobs that finish meanwhile
        // wait for the next call.
        std::vector<Finished> finished = std::exchange(m_finished, {});
        lock.unlock();
        for (Finished& job : finished) {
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
        // Looks at transfers only: finished jobs may still wait for `deliver` when this returns
        // true.
        return m_changed.wait_for(lock, limit, [this] { return m_unfinished.empty(); });
    }

private:
    struct Job {
        HttpRequest request;
        Callback callback;
        /// Once it runs.
        std::unique_ptr<HttpTransfer> transfer = nullptr;
    };
    struct Finished {
        HttpResponse response;
        Callback callback;
    };

    /// Runs the requests side by side, so that a slow server holds up only its own: a sign-in behind a check
    /// of another account, say.
    void run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_stopping || !m_unfinished.empty(); });
            if (m_stopping) break;
            startWaiting();

            lock.unlock();
            int running = 0;
            // Runs without the lock. Apart from curl_multi_wakeup, which libcurl allows from any
            // thread, only the worker uses the multi handle while it runs.
            const bool broken = curl_multi_perform(m_connections.get(), &running) != CURLM_OK;
            // The results are copied out because a message does not outlive the removal of its
            // handle, which `finishDone` does later.
            std::map<CURL*, CURLcode> done;
            int left = 0;
            while (const CURLMsg* message = curl_multi_info_read(m_connections.get(), &left)) {
                if (message->msg == CURLMSG_DONE) done[message->easy_handle] = message->data.result;
            }
            lock.lock();

            finishDone(done, broken);
            if (m_unfinished.empty()) continue;
            lock.unlock();
            // Returns early on network activity or a wake-up. A wake-up sent before the call is
            // not lost: it ends the next poll at once.
            curl_multi_poll(m_connections.get(), nullptr, 0, kPollMilliseconds, nullptr);
            lock.lock();
        }
        // Breaks off what runs; no callback of it will run.
        for (const Job& job : m_unfinished) {
            // Jobs still in the queue have no transfer. A handle has to leave the multi handle
            // before it is cleaned up, so this comes ahead of the clear that destroys the
            // transfers.
            if (job.transfer) curl_multi_remove_handle(m_connections.get(), job.transfer->handle());
        }
        m_unfinished.clear();
    }

    /// Under the lock.
    void startWaiting() {
        // Counts from the front of the list, where the started jobs stand. Of six jobs the first
        // four start; when the second ends and is erased, the fifth moves into fourth place and
        // starts in a later round.
        int running = 0;
        for (Job& job : m_unfinished) {
            if (running == kMostAtOnce) break;
            ++running;
            if (job.transfer) continue;
            job.transfer = std::make_unique<HttpTransfer>(std::move(job.request), m_trustedCertificates);
            curl_multi_add_handle(m_connections.get(), job.transfer->handle());
        }
    }

    /// Under the lock: hands over the transfers that have ended, and notes the progress of the first GET.
    void finishDone(const std::map<CURL*, CURLcode>& done, bool broken) {
        m_progress = {};
        for (auto job = m_unfinished.begin(); job != m_unfinished.end();) {
            HttpTransfer* transfer = job->transfer.get();
            // Jobs start in list order, so behind the first one without a transfer none has
            // started.
            if (!transfer) break;
            const auto result = done.find(transfer->handle());
            // A result from libcurl goes before the other two reasons. When the multi handle
            // itself fails, every started transfer without a result is ended, so that its callback
            // still comes and the loop does not go on retrying it.
            const std::optional<CURLcode> ending = result != done.end() ? std::optional(result->second)
                                                   : broken             ? std::optional(CURLE_FAILED_INIT)
                                                   : transfer->hasStalled()
                                                       ? std::optional(CURLE_OPERATION_TIMEDOUT)
                                                       : std::nullopt;
            if (!ending) {
                if (m_progress.url.empty()) m_progress = transfer->progress();
                ++job;
                continue;
            }
            curl_multi_remove_handle(m_connections.get(), transfer->handle());
            // Jobs are added as they end, so a short request may get its callback before a longer
            // one that was sent earlier.
            m_finished.push_back({transfer->finish(*ending), std::move(job->callback)});
            job = m_unfinished.erase(job);
            m_changed.notify_all();
        }
    }

    /// Transfers that run at once; the rest wait in order.
    static constexpr int kMostAtOnce = 4;

    // Declared first so that it is destroyed last: the global cleanup must follow that of the
    // multi handle and the transfers.
    CurlLibrary m_library;
    /// Keeps connections open from one request to the next.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_connections{curl_multi_init(),
                                                                        &curl_multi_cleanup};
    const std::string m_trustedCertificates;

    mutable std::mutex m_mutex;
    // Shared by the worker, which waits for jobs, and by callers waiting for idleness; hence
    // notify_all, as waking just one could pick the wrong sleeper.
    std::condition_variable m_changed;
    std::atomic<bool> m_stopping = false;
    /// In the order of sending; the first few run.
    std::list<Job> m_unfinished;
    std::vector<Finished> m_finished;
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
