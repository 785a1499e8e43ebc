#pragma once

#include <functional>
#include <memory>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace sandbox {

/// The HTTP listener, on a free loopback port, that the stand-in web services share.
class WebServer {
public:
    /// Runs on one of the listener's threads.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    WebServer();
    ~WebServer();

    /// Hands over every GET and POST whose path starts with `prefix`, such as "/account/". Any time.
    void serve(std::string prefix, Handler handler);
    /// Waits for running handlers and answers nothing more. Call it before what they use goes away.
    void stop();

    /// The address of a path that starts with "/".
    std::string url(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace sandbox
