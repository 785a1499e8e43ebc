#include "sandbox/server/kit/web_server.h"

#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/platform/check.h"

namespace sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kThreads = 4;
constexpr int kNotFound = 404;

}  // namespace

struct WebServer::State {
    Handler find(const std::string& path) {
        const std::scoped_lock lock(mutex);
        for (const auto& [prefix, handler] : routes)
            if (path.starts_with(prefix)) return handler;
        return [](const httplib::Request&, httplib::Response& response) { response.status = kNotFound; };
    }

    std::mutex mutex;
    std::vector<std::pair<std::string, Handler>> routes;
    httplib::Server server;
    int port = 0;
    std::thread listener;
};

WebServer::WebServer() : m_state(std::make_unique<State>()) {
    httplib::Server& server = m_state->server;
    const auto route = [this](const httplib::Request& request, httplib::Response& response) {
        m_state->find(request.path)(request, response);
    };
    server.Get(".*", route).Post(".*", route);
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would keep a thread, and `stop`, waiting.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // The library's default lets two listeners share a port.
    server.set_socket_options([](socket_t) {});

    m_state->port = server.bind_to_any_port(kHost);
    ENGINE_CHECK(m_state->port > 0);
    m_state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    stop();
}

void WebServer::serve(std::string prefix, Handler handler) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->routes.emplace_back(std::move(prefix), std::move(handler));
}

void WebServer::stop() {
    if (!m_state->listener.joinable()) return;
    m_state->server.stop();
    m_state->listener.join();
}

std::string WebServer::url(const std::string& path) const {
    return std::string("http://") + kHost + ":" + std::to_string(m_state->port) + path;
}

}  // namespace sandbox
