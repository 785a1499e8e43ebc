#include "tests/support/nginx.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

constexpr const char* kProgram = "/usr/sbin/nginx";
constexpr int kTries = 5;
constexpr const char* kConfiguration = R"(daemon off; master_process off; pid pid; events {{}}
http {{
    access_log off;
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
    server {{ listen 127.0.0.1:{}; root files; }}
}})";

int freePort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const bool bound = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    return bound ? ntohs(address.sin_port) : 0;
}

}  // namespace

Nginx::Nginx(const std::map<std::string, std::string>& files) {
    for (const auto& [name, content] : files) writeFile(m_folder.path("files/" + name), content);
    // Another test may take the port first.
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (start()) return;
    }
    throw std::runtime_error("nginx does not start");
}

bool Nginx::start() {
    m_port = freePort();
    const std::string prefix = m_folder.path();
    writeFile(prefix + "nginx.conf", fmt::format(kConfiguration, m_port));
    const char* arguments[] = {kProgram, "-p", prefix.c_str(), "-c", "nginx.conf", "-e", "stderr", nullptr};
    if (posix_spawn(&m_process, kProgram, nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        return false;

    // It writes this file once it listens.
    while (!std::filesystem::exists(prefix + "pid")) {
        if (waitpid(m_process, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Nginx::~Nginx() {
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
}

std::string Nginx::url(const std::string& name) const {
    return fmt::format("http://127.0.0.1:{}/{}", m_port, name);
}

}  // namespace support
