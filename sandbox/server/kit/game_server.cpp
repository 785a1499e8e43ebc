#include "sandbox/server/kit/game_server.h"

#include <algorithm>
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

struct Request {
    qk::MsgId id;
    qk::Bytes body;
};

qk::Bytes errorFrame(qk::MsgId id, int error) {
    return qk::encodeFrame(qk::CErrorAns{.usReqMsgID = id, .m_stResult = {.iResultID = error}});
}

}  // namespace

struct GameServer::State {
    State(std::vector<std::string> folders, uint32_t seed) : content(std::move(folders)), random(seed) {}

    void take(const Request& request);
    void serve(const Request& request);
    void followSession(qk::MsgId served);
    void reportChanges();
    void runTimers();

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

    std::vector<Request> requests;
    std::map<qk::MsgId, std::deque<std::function<void(const Request&)>>> orders;
    bool isSilent = false;
};

void GameServer::State::take(const Request& request) {
    requests.push_back(request);
    if (isSilent) return;
    auto& waiting = orders[request.id];
    if (waiting.empty()) return serve(request);
    const auto order = std::move(waiting.front());
    waiting.pop_front();
    order(request);
}

void GameServer::State::serve(const Request& request) {
    const auto handler = handlers.find(request.id);
    if (handler == handlers.end()) return logConsole("sandbox: nothing handles request %d", request.id);

    const Player before = player;
    try {
        const qk::Bytes answer = handler->second(request.body);
        reportChanges();
        link.send(answer);
        followSession(request.id);
    } catch (const Refusal& refusal) {
        player = before;
        link.send(errorFrame(request.id, refusal.error));
    }
}

void GameServer::State::followSession(qk::MsgId served) {
    switch (served) {
    case qk::kMsgLogin: known.reset(); break;
    case qk::kMsgRelogin: isPlaying = true; break;
    case qk::kMsgGetMineInfo:
        known = player;
        isPlaying = true;
        link.send(qk::encodeFrame(qk::CPushUserSword{.m_Sword = strengthOf(content, player)}));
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
    if (!isPlaying || !known || player == *known) return;
    for (const qk::Bytes& frame : changeNotices(content, *known, player)) link.send(frame);
    if (levelUp) link.send(qk::encodeFrame(*levelUp));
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

void GameServer::addHandler(qk::MsgId id, Handler handler) {
    const bool isFirst = m_state->handlers.emplace(id, std::move(handler)).second;
    if (!isFirst) logConsole("sandbox: two features handle request %d", id);
    ENGINE_CHECK(isFirst);
}

bool GameServer::pump() {
    State& state = *m_state;
    const bool accepted = state.link.accept();
    if (accepted) state.isPlaying = false;
    for (const auto& each : state.features) each->tick();
    state.reportChanges();

    std::vector<qk::Bytes> bodies = state.link.receive();
    for (qk::Bytes& body : bodies)
        if (const auto head = qk::decodeHead(body)) state.take({head->usMsgID, std::move(body)});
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

void GameServer::makeVeteran() {
    player() = veteranPlayer(content());
    for (const auto& each : m_state->features) each->makeVeteran();
}

void GameServer::send(const qk::Bytes& frame) {
    m_state->link.send(frame);
}

void GameServer::later(uint32_t milliseconds, std::function<void()> action) {
    m_state->timers.emplace(engine::tickMicroseconds() + uint64_t{milliseconds} * 1000, std::move(action));
}

std::vector<qk::Bytes> GameServer::receivedBodies(qk::MsgId id) const {
    std::vector<qk::Bytes> bodies;
    for (const Request& request : m_state->requests)
        if (request.id == id) bodies.push_back(request.body);
    return bodies;
}

std::vector<qk::Bytes> GameServer::receivedBodies() const {
    std::vector<qk::Bytes> bodies;
    for (const Request& request : m_state->requests) bodies.push_back(request.body);
    return bodies;
}

std::vector<int> GameServer::receivedIds() const {
    std::vector<int> ids;
    for (const Request& request : m_state->requests)
        if (request.id != qk::kMsgHeartbeat) ids.push_back(request.id);
    return ids;
}

std::vector<int> GameServer::unhandledIds() const {
    std::vector<int> ids = receivedIds();
    std::erase_if(ids, [this](int id) { return m_state->handlers.contains(static_cast<qk::MsgId>(id)); });
    return ids;
}

void GameServer::forgetRequests() {
    m_state->requests.clear();
}

void GameServer::replaceNext(qk::MsgId id, qk::Bytes frame) {
    m_state->orders[id].emplace_back([this, answer = std::move(frame)](const Request&) { send(answer); });
}

void GameServer::refuseNext(qk::MsgId id, int error) {
    replaceNext(id, errorFrame(id, error));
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

}  // namespace sandbox
