// Reconnects on a storm, with the game server up all along: the link drops, by the weather or by the test,
// and the player takes the offer to reconnect at once. Every reconnect must end back in the game. It prints
// its figures; QORVEX_LENGTH=10 plays 200 reconnects, and QORVEX_WEATHER plays another weather than `storm`.

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "gamemain/app/game_app.h"
#include "netpackets/message_ids.h"
#include "tests/support/ordeal.h"

namespace {

/// The longest that a reconnect may take, in game time: three relogins that the weather loses, each awaited
/// for twenty seconds and followed by a new link three seconds later, with room for slow answers.
constexpr auto kLongestReconnect = 90s;

struct ReconnectStorm : Ordeal {
    enum class Outcome { InGame, LostAgain, AtLogin, Stuck };

    bool isOffered() const { return isOpen(PWN_MSG_BOX) && gameApp().getGameState() == GAME_STATE_OFFLINE; }

    /// Takes the offer to reconnect, and plays until the reconnect has an outcome.
    Outcome reconnect() {
        tapText(PWN_MSG_BOX, "Reconnect");
        for (auto waited = 0ms; waited < kLongestReconnect; waited += 25ms) {
            pass(25ms);
            if (isOpen(PWN_LOGIN)) return Outcome::AtLogin;
            if (isOffered()) return Outcome::LostAgain;
            if (gameApp().getGameState() == GAME_STATE_IN_GAME && !isOpen(PWN_PLEASE_WAIT))
                return Outcome::InGame;
        }
        return Outcome::Stuck;
    }

    struct {
        int taps = 0;
        int inGame = 0;
        int lostAgain = 0;
        int atLogin = 0;
        int stuck = 0;
        /// Ended in the game by a fresh login, as when the server's answer to a relogin was lost.
        int afresh = 0;
    } figures;
};

TEST_F(ReconnectStorm, EveryReconnectEndsInTheGameWhileTheServerIsUp) {
    const auto started = std::chrono::steady_clock::now();
    const char* weather = std::getenv("QORVEX_WEATHER");
    enterGame();
    server.setWeather(
        *sandbox::Weather::parse(fmt::format("{},seed={}", weather ? weather : "storm", seedSetting())));
    const int wanted = rounds(20);
    while (figures.inGame < wanted) {
        // Now and then the weather has dropped the link already.
        if (!isOffered()) {
            pass(std::chrono::milliseconds(below(3000)));
            if (!isOffered()) server.dropLink();
        }
        waitUntil("the offer to reconnect", [this] { return isOffered() || isOpen(PWN_LOGIN); });
        if (isOpen(PWN_LOGIN)) {
            ++figures.atLogin;
            ADD_FAILURE() << "the game ended at the login screen while it waited for its offer to reconnect";
            waitUntilInGame();
            continue;
        }
        ++figures.taps;
        const int logins = server.count(qk::kMsgLogin);
        switch (reconnect()) {
        case Outcome::InGame:
            ++figures.inGame;
            figures.afresh += server.count(qk::kMsgLogin) > logins;
            break;
        case Outcome::LostAgain: ++figures.lostAgain; break;
        case Outcome::AtLogin:
            ++figures.atLogin;
            ADD_FAILURE() << "reconnect " << figures.taps << " ended at the login screen";
            tap(PWN_LOGIN, 101);
            waitUntilInGame();
            break;
        case Outcome::Stuck:
            ++figures.stuck;
            FAIL() << "reconnect " << figures.taps << " had no outcome in " << kLongestReconnect.count()
                   << " s";
        }
    }
    const sandbox::WeatherFigures& storm = server.weatherFigures();
    fmt::print(
        "QORVEX_SEED={}: {} reconnects ended in the game ({} by a fresh login), {} lost their link again, {} "
        "at "
        "the login screen, {} without an outcome; {} taps on the offer; {} relogins, {} logins; the weather "
        "delayed {}, lost {}, repeated {} answers and dropped {} links; {:.1f} s\n",
        seedSetting(), figures.inGame, figures.afresh, figures.lostAgain, figures.atLogin, figures.stuck,
        figures.taps, server.count(qk::kMsgRelogin), server.count(qk::kMsgLogin), storm.delayed, storm.lost,
        storm.repeated, storm.dropped,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    EXPECT_EQ(figures.atLogin, 0);
    EXPECT_EQ(figures.stuck, 0);
}

}  // namespace
