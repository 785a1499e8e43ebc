#include "sandbox/server/kit/game_server.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>

#include "engine/platform/check.h"
#include "engine/platform/clock.h"
#include "netpackets/messages/connection.h"
#include "sandbox/server/kit/changes.h"
#include "sandbox/server/kit/feature.h"
#include "sandbox/server/kit/link.h"
#include "sandbox/server/kit/progress.h"

namespace sandbox {
namespace {

/// How long before a reconnect an answer may come again on the new link.
constexpr uint64_t kRepeatedWithinUs = 10'000'000;
/// A slow server's answers take so long, in milliseconds.
constexpr int kSlowFromMs = 10'000;
constexpr int kSlowToMs = 40'000;
/// What a server may refuse anything with: short of gold, no tries left, not yet, a bad request.
constexpr std::array kWeatherRefusals{kGoldShort, kNoTriesLeft, kNotYet, kBadRequest};

/// A request on its way through the server; `number` finds its exchange.
struct Request {
    qk::MsgId id;
    qk::Bytes body;
    size_t number;
};

qk::Bytes errorFrame(qk::MsgId id, int error) {
    return qk::encodeFrame(qk::CErrorAns{.usReqMsgID = id, .m_stResult = {.iResultID = error}});
}

/// A relay repeats no answer of the session itself: a client could not tell it from the answer to what it
/// asked again on the new link.
bool mayRepeat(qk::MsgId id) {
    switch (id) {
    case qk::kMsgLogin:
    case qk::kMsgRelogin:
    case qk::kMsgHeartbeat:
    case qk::kMsgGetMineInfo:
    case qk::kMsgGetServerData: return false;
    default: return true;
    }
}

/// The weather refuses neither the heartbeat nor the login's own steps, which a server turns down only for
/// their content, nor what has no answer.
bool mayRefuse(qk::MsgId id) {
    switch (id) {
    case qk::kMsgLogin:
    case qk::kMsgRelogin:
    case qk::kMsgHeartbeat:
    case qk::kMsgSetClientData:
    case qk::kMsgFullBlood:
    case qk::kMsgGetTalkDownInfo:
    case qk::kMsgClearEscape: return false;
    default: return true;
    }
}

}  // namespace

struct GameServer::State {
    State(std::vector<std::string> folders, uint32_t seed) : content(std::move(folders)), random(seed) {}

    void take(Request request);
    /// What an unheard request sends is lost, but what it changes stays: its link dropped meanwhile.
    void serve(const Request& request, bool isHeard = true);
    void followSession(qk::MsgId served);
    void reportChanges();
    void runTimers();
    void send(const qk::Bytes& frame);
    Exchange* find(size_t number);
    void markAnswered(size_t number, bool isRefused = false);
    void markLost(size_t number);

    void passThroughWeather(Request request);
    void dropIfDue();
    /// Whether the link may take up a connection that waits, which a slow connect holds back for a while.
    bool mayAccept();
    bool isLinkSilent() const { return silentLink == linkNumber; }
    /// On a new link, a relay gives again some of what the old one carried last.
    void repeatRecentAnswers();

    Content content;
    Random random;
    Link link;

    Player player = newPlayer(content);
    Player settled;               ///< `player` as it was last settled, so that an idle pump costs little.
    std::optional<Player> known;  ///< What the client has of it; none before the player data.
    bool isPlaying = false;       ///< Whether the present connection is that client's.

    std::vector<std::unique_ptr<Feature>> features;
    std::map<qk::MsgId, Handler> handlers;
    std::multimap<uint64_t, std::function<void()>> timers;  ///< By due time, in microseconds of the tick.

    std::vector<Exchange> requests;
    /// When each id was last sent unasked.
    std::map<qk::MsgId, uint64_t> pushedUs;
    size_t forgotten = 0;  ///< The exchanges that `forgetRequests` took from the front.
    int linkNumber = 0;
    std::map<qk::MsgId, std::deque<std::function<void(const Request&)>>> orders;
    bool isSilent = false;
    bool isMuted = false;

