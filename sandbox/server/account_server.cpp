/*
 * Answers registration, login and name suggestions over HTTP with JSON bodies. Requests on the
 * three paths go through `answer`, which can hold them back, then sends a 503, a prepared body or
 * the result of the matching helper. Those helpers use the account map without locking, because
 * `answer` already holds the mutex. Ids and keys are derived from the name alone, so a login
 * stores nothing.
 */
#include "sandbox/server/account_server.h"

#include <stdexcept>
#include <utility>

#include <httplib.h>
#include <json/json.h>
#include <sodium.h>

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

/// A stand-in keeps no password that a stolen file would give away; the lightest settings keep journeys
/// quick.
std::string hashOf(const std::string& password) {
    // The hash is a terminated string that carries its own salt and cost settings, so verifying
    // needs nothing else stored.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw std::runtime_error("cannot hash a password");
    return hash;
}

bool matches(const std::string& hash, const std::string& password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace

AccountServer::AccountServer(WebServer& web) {
    // A repeated start returns 1, so only a negative value is a failure.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
    for (const char* path : {kRegisterPath, kLoginPath, kSuggestPath})
        web.serve(path, std::bind_front(&AccountServer::answer, this));
}

void AccountServer::addAccount(const std::string& name, const std::string& password) {
    const std::scoped_lock lock(m_mutex);
    // Replaces the hash of an existing name, which `registerAccount` would refuse.
    m_hashes[name] = hashOf(password);
}

std::map<std::string, std::string> AccountServer::hashes() const {
    const std::scoped_lock lock(m_mutex);
    return m_hashes;
}

void AccountServer::restore(std::map<std::string, std::string> hashes) {
    const std::scoped_lock lock(m_mutex);
    m_hashes = std::move(hashes);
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

// The body serves one request; a second call before then replaces it.
void AccountServer::answerNext(std::string body) {
    const std::scoped_lock lock(m_mutex);
    m_nextBody = std::move(body);
}

void AccountServer::setHolding(bool holding, std::string onlyName) {
    {
        const std::scoped_lock lock(m_mutex);
        m_holding = holding;
        m_heldName = std::move(onlyName);
    }
    // Wakes every waiter, since each one tests its own name against the new state.
    m_released.notify_all();
}

void AccountServer::answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(m_mutex);
    const Form form{request.path, request.get_param_value("nickname"), request.get_param_value("passwd")};
    // Recorded before the wait, so `received` already shows a request that is still held.
    if (form.path != kSuggestPath) m_received.push_back(form);
    // Waiting gives up the mutex, so the setters can still run. With holding on and the held name
    // "ann", "bob" passes and "ann" waits; an empty held name holds everyone.
    m_released.wait(lock, [&] { return !m_holding || (!m_heldName.empty() && form.name != m_heldName); });
    // Tested after the wait, so going down also reaches held requests; a prepared body stays for
    // later.
    if (m_down) {
        response.status = kUnavailable;
        return;
    }
    // A prepared body bypasses the helpers, so a registration answered this way creates no
    // account.
    const std::string body = m_nextBody                   ? *std::exchange(m_nextBody, std::nullopt)
                             : form.path == kRegisterPath ? registerAccount(form)
                             : form.path == kLoginPath    ? logIn(form)
                                                          : suggest();
    response.set_content(body, "application/json");
}

std::string AccountServer::registerAccount(const Form& form) {
    if (form.name.empty() || form.password.empty()) return failure("Give a name and a password.");
    if (m_hashes.contains(form.name)) return failure("That name is taken.");
    m_hashes.emplace(form.name, hashOf(form.password));
    return success(form.name);
}

std::string AccountServer::logIn(const Form& form) const {
    const auto account = m_hashes.find(form.name);
    // The lookup must be tested first, as the end iterator has no hash to compare.
    if (account == m_hashes.end() || !matches(account->second, form.password))
        return failure("Wrong name or password.");
    return success(form.name);
}

std::string AccountServer::suggest() {
    // Accounts kept from an earlier run have taken some of the names.
    std::string number;
    // The counter moves on even past taken names: from 0, with guest1001 taken, the answer is
    // guest1002 and the counter ends at 2. The name is not reserved.
    do {
        number = std::to_string(kFirstSuggestion + m_suggestions++);
    } while (m_hashes.contains("guest" + number));
    Json::Value answer;
    answer["ret"] = 0;
    answer["nick"] = "guest" + number;
    answer["pass"] = "lotus" + number;
    return toText(answer);
}

}  // namespace sandbox
