#include "sandbox/server/account_server.h"

#include <utility>

#include <httplib.h>
#include <json/json.h>

namespace sandbox {
namespace {

constexpr int kUnavailable = 503;
constexpr int kFirstSuggestion = 1001;

std::string toText(const Json::Value& value) {
    return Json::writeString(Json::StreamWriterBuilder(), value);
}

std::string failure(const char* reason) {
    Json::Value answer;
    answer["result"] = 1;
    answer["resultstr"] = reason;
    return toText(answer);
}

std::string success(const std::string& name) {
    Json::Value answer;
    answer["result"] = 0;
    answer["resultstr"] = "ok";
    answer["openid"] = AccountServer::openIdOf(name);
    answer["openkey"] = AccountServer::openKeyOf(name);
    return toText(answer);
}

}  // namespace

AccountServer::AccountServer(WebServer& web) {
    for (const char* path : {kRegisterPath, kLoginPath, kSuggestPath})
        web.serve(path, std::bind_front(&AccountServer::answer, this));
}

void AccountServer::addAccount(const std::string& name, const std::string& password) {
    const std::scoped_lock lock(m_mutex);
    m_passwords[name] = password;
}

std::string AccountServer::openIdOf(const std::string& name) {
    return "id-" + name;
}

std::string AccountServer::openKeyOf(const std::string& name) {
    return "open-key-" + name;
}

std::vector<AccountServer::Form> AccountServer::received() const {
    const std::scoped_lock lock(m_mutex);
    return m_received;
}

void AccountServer::setDown(bool down) {
    const std::scoped_lock lock(m_mutex);
    m_down = down;
}

void AccountServer::answerNext(std::string body) {
    const std::scoped_lock lock(m_mutex);
    m_nextBody = std::move(body);
}

void AccountServer::answer(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(m_mutex);
    const Form form{request.path, request.get_param_value("nickname"), request.get_param_value("passwd")};
    if (form.path != kSuggestPath) m_received.push_back(form);
    if (m_down) {
        response.status = kUnavailable;
        return;
    }
    const std::string body = m_nextBody                   ? *std::exchange(m_nextBody, std::nullopt)
                             : form.path == kRegisterPath ? registerAccount(form)
                             : form.path == kLoginPath    ? logIn(form)
                                                          : suggest();
    response.set_content(body, "application/json");
}

std::string AccountServer::registerAccount(const Form& form) {
    if (form.name.empty() || form.password.empty()) return failure("Give a name and a password.");
    if (!m_passwords.emplace(form.name, form.password).second) return failure("That name is taken.");
    return success(form.name);
}

std::string AccountServer::logIn(const Form& form) const {
    const auto account = m_passwords.find(form.name);
    if (account == m_passwords.end() || account->second != form.password)
        return failure("Wrong name or password.");
    return success(form.name);
}

std::string AccountServer::suggest() {
    const std::string number = std::to_string(kFirstSuggestion + m_suggestions++);
    Json::Value answer;
    answer["ret"] = 0;
    answer["nick"] = "guest" + number;
    answer["pass"] = "lotus" + number;
    return toText(answer);
}

}  // namespace sandbox