    Weather weather;
    Random weatherLuck{weather.seed};
    WeatherFigures figures;
    int heldBack = 0;  ///< Requests that the weather has still to hand to their handlers.
    uint64_t lastDueUs = 0;
    std::optional<uint64_t> dropDueUs;
    int dropsLink = 0;
    /// The link that has fallen silent, if any.
    int silentLink = -1;
    std::optional<uint64_t> acceptDueUs;
    struct Sent {
        uint64_t atUs;
        qk::Bytes frame;
    };
    std::deque<Sent> recentAnswers;
};

void GameServer::State::take(Request request) {
    if (isSilent) return;
    // What is sent on a silent link never arrives.
    if (isLinkSilent()) {
        ++figures.lost;
        return markLost(request.number);
    }
    auto& waiting = orders[request.id];
    if (waiting.empty()) return weather.isCalm() ? serve(request) : passThroughWeather(std::move(request));
    const auto order = std::move(waiting.front());
    waiting.pop_front();
    order(request);
}

void GameServer::State::serve(const Request& request, bool isHeard) {
    const auto handler = handlers.find(request.id);
    if (handler == handlers.end()) return logConsole("sandbox: nothing handles request %d", request.id);

    const Player before = player;
    isMuted = !isHeard;
    qk::Bytes answer;
    bool isRefused = false;
    try {
        answer = handler->second(request.body);
        // Unheard, the changes wait for the client's next login, which is told of them.
        if (isHeard) reportChanges();
    } catch (const Refusal& refusal) {
        player = before;
        answer = errorFrame(request.id, refusal.error);
        isRefused = true;
    }
    isMuted = false;
    if (!isHeard) return markLost(request.number);

    send(answer);
    markAnswered(request.number, isRefused);
    if (!answer.empty() && mayRepeat(request.id) && weather.repeatedPercent > 0)
        recentAnswers.push_back({engine::tickMicroseconds(), answer});
    if (!isRefused) followSession(request.id);
}

void GameServer::State::send(const qk::Bytes& frame) {
    if (!isMuted && !isLinkSilent()) link.send(frame);
}

Exchange* GameServer::State::find(size_t number) {
    return number >= forgotten && number - forgotten < requests.size() ? &requests[number - forgotten]
                                                                       : nullptr;
}

void GameServer::State::markAnswered(size_t number, bool isRefused) {
    if (Exchange* exchange = find(number)) {
        exchange->answeredUs = engine::tickMicroseconds();
        exchange->isRefused = isRefused;
    }
}

void GameServer::State::markLost(size_t number) {
    if (Exchange* exchange = find(number)) exchange->isLost = true;
}

void GameServer::State::passThroughWeather(Request request) {
    const uint64_t now = engine::tickMicroseconds();
    const auto anyDelayUs = [&] {
        return uint64_t{1000} *
               static_cast<uint32_t>(weatherLuck.between(0, static_cast<int>(weather.longestDelayMs)));
    };
    if (weatherLuck.chance(weather.droppedPercent) && !dropDueUs) {
        dropDueUs = now + anyDelayUs();
        dropsLink = linkNumber;
    }
    if (weatherLuck.chance(weather.lostPercent)) {
        ++figures.lost;
        return markLost(request.number);
    }
    // The settings that came later draw only when they are set, so that the others' seeds keep their runs.
    if (weather.silentPercent > 0 && weatherLuck.chance(weather.silentPercent)) {
        ++figures.silenced;
        ++figures.lost;
        silentLink = linkNumber;
        return markLost(request.number);
    }
    const bool isRefused =
        weather.refusedPercent > 0 && mayRefuse(request.id) && weatherLuck.chance(weather.refusedPercent);
    const int refusal = isRefused ? weatherLuck.pick(kWeatherRefusals) : 0;
    const bool isSlow = weather.slowPercent > 0 && weatherLuck.chance(weather.slowPercent);
    uint64_t dueUs =
        now + (isSlow ? uint64_t{1000} * static_cast<uint32_t>(weatherLuck.between(kSlowFromMs, kSlowToMs))
                      : anyDelayUs());
    if (weather.inOrder) dueUs = std::max(dueUs, lastDueUs);
    lastDueUs = std::max(lastDueUs, dueUs);
    if (dueUs > now) ++figures.delayed;
    figures.slow += isSlow;
    ++heldBack;
    timers.emplace(dueUs, [this, request = std::move(request), onLink = linkNumber, refusal] {
        --heldBack;
        const bool isHeard = onLink == linkNumber && link.hasClient() && !isLinkSilent();
        if (!isHeard) ++figures.lost;
        if (refusal == 0) return serve(request, isHeard);
        if (!isHeard) return markLost(request.number);
        ++figures.refused;
        send(errorFrame(request.id, refusal));
        markAnswered(request.number, true);
    });
}

bool GameServer::State::mayAccept() {
    if (weather.longestConnectMs == 0) return true;
    if (!link.isWaiting()) return false;
    const uint64_t now = engine::tickMicroseconds();
    if (!acceptDueUs) {
        const int delayMs = weatherLuck.between(0, static_cast<int>(weather.longestConnectMs));
        acceptDueUs = now + uint64_t{1000} * static_cast<uint32_t>(delayMs);
        figures.connectsDelayed += delayMs > 0;
    }
    if (*acceptDueUs > now) return false;
    acceptDueUs.reset();
    return true;
}

void GameServer::State::dropIfDue() {
    if (!dropDueUs || *dropDueUs > engine::tickMicroseconds()) return;
    dropDueUs.reset();
    if (dropsLink != linkNumber || !link.hasClient()) return;
    ++figures.dropped;
    link.drop();
    isPlaying = false;
}

void GameServer::State::repeatRecentAnswers() {
    const uint64_t now = engine::tickMicroseconds();
    for (const Sent& sent : recentAnswers) {
        if (now - sent.atUs > kRepeatedWithinUs || !weatherLuck.chance(weather.repeatedPercent)) continue;
        ++figures.repeated;
        link.send(sent.frame);
    }
    recentAnswers.clear();
}

void GameServer::State::followSession(qk::MsgId served) {
    switch (served) {
    case qk::kMsgLogin: known.reset(); break;
    case qk::kMsgRelogin: isPlaying = true; break;
    case qk::kMsgGetMineInfo:
        known = player;
        isPlaying = true;
        send(qk::encodeFrame(qk::CPushUserSword{.m_Sword = strengthOf(content, player)}));
        break;
    case qk::kMsgGetServerData:
        for (const auto& feature : features) feature->onEnterGame();
        break;
    default: break;
    }
}

void GameServer::State::reportChanges() {
    std::optional<qk::CPlayerLevelUp> levelUp;
    if (player != settled) {
        levelUp = settle(content, player);
        settled = player;
    }
    // What is sent on a silent link never arrives: what changed meanwhile, such as by a request of an earlier
    // link that was handled late, is told on the next link, once it resumes the game.
    if (!isPlaying || !known || player == *known || isLinkSilent()) return;
    for (const qk::Bytes& frame : changeNotices(content, *known, player)) send(frame);
    if (levelUp) send(qk::encodeFrame(*levelUp));
    known = player;
}

void GameServer::State::runTimers() {
    while (!timers.empty() && timers.begin()->first <= engine::tickMicroseconds())
        timers.extract(timers.begin()).mapped()();
}

std::vector<FeatureKind>& featureKinds() {
    static std::vector<FeatureKind> kinds;
    return kinds;
}

int Feature::now() {
    return static_cast<int>(engine::wallTime());
}

Json::Value Feature::kept() const {
    Json::Value members(Json::objectValue);
    for (const KeptMember& member : m_kept) members[member.name] = member.write();
    return members;
}

void Feature::takeUp(const Json::Value& value) {
    for (const KeptMember& member : m_kept)
        if (value.isMember(member.name)) member.read(value[member.name]);
}

GameServer::GameServer(std::vector<std::string> contentFolders, uint32_t seed)
    : m_state(std::make_unique<State>(std::move(contentFolders), seed)) {
    // By name, since the order of enrolment is the linker's and would change what the seed gives.
    std::vector<FeatureKind> kinds = featureKinds();
    std::ranges::sort(kinds, {}, [](const FeatureKind& kind) { return std::string_view(kind.type.name()); });
    for (const FeatureKind& kind : kinds) findFeature(kind.type);
}

GameServer::~GameServer() = default;

Feature& GameServer::findFeature(std::type_index kind) {
    for (const auto& made : m_state->features) {
        Feature& candidate = *made;
        if (kind == typeid(candidate)) return candidate;
    }
    const auto enrolled = std::ranges::find(featureKinds(), kind, &FeatureKind::type);
    ENGINE_CHECK(enrolled != featureKinds().end());
    auto made = enrolled->make(*this);
    return *m_state->features.emplace_back(std::move(made));
}

Records GameServer::records() const {
    Records records;
    for (const auto& each : m_state->features) each->note(records);
    return records;
}

void GameServer::addHandler(qk::MsgId id, Handler handler) {
    const bool isFirst = m_state->handlers.emplace(id, std::move(handler)).second;
    if (!isFirst) logConsole("sandbox: two features handle request %d", id);
    ENGINE_CHECK(isFirst);
}

bool GameServer::pump() {
    State& state = *m_state;
    // Before anything is read or written: what the client was sent in the last pump has reached it.
    state.dropIfDue();
    const bool accepted = state.mayAccept() && state.link.accept();
    if (accepted) {
        state.isPlaying = false;
        ++state.linkNumber;
        state.repeatRecentAnswers();
    }
    for (const auto& each : state.features) each->tick();
    state.reportChanges();

    std::vector<qk::Bytes> bodies = state.link.receive();
    for (qk::Bytes& body : bodies) {
        const auto head = qk::decodeHead(body);
        if (!head) continue;
        const size_t number = state.forgotten + state.requests.size();
        state.requests.push_back({.id = head->usMsgID,
                                  .body = body,
                                  .arrivedUs = engine::tickMicroseconds(),
                                  .link = state.linkNumber});
        state.take({head->usMsgID, std::move(body), number});
    }
    if (!state.link.hasClient()) state.isPlaying = false;

    state.runTimers();
    state.reportChanges();
    return state.link.flush() || accepted || !bodies.empty();
}

int GameServer::port() const {
    return m_state->link.port();
}

void GameServer::waitForTraffic(int milliseconds) const {
    m_state->link.wait(milliseconds);
}

Player& GameServer::player() {
    return m_state->player;
}

const Content& GameServer::content() const {
    return m_state->content;
}

Random& GameServer::random() {
    return m_state->random;
}

Json::Value GameServer::keptFeatures() const {
    Json::Value all(Json::objectValue);
    for (const auto& feature : m_state->features) {
        const Json::Value members = feature->kept();
        for (const std::string& name : members.getMemberNames()) {
            ENGINE_CHECK(!all.isMember(name));
            all[name] = members[name];
        }
    }
    return all;
}

void GameServer::takeUpFeatures(const Json::Value& kept) {
    for (const auto& feature : m_state->features) feature->takeUp(kept);
}

void GameServer::makeVeteran() {
    player() = veteranPlayer(content());
    for (const auto& each : m_state->features) each->makeVeteran();
}

void GameServer::send(const qk::Bytes& frame) {
    m_state->send(frame);
}

void GameServer::notePushed(qk::MsgId id) {
    if (!m_state->isMuted && !m_state->isLinkSilent() && m_state->link.hasClient())
        m_state->pushedUs[id] = engine::tickMicroseconds();
}

std::optional<uint64_t> GameServer::lastPushedUs(qk::MsgId id) const {
    const auto pushed = m_state->pushedUs.find(id);
    return pushed == m_state->pushedUs.end() ? std::nullopt : std::optional(pushed->second);
}

void GameServer::later(uint32_t milliseconds, std::function<void()> action) {
    m_state->timers.emplace(engine::tickMicroseconds() + uint64_t{milliseconds} * 1000, std::move(action));
}

std::vector<qk::Bytes> GameServer::receivedBodies(qk::MsgId id) const {
    std::vector<qk::Bytes> bodies;
    for (const Exchange& request : m_state->requests)
        if (request.id == id) bodies.push_back(request.body);
    return bodies;
}

std::vector<qk::Bytes> GameServer::receivedBodies() const {
    std::vector<qk::Bytes> bodies;
    for (const Exchange& request : m_state->requests) bodies.push_back(request.body);
    return bodies;
}

std::vector<int> GameServer::receivedIds() const {
    std::vector<int> ids;
    for (const Exchange& request : m_state->requests)
        if (request.id != qk::kMsgHeartbeat) ids.push_back(request.id);
    return ids;
}

std::vector<int> GameServer::unhandledIds() const {
    std::vector<int> ids = receivedIds();
    std::erase_if(ids, [this](int id) { return m_state->handlers.contains(static_cast<qk::MsgId>(id)); });
    return ids;
}

void GameServer::forgetRequests() {
    m_state->forgotten += m_state->requests.size();
    m_state->requests.clear();
}

const std::vector<Exchange>& GameServer::exchanges() const {
    return m_state->requests;
}

int GameServer::linkNumber() const {
    return m_state->linkNumber;
}

void GameServer::replaceNext(qk::MsgId id, qk::Bytes frame) {
    m_state->orders[id].emplace_back([this, answer = std::move(frame)](const Request& request) {
        if (answer.empty()) return m_state->markLost(request.number);
        send(answer);
        m_state->markAnswered(request.number);
    });
}

void GameServer::refuseNext(qk::MsgId id, int error) {
    m_state->orders[id].emplace_back([this, id, error](const Request& request) {
        send(errorFrame(id, error));
        m_state->markAnswered(request.number, true);
    });
}

void GameServer::ignoreNext(qk::MsgId id) {
    replaceNext(id, {});
}

void GameServer::delayNext(qk::MsgId id, uint32_t milliseconds) {
    m_state->orders[id].emplace_back([this, milliseconds](const Request& request) {
        later(milliseconds, [this, request] { m_state->serve(request); });
    });
}

void GameServer::forgetOrders() {
    m_state->orders.clear();
}

void GameServer::dropLink() {
    m_state->link.drop();
    m_state->isPlaying = false;
}

void GameServer::closeLink() {
    m_state->link.close();
    m_state->isPlaying = false;
}

void GameServer::setSilent(bool silent) {
    m_state->isSilent = silent;
}

void GameServer::setDown(bool down) {
    if (down) dropLink();
    m_state->link.setListening(!down);
}

void GameServer::setAnswering(bool answering) {
    if (!answering) dropLink();
    m_state->link.setAnswering(answering);
}

bool GameServer::hasClient() const {
    return m_state->link.hasClient();
}

void GameServer::setWeather(const Weather& weather) {
    m_state->weather = weather;
    m_state->weatherLuck = Random(weather.seed);
}

bool GameServer::isWeatherDrained() const {
    return m_state->heldBack == 0 && !m_state->dropDueUs && !m_state->acceptDueUs;
}

bool GameServer::isLinkSilent() const {
    return m_state->isLinkSilent();
}

const WeatherFigures& GameServer::weatherFigures() const {
    return m_state->figures;
}

}  // namespace sandbox
