#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "sandbox/server/kit/game_server.h"
#include "sandbox/server/kit/kept.h"
#include "sandbox/server/kit/records.h"

namespace sandbox {

/// One area of the game on the server, with its state and its handlers. A feature is one file, which joins
/// the server by itself:
///
///     class Shop : public Feature {
///     public:
///         explicit Shop(GameServer& owner) : Feature(owner) { handle(&Shop::buy, &Shop::list); }
///
///     private:
///         qk::CAnsBuyItem buy(const qk::CReqBuyItem& request) {
///             const Row& offer = content().row("config/etc/goods.csv", request.m_ID);
///             require(m_bought < offer.number("limit"), kNoTriesLeft);
///             player().spend(award::gold(offer.number("price")));
///             ++m_bought;
///             return {.m_Awards = {player().gain(award::goods(offer.id()))}};
///         }
///         int m_bought = 0;
///     };
///     const Enrol<Shop> kShop;
///
/// When journeys or other features need its state, declare the class in a header: `feature<Shop>()`.
class Feature {
public:
    virtual ~Feature() = default;

    /// Opens the feature for the veteran, whose level, currencies, bags and formation are already set.
    virtual void makeVeteran() {}
    /// The client has entered the main scene: the moment for notices that greet the player.
    virtual void onEnterGame() {}
    /// Runs in every pump.
    virtual void tick() {}
    /// Notes, by name, what the player's screens of this feature show when they are right, so that an ordeal
    /// can compare them with the feature's own state rather than with what it told the client.
    virtual void note(Records& records) const { (void)records; }

    /// What the feature holds of the player, for a sandbox that keeps its game between runs: the members that
    /// it keeps, by their names.
    Json::Value kept() const;
    /// Takes up what `kept` gave in an earlier run; a member that the value lacks stays as it is. Throws
    /// `kept::WrongKind` at a value of the wrong kind.
    void takeUp(const Json::Value& value);

protected:
    explicit Feature(GameServer& owner) : m_server(owner) {}

    /// Each handler is a method or a lambda that takes a request and returns its answer, or nothing.
    template <class... Handlers>
    void handle(Handlers... handlers) {
        (add(handlers), ...);
    }

    GameServer& server() const { return m_server; }
    Player& player() const { return m_server.player(); }
    const Content& content() const { return m_server.content(); }
    Random& random() const { return m_server.random(); }
    template <class Kind>
    Kind& feature() const {
        return m_server.feature<Kind>();
    }
    /// From a handler, the notice goes out ahead of the player's changes and the answer.
    template <class Notice>
    void push(const Notice& notice) const {
        m_server.push(notice);
    }
    /// Seconds since the epoch.
    static int now();
    /// Keeps the member between runs under that name, which no other feature's member has. Its type is
    /// written as `kept::toValue` can; a record lists its fields.
    template <class Member>
    void keep(std::string name, Member& member) {
        m_kept.push_back({std::move(name), [&member] { return kept::toValue(member); },
                          [&member](const Json::Value& json) { kept::fromValue(json, member); }});
    }

private:
    struct KeptMember {
        std::string name;
        std::function<Json::Value()> write;
        std::function<void(const Json::Value&)> read;
    };

    template <class Answer, class Request>
    void add(std::function<Answer(const Request&)> handler) {
        m_server.addHandler(Request::kId, [handler](qk::ByteSpan body) {
            const auto request = qk::decodeMessage<Request>(body);
            require(request.has_value());
            if constexpr (std::is_void_v<Answer>) {
                handler(*request);
                return qk::Bytes();
            } else {
                return qk::encodeFrame(handler(*request));
            }
        });
    }
    template <class Self, class Answer, class Request>
    void add(Answer (Self::*method)(const Request&)) {
        add([this, method](const Request& request) { return (static_cast<Self*>(this)->*method)(request); });
    }
    template <class Self, class Answer, class Request>
    void add(Answer (Self::*method)(const Request&) const) {
        add([this, method](const Request& request) { return (static_cast<Self*>(this)->*method)(request); });
    }
    template <class Function>
    void add(Function function) {
        add(std::function(function));
    }

    GameServer& m_server;
    std::vector<KeptMember> m_kept;
};

/// How every server makes one kind of feature.
struct FeatureKind {
    std::type_index type;
    std::unique_ptr<Feature> (*make)(GameServer&);
};
/// Filled before `main`, and only read after that.
std::vector<FeatureKind>& featureKinds();

/// A constant of this type, in the feature's file, makes it part of every server.
template <class Kind>
struct Enrol {
    Enrol() {
        featureKinds().push_back({typeid(Kind), [](GameServer& owner) -> std::unique_ptr<Feature> {
                                      return std::make_unique<Kind>(owner);
                                  }});
    }
};

}  // namespace sandbox
