#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server/kit/web_server.h"

namespace sandbox {

/// The stand-in for the game's own account server: register, log in, suggest an account. Any thread.
class AccountServer {
public:
    /// A register or login form, as it arrived.
    struct Form {
        std::string path;
        std::string name;
        std::string password;

        bool operator==(const Form&) const = default;
    };

    static constexpr const char* kRegisterPath = "/account/register";
    static constexpr const char* kLoginPath = "/account/login";
    static constexpr const char* kSuggestPath = "/account/suggest";

    explicit AccountServer(WebServer& web);

    void addAccount(const std::string& name, const std::string& password);
    /// Each account's name and the hash of its password, which is all that is kept between runs.
    std::map<std::string, std::string> hashes() const;
    void restore(std::map<std::string, std::string> hashes);
    /// What a login to that account is given.
    static std::string openIdOf(const std::string& name);
    static std::string openKeyOf(const std::string& name);

    std::vector<Form> received() const;
    /// A server that is down answers 503.
    void setDown(bool down);
    /// The next request gets this body in place of its answer.
    void answerNext(std::string body);
    /// A slow server: while it holds, each request waits for its answer until the holding ends; with a
    /// name, only the forms for that account wait.
    void setHolding(bool holding, std::string onlyName = {});

private:
    void answer(const httplib::Request& request, httplib::Response& response);
    std::string registerAccount(const Form& form);
    std::string logIn(const Form& form) const;
    std::string suggest();

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_hashes;  ///< By name
    std::vector<Form> m_received;
    std::optional<std::string> m_nextBody;
    bool m_down = false;
    bool m_holding = false;
    std::string m_heldName;
    std::condition_variable m_released;
    int m_suggestions = 0;
};

}  // namespace sandbox
