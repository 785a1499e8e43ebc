// An impatient player on a phone's network: answers late, crossed, lost or repeated, links dropped, and a
// player who taps twice and picks again before anything answers. After each frame and at each quiet moment it
// checks what a player would lose. QORVEX_MINUTES=15 plays one seed for that long in real time and prints its
// figures; tools/weather-ordeal runs several seeds so. QORVEX_WEATHER=storm (or any weather that the sandbox
// takes) plays another weather than `phone`. QORVEX_CONSOLE=LINES prints so many of the client's last console
// lines with each failure that it prints, for a replay.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/controls/control.h"
#include "engine/controls/scroll_view.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "gamemain/account/login_logic.h"
#include "gamemain/app/game_app.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/net/requests_in_flight.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/ui/busy_overlay.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/windows/common/msg_tip.h"
#include "hosts/desktop/window_view.h"
#include "netpackets/message_ids.h"
#include "netpackets/messages/player_status.h"
#include "tags/account.h"
#include "tests/support/ordeal.h"

namespace {

using RealClock = std::chrono::steady_clock;

/// What a check protects. `kScreens` is a screen that looks for nodes that its layout lacks, as one does that
/// is built after it closed. `kShown` is what an open screen shows against the sandbox's records, `kLeft` a
/// window that an answer opens after the player left the screen that asked, `kTaps` a tap on a button that
/// changes nothing on the screen and says nothing, `kBusy` "One moment..." without a way out.
enum class Check { kHoldings, kPositions, kWindows, kRepeats, kLogin, kScreens, kShown, kLeft, kTaps, kBusy };
constexpr const char* kCheckNames[] = {"holdings", "positions", "windows", "repeats", "login",
                                       "screens",  "shown",     "left",    "taps",    "busy"};

/// The checks that the client still fails on a phone's network, while their mends are under way: they print
/// and count their failures, but fail a run only under QORVEX_STRICT=1, which tools/weather-ordeal sets.
/// Today the client passes every check, and each fails a run.
const std::set<Check> kAwaitingMends = {};

bool isStrict() {
    const char* strict = std::getenv("QORVEX_STRICT");
    return strict && std::string_view(strict) == "1";
}

constexpr int kMovesInARound = 100;
/// A quiet moment comes after so many moves.
constexpr int kMovesBetweenQuiets = 40;
/// A role makes way for another after so many moves.
constexpr int kMovesOfARole = 600;
/// The longest wait for the weather to drain and the client to settle, in game time.
constexpr auto kLongestQuiet = 60s;
constexpr uint64_t kUsPerMs = 1000;
/// What follows a tap, a new link or an answer to what the player asked within this is taken to be its
/// effect, such as a fight that opens after its answer's playback has begun.
constexpr uint64_t kMomentUs = 3'000 * kUsPerMs;
/// A refresh wanted again while the same one stands may go out beside it once that one has stood this long.
constexpr uint64_t kPresumedLostUs = RequestsInFlight::kPresumedLostMs * kUsPerMs;
/// Without a tap, the same request at most so many times within `kRepeatSpanUs`.
constexpr int kMostAsksWithoutTap = 4;
constexpr uint64_t kRepeatSpanUs = 20'000 * kUsPerMs;
constexpr uint64_t kFrameUs = 25 * kUsPerMs;
/// A login ends in the game or back where a new try works, and waits for none of its answers longer than the
/// client's 20 s and the frames that it takes to turn the player back.
constexpr uint64_t kLoginStepBoundUs = 25'000 * kUsPerMs;
/// The failures of one kind (a check and the request or window that it names) that a run prints in full.
constexpr int kFailuresPrinted = 4;
constexpr size_t kConsoleKept = 2000;
/// A tap on a button changes what the screen shows, or brings a word (the busy overlay, a tip, a box), within
/// this.
constexpr uint64_t kTapBoundUs = 1'500 * kUsPerMs;
/// "One moment..." offers its way out after `kBusyWayOutAfterMs`; it stands no longer than this without one.
constexpr uint64_t kBusyBoundUs = (kBusyWayOutAfterMs + 1'000) * kUsPerMs;
/// A window that opens so soon after a tap is the tap's; one that opens so soon after an answer, the
/// answer's.
constexpr uint64_t kTapsOwnUs = 500 * kUsPerMs;
constexpr uint64_t kAnswersOwnUs = 100 * kUsPerMs;

/// The bags that a request names positions in.
enum Bags : unsigned { kCards = 1, kEquipment = 2, kItems = 4 };

/// Every request that names positions of the bags, and the bags whose positions it can change.
const std::map<int, unsigned> kPositionRequests = {
    {qk::kMsgReplaceHero, kCards | kEquipment},
    {qk::kMsgExChangeHero, kCards},
    {qk::kMsgResolveHero, kCards | kItems},
    {qk::kMsgUpHero, kCards},
    {qk::kMsgPassHero, kCards},
    {qk::kMsgCardTrainConfirm, kCards | kItems},
    {qk::kMsgHeroInnerPass, kCards},
    {qk::kMsgReplaceEquip, kEquipment},
    {qk::kMsgSoldEquip, kEquipment},
    {qk::kMsgUpEquip, kEquipment | kItems},
    {qk::kMsgResolveEquip, kEquipment | kItems},
    {qk::kMsgPassEquip, kEquipment},
    {qk::kMsgUpSecret, kEquipment},
    {qk::kMsgUseProp, kItems},
    {qk::kMsgSoldItem, kItems},
};

/// Requests that begin or renew a session: their answers explain what the game opens.
const std::set<int> kSessionRequests = {qk::kMsgLogin, qk::kMsgRelogin, qk::kMsgCreateRole,
                                        qk::kMsgGetMineInfo, qk::kMsgGetServerData};

/// The requests of the login's steps, each of which it waits for only so long.
const std::set<int> kLoginSteps = {qk::kMsgLogin, qk::kMsgRelogin, qk::kMsgCreateRole, qk::kMsgGetMineInfo};

/// Requests that have no answer: the client never waits for one, and the sandbox's serving them explains
/// nothing that the client does.
const std::set<int> kUnanswered = {qk::kMsgSetClientData, qk::kMsgFullBlood, qk::kMsgGetTalkDownInfo,
                                   qk::kMsgClearEscape};

/// Requests that a screen asks on its own clock while it is open, and how often: the boss's ranking every 3 s
/// while the battlefield stands. Without a tap such a request goes out once a period, and once more when a
/// want waited for the answer before; never again while the one before is unanswered.
const std::map<int, uint64_t> kPolledUs = {{qk::kMsgGetGBHurtRank, 3'000 * kUsPerMs}};

/// Windows that open by themselves when the client has something to say: tips, boxes, the busy overlay.
const std::set<WindowId> kNoticeWindows = {PWN_MSG_TIP, PWN_MSG_BOX, PWN_LOADING, PWN_LOAD, PWN_NOTIFY_MSG};

/// Windows that are never the screen in front: the bars and the backdrop that stand beside the pages, and the
/// notices about the player that may come anywhere.
const std::set<WindowId> kBesideScreens = {PWN_MAIN_BOTTOM,  PWN_HERO_BAR, PWN_MAIN_BACK,
                                           PWN_MAIN_TOP_BAR, PWN_MAIN_BBS, PWN_DRAG_CHAT_LAYER,
                                           PWN_LEVELUP_BOX};

/// Windows that are not places of the game: where the player is does not change when they open or close. Of
/// the notices, the mailbox is a place that he opens himself.
const std::set<WindowId> kNotPlaces = [] {
    std::set<WindowId> windows = {PWN_MSG_TIP,     PWN_MSG_BOX,       PWN_LOADING,       PWN_LOAD,
                                  PWN_PLEASE_WAIT, PWN_EXIT_GAME_BOX, PWN_UPDATE_MSG_BOX};
    windows.insert(kBesideScreens.begin(), kBesideScreens.end());
    return windows;
}();

/// The windows' numbers, for a failure to name.
std::string numbersOf(const std::vector<WindowId>& windows) {
    std::vector<int> numbers;
    for (const WindowId window : windows) numbers.push_back(static_cast<int>(window));
    return fmt::format("{}", fmt::join(numbers, " "));
}

std::vector<WindowId> placesAmong(std::vector<WindowId> windows) {
    std::erase_if(windows, [](WindowId window) { return kNotPlaces.contains(window); });
    std::ranges::sort(windows);
    return windows;
}

/// The windows that a notice, which the server sends unasked, opens where the player is.
const std::map<qk::MsgId, WindowId> kOpenedByNotices = {{qk::kMsgBloodyGetInfo, PWN_FIGHT_CHALLENGE}};

/// Buttons that only sound, as their screens mean them to: the award pictures of the level and login-day
/// awards, the card pictures of the training list, the player's picture and the line-up's cards on the won
/// fight's page, which only show whom the fight's gains went to, the eggs that the egg exchange shows
/// with their counts, and the refill's item on the energy and stamina tip, which shows how many he owns. Also
/// buttons whose tap may rightly change nothing: the steppers of a count, which stop at its bounds with the
/// count shown, and the inheritance's only kind, chosen already, which only clears the picks.
const std::set<std::pair<WindowId, int>> kInertButtons = [] {
    std::set<std::pair<WindowId, int>> buttons = {
        {PWN_LEVEL_AWARD, 500200},     {PWN_LEVEL_AWARD, 500210},     {PWN_LEVEL_AWARD, 500220},
        {PWN_LOGIN_DAY_AWARD, 500200}, {PWN_LOGIN_DAY_AWARD, 500210}, {PWN_LOGIN_DAY_AWARD, 500220},
        {PWN_CARD_TRAIN, 1000011},     {PWN_COMBAT_WIN_EX, 3000},     {PWN_COMBAT_WIN_EX, 3001},
        {PWN_SHOP_BUY_TIP, 1004},      {PWN_SHOP_BUY_TIP, 1007},      {PWN_SHOP_BUY_TIP, 1008},
        {PWN_INTENSIFY, 8808},         {PWN_INHERIT, 1000},           {PWN_NEED_HEALTH_TIP, 30005},
    };
    constexpr int kFirstFormationCard = 7000, kFormationCardStep = 4000, kFormationSlots = 5;
    for (int slot = 0; slot < kFormationSlots; ++slot)
        buttons.insert({PWN_COMBAT_WIN_EX, kFirstFormationCard + kFormationCardStep * slot});
    constexpr int kFirstEgg = 8000, kEggsOfBothTabs = 24;
    for (int egg = kFirstEgg; egg < kFirstEgg + kEggsOfBothTabs; ++egg) buttons.insert({PWN_ACTIVE_EGG, egg});
    return buttons;
}();

/// Buttons that show by a mark of their own that they are chosen already, as a chosen tab does, so that a tap
/// on one rightly changes nothing: the formation's slots, of which the screen shows the chosen one's card. A
/// slot that its mark does not show chosen is followed.
const std::map<std::pair<WindowId, int>, int> kChosenMarks = [] {
    std::map<std::pair<WindowId, int>, int> marks;
    constexpr int kFirstSlot = 40000, kSlotStride = 10, kSlots = 5;
    for (int slot = 0; slot < kSlots; ++slot) {
        const int button = kFirstSlot + kSlotStride * slot;
        marks[{PWN_CARD_INFO, button}] = button + 1;
    }
    return marks;
}();

bool isChosenAlready(WindowId window, int tag) {
    const auto mark = kChosenMarks.find({window, tag});
    return mark != kChosenMarks.end() &&
           std::ranges::any_of(desktop::WindowView(window).withTag(mark->second),
                               [](const engine::Node* node) { return node->isVisible(); });
}

/// What an open screen shows of the sandbox's records, read off its nodes.
struct ShownRecord {
    WindowId window;
    /// Its lists: while the last request of one of them stands on the present link, the screen may wait, and
    /// after a refusal it has nothing to show.
    std::vector<int> lists;
    const char* record;  ///< As the feature notes it.
    /// What the screen shows, and what it should show of the record; nothing where it shows no such thing.
    std::function<std::optional<int>()> shown;
    std::function<int(int)> expected = [](int kept) { return kept; };
};

int countShown(WindowId window, int tag) {
    return static_cast<int>(desktop::WindowView(window).withTag(tag).size());
}

/// A sample across screens: claims on offer, tries, a list that must not be empty.
const std::vector<ShownRecord>& shownRecords() {
    static constexpr int kClaim = 50014, kTrialCounters = 100, kFirstTry = 10011, kTryMarkers = 3;
    static constexpr int kMallBuy = 100007, kMallExchange = 100011;
    static const std::vector<ShownRecord> records = {
        {PWN_LEVEL_AWARD,
         {qk::kMsgLevelAwardInfo},
         "level award claims",
         []() -> std::optional<int> { return countShown(PWN_LEVEL_AWARD, kClaim); }},
        {PWN_LOGIN_DAY_AWARD,
         {qk::kMsgLoginDayAwardInfo},
         "login day claims",
         []() -> std::optional<int> { return countShown(PWN_LOGIN_DAY_AWARD, kClaim); }},
        {PWN_FIGHT,
         {qk::kMsgBloodyGetInfo},
         "trial tries",
         []() -> std::optional<int> {
             const desktop::WindowView gate(PWN_FIGHT);
             if (gate.withTag(kTrialCounters).empty()) return std::nullopt;
             int lit = 0;
             for (int marker = 0; marker < kTryMarkers; ++marker)
                 for (const engine::Node* node : gate.withTag(kFirstTry + marker))
                     if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
                         sprite && sprite->texture() && sprite->texture()->name().ends_with("cishu1.png"))
                         ++lit;
             return lit;
         },
         [](int tries) { return std::min(tries, kTryMarkers); }},
        {PWN_SHOP,
         {qk::kMsgGetMallInfo, qk::kMsgGetChipExchangeList},
         "mall goods",
         []() -> std::optional<int> {
             return countShown(PWN_SHOP, kMallBuy) + countShown(PWN_SHOP, kMallExchange) > 0 ? 1 : 0;
         },
         [](int goods) { return goods > 0 ? 1 : 0; }},
    };
    return records;
}

std::optional<RealClock::time_point> deadline() {
    const char* minutes = std::getenv("QORVEX_MINUTES");
    if (!minutes) return std::nullopt;
    return RealClock::now() + std::chrono::minutes(parseInt(minutes));
}

struct WeatherMonkey : Ordeal {
    /// A veteran, or a new player who has still to create a role.
    explicit WeatherMonkey(bool isVeteran)
        : Ordeal(isVeteran ? kVeteran : kNewcomer), m_isVeteran(isVeteran) {}

    bool isVeteran() const { return m_isVeteran; }

    /// A tap on a button that waits to change what the screen shows.
    struct PendingTap {
        uint64_t atUs;
        size_t before;  ///< What the screen showed before the finger came down.
        bool hasEnded;
        int tag;
        std::optional<WindowId> owner;
    };

    // The player

    void onInput() override { m_inputs.push_back(engine::tickMicroseconds()); }

    /// A tap on the same control again before anything answers, or on another one just after.
    void tapImpatiently() {
        const engine::Point first = chooseTarget();
        ++m_tally.taps;
        follow(tapToFollow());
        swipe(first, first);
        if (!client.isRunning()) return;
        const bool isSame = oneIn(2);
        const engine::Point second = isSame ? first : chooseTarget();
        // The second of two on the same button is answered by the first's effect.
        const std::optional<PendingTap> secondTap = isSame ? std::nullopt : tapToFollow();
        ++figures.impatientTaps;
        // A finger needs a frame at least to come back, so that each tap can be told from the other.
        pass(25ms);
        if (!client.isRunning()) return;
        // Unless the screen changed meanwhile, and the button with it.
        if (secondTap && secondTap->before == shownNow()) follow(secondTap);
        swipe(second, second);
    }

    void move() {
        // An impatient player takes the way out now and then.
        if (hasWayOut() && oneIn(3)) {
            ++figures.waysOut;
            return tapFor(PWN_LOADING, kBusyWayOut);
        }
        if (isOpen(PWN_LOGIN) && oneIn(4)) return tapFor(PWN_LOGIN, tags::login::kEnter);
        if (isOpen(PWN_CREATE_ROLE) && oneIn(4)) return tapFor(PWN_CREATE_ROLE, tags::createrole::kJoin);
        if (oneIn(3)) return tapImpatiently();
        doSomething();
    }

    /// A tap that a player who knows the way would make.
    void tapFor(WindowId window, int tag) {
        onInput();
        try {
            tryTap(window, tag);
        } catch (const desktop::DriverError&) {
            // The screen changed under the finger: the weather decides when.
        }
    }

    void beforeTap() override { follow(tapToFollow()); }

    void startRole() {
        if (isVeteran()) {
            server.makeVeteran();
        } else {
            server.player() = {};
        }
        launchWatched();
    }

    /// Enters the game unwatched, then watches from the home page on.
    void enterWatched() {
        m_isWatching = false;
        enterGame();
        pass(1s);
        server.forgetRequests();
        m_open = desktop::openWindows();
        followFront();
        onInput();
        m_isWatching = true;
    }

    /// What a launch opens, the player opened.
    void launchWatched() {
        m_isWatching = false;
        launchToLogin();
        m_open = desktop::openWindows();
        onInput();
        m_isWatching = true;
    }

    // Watching each frame

    /// Every frame, also those of a wait, in which windows may open and requests go out as in any other.
    void afterFrame() override {
        if (m_isWatching) watch();
    }

    void watch() {
        const uint64_t now = engine::tickMicroseconds();
        const std::optional<WindowId> frontBefore = frontScreen();
        followFront();
        followExchanges();
        watchLink(now);
        watchLevel(now);
        watchWindows(now, frontBefore);
        watchLogin(now);
        watchTaps(now);
        watchBusy(now);
        for (const std::string& miss : takeMisses()) report(Check::kScreens, 0, "the client misses " + miss);
        m_lastFrameUs = now;
    }

    /// A lost link is a notice: the client tells the player and goes back to where a new try works, whether
    /// the link dropped or the client's own silence check gave it up after unanswered heartbeats.
    void watchLink(uint64_t now) {
        const bool isOnline = client.isRunning() && gameApp().getGameState() != GAME_STATE_OFFLINE;
        if (m_wasOnline && !isOnline) m_causes.push_back(now);
        m_wasOnline = isOnline;
    }

    /// Takes what the server saw since the last frame: the requests that came, and those answered.
    void followExchanges() {
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        for (; m_seen < exchanges.size(); ++m_seen) {
            const sandbox::Exchange& request = exchanges[m_seen];
            if (request.link != m_link) {
                m_link = request.link;
                m_causes.push_back(request.arrivedUs);
                m_loginStepSince.reset();
                m_loginStepAt.reset();
            }
            if (kLoginSteps.contains(request.id)) m_loginStepAt = request.arrivedUs;
            const bool isAsked =
                kSessionRequests.contains(request.id) || isCaused(request.arrivedUs) || isAskedAgain(m_seen);
            m_asked.push_back(isAsked);
            m_askedFrom.push_back(frontScreen());
            m_placesAsked.push_back(placesAmong(desktop::openWindows()));
            m_placesCarried.push_back(placesCarried(m_seen));
            m_latest[request.id] = {.index = m_seen, .link = request.link, .arrivedUs = request.arrivedUs};
            checkPositions(m_seen);
            checkRepeats(m_seen);
        }
        for (size_t index = m_answeredUpTo; index < exchanges.size(); ++index) {
            const sandbox::Exchange& request = exchanges[index];
            if (request.answeredUs && !m_answerSeen.contains(index)) {
                m_answerSeen.insert(index);
                if (Latest& latest = m_latest[request.id]; latest.index == index) {
                    latest.isAnswered = true;
                    latest.isRefused = request.isRefused;
                }
                if (m_asked[index] && !kUnanswered.contains(request.id))
                    m_causes.push_back(*request.answeredUs);
                if (kSessionRequests.contains(request.id)) m_loginStepSince.reset();
                // Only the answer to the step waited for, or to a later one, ends the wait: a late one to an
                // earlier step does not.
                if (kLoginSteps.contains(request.id) && m_loginStepAt && request.arrivedUs >= *m_loginStepAt)
                    m_loginStepAt.reset();
            }
        }
        while (m_answeredUpTo < exchanges.size() &&
               (exchanges[m_answeredUpTo].answeredUs || exchanges[m_answeredUpTo].isLost))
            ++m_answeredUpTo;
    }

    /// Whether the request repeats one that the player asked and that still stands on its link, as a refresh
    /// goes out again beside one that has stood for long. The client takes an answer that names nothing for
    /// the oldest of its requests, so when one of them is lost, the one that it sees standing is the latest,
    /// though the server answered that one: as long as fewer answers came than requests went out, also lost
    /// ones that were forgotten since, the latest stands for it. Another question of that id, wanted while an
    /// asked one stood, waited for it in the client's queue and goes out beside it once it has stood as long,
    /// however long ago the player's tap or answer wanted it.
    bool isAskedAgain(size_t index) const {
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        const sandbox::Exchange& request = exchanges[index];
        std::optional<size_t> latest;
        int standing = 0;
        if (request.link == m_lostLink) {
            const auto lost = m_lostOnLink.find({request.id, request.body});
            if (lost != m_lostOnLink.end()) standing = lost->second;
        }
        for (size_t earlier = index; earlier-- > 0;) {
            const sandbox::Exchange& before = exchanges[earlier];
            if (before.id != request.id || before.link != request.link) continue;
            const bool stands = !(before.answeredUs && *before.answeredUs <= request.arrivedUs);
            if (before.body != request.body) {
                if (stands && request.arrivedUs - before.arrivedUs >= kPresumedLostUs && m_asked[earlier])
                    return true;
                continue;
            }
            if (!latest) latest = earlier;
            standing += stands ? 1 : 0;
        }
        // A lost one that was forgotten since was asked, or it would not be counted.
        return standing > 0 && (!latest || m_asked[*latest]);
    }

    /// What a request sent as the client took an answer that came after the player left carries that answer's
    /// places, and its answer opens what it shows where he asked for the first: the places of the answers
    /// taken just before it came, where they differ from those open now, and what those carried in turn, also
    /// where they were taken where they were asked.
    std::vector<std::vector<WindowId>> placesCarried(size_t index) const {
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        const sandbox::Exchange& request = exchanges[index];
        std::vector<std::vector<WindowId>> carried;
        for (size_t earlier = 0; earlier < index; ++earlier) {
            const sandbox::Exchange& answered = exchanges[earlier];
            if (!m_asked[earlier] || answered.link != request.link || !answered.answeredUs ||
                *answered.answeredUs > request.arrivedUs ||
                request.arrivedUs - *answered.answeredUs > kAnswersOwnUs)
                continue;
            if (m_placesAsked[earlier] != m_placesAsked[index]) carried.push_back(m_placesAsked[earlier]);
            // An answer taken where its request went out passes on what that request carried: the story's
            // fight, asked as the line-up came under an award list that opened while the steps were late,
            // carries the list where the steps were asked.
            std::ranges::copy(m_placesCarried[earlier], std::back_inserter(carried));
        }
        // A chain of answers passes the same places on many times.
        std::ranges::sort(carried);
        carried.erase(std::unique(carried.begin(), carried.end()), carried.end());
        return carried;
    }

    /// Whether a tap, a new link, or the answer to what a player asked came within the moment before.
    bool isCaused(uint64_t atUs) const {
        const auto within = [atUs](uint64_t cause) { return cause <= atUs && atUs - cause <= kMomentUs; };
        return std::ranges::any_of(m_inputs, within) || std::ranges::any_of(m_causes, within);
    }

    /// No request names positions while an earlier one on the same bags is unanswered, unless that was
    /// given up and the holdings were taken again since.
    void checkPositions(size_t index) {
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        const sandbox::Exchange& request = exchanges[index];
        const auto names = kPositionRequests.find(request.id);
        if (names == kPositionRequests.end()) return;
        for (size_t earlier = 0; earlier < index; ++earlier) {
            const sandbox::Exchange& before = exchanges[earlier];
            const auto changes = kPositionRequests.find(before.id);
            if (changes == kPositionRequests.end() || !(changes->second & names->second)) continue;
            if (before.answeredUs && *before.answeredUs < request.arrivedUs) continue;
            const bool isTakenAgain = std::any_of(
                exchanges.begin() + static_cast<ptrdiff_t>(earlier),
                exchanges.begin() + static_cast<ptrdiff_t>(index), [&](const sandbox::Exchange& reload) {
                    return reload.id == qk::kMsgGetMineInfo && reload.answeredUs &&
                           *reload.answeredUs < request.arrivedUs;
                });
            if (isTakenAgain) continue;
            const char* state = before.isLost ? "lost and not taken again" : "still unanswered";
            return report(
                Check::kPositions, request.id,
                fmt::format("request {} names positions while {} on the same bags, {} ms earlier, is {}",
                            request.id, before.id, (request.arrivedUs - before.arrivedUs) / kUsPerMs, state));
        }
    }

    /// Without a tap the client asks the same thing once until it is answered or given up, and not on and on.
    void checkRepeats(size_t index) {
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        const sandbox::Exchange& request = exchanges[index];
        if (request.id == qk::kMsgHeartbeat) return;
        const auto tapBetween = [this](uint64_t from, uint64_t to) {
            return std::ranges::any_of(m_inputs, [&](uint64_t input) { return input >= from && input < to; });
        };
        const auto polled = kPolledUs.find(request.id);
        const int mostAsks = polled == kPolledUs.end() ? kMostAsksWithoutTap
                                                       : static_cast<int>(kRepeatSpanUs / polled->second) + 2;
        int asks = 1;
        for (size_t earlier = index; earlier-- > 0;) {
            const sandbox::Exchange& before = exchanges[earlier];
            if (request.arrivedUs - before.arrivedUs > kRepeatSpanUs ||
                tapBetween(before.arrivedUs, request.arrivedUs))
                break;
            if (before.id != request.id) continue;
            // Several of one id go out in one frame on purpose: the details of each slave that a list names,
            // or the same refresh again from a screen that opens without what it shows. They are one ask.
            const bool isSame = before.body == request.body;
            if (request.arrivedUs - before.arrivedUs < kFrameUs) continue;
            // A request without an answer is never unanswered, but it is not sent on and on either. One that
            // the weather lost stands for the client as long as one that is late.
            const bool isOpen =
                !kUnanswered.contains(request.id) && before.link == request.link &&
                request.arrivedUs - before.arrivedUs + connectWaitOf(earlier) < kPresumedLostUs &&
                !(before.answeredUs && *before.answeredUs < request.arrivedUs);
            if (isOpen && isSame && asks == 1)
                return report(
                    Check::kRepeats, request.id,
                    fmt::format("request {} is sent again without a tap while the one of {} ms before is "
                                "unanswered",
                                request.id, (request.arrivedUs - before.arrivedUs) / kUsPerMs));
            if (++asks > mostAsks)
                return report(Check::kRepeats, request.id,
                              fmt::format("request {} is sent {} times in {} ms without a tap", request.id,
                                          asks, (request.arrivedUs - before.arrivedUs) / kUsPerMs));
        }
    }

    /// How much earlier than it came a request may have gone out: one that the client wrote before a slow
    /// connect was taken up comes with the link's first, as late as the connect was.
    uint64_t connectWaitOf(size_t index) const {
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        const sandbox::Exchange& request = exchanges[index];
        const auto first = std::ranges::find(exchanges, request.link, &sandbox::Exchange::link);
        const bool isWithTheFirst =
            kSessionRequests.contains(first->id) && request.arrivedUs - first->arrivedUs < kFrameUs;
        return isWithTheFirst ? m_weather.longestConnectMs * kUsPerMs : 0;
    }

    /// A window opens because of a tap, a notice, a new link, or the answer to what the player asked.
    void watchWindows(uint64_t now, std::optional<WindowId> frontBefore) {
        std::vector<WindowId> open = desktop::openWindows();
        // A fight's playback was checked when it opened; its result opens as it ends, however long it ran.
        if (std::ranges::find(m_open, PWN_COMBAT) != m_open.end() &&
            std::ranges::find(open, PWN_COMBAT) == open.end())
            m_causes.push_back(now);
        // The login turns the player back to its screen once an answer has not come in its time, also a
        // relogin's in the game.
        const bool hasLoginGivenUp =
            (m_loginStepSince && now - *m_loginStepSince >= GameLogic_Login::kAnswerTimeoutMs * kUsPerMs) ||
            hasLoginStepWaitedItsTime(now);
        for (const WindowId window : open) {
            if (std::ranges::find(m_open, window) != m_open.end()) continue;
            if (window == PWN_MSG_BOX ||
                !(kNoticeWindows.contains(window) || kBesideScreens.contains(window)))
                checkLeft(window, now, frontBefore);
            if (kNoticeWindows.contains(window) || (window == PWN_LOGIN && hasLoginGivenUp)) continue;
            if (!isCaused(now))
                report(Check::kWindows, window,
                       fmt::format("window {} opens with no tap, notice or answer to a tap in the "
                                   "last {} ms; {}",
                                   static_cast<int>(window), kMomentUs / kUsPerMs, recentTraffic(now)));
        }
        m_open = std::move(open);
    }

    /// The screen in front: of the open windows but tips, boxes and overlays, the one opened last.
    std::optional<WindowId> frontScreen() const {
        return m_opened.empty() ? std::nullopt : std::optional(m_opened.back());
    }

    void followFront() {
        const std::vector<WindowId> open = desktop::openWindows();
        std::erase_if(m_opened,
                      [&](WindowId window) { return std::ranges::find(open, window) == open.end(); });
        for (const WindowId window : open)
            if (!kNoticeWindows.contains(window) && !kBesideScreens.contains(window) &&
                std::ranges::find(m_opened, window) == m_opened.end())
                m_opened.push_back(window);
    }

    /// An answer opens a window only where the player still is: the places of the game open before it are
    /// those open when its request went out, none closed and none opened since. A box that a refusal opens is
    /// a word, which may come anywhere, and so is the one about a lost link.
    void checkLeft(WindowId window, uint64_t now, std::optional<WindowId> frontBefore) {
        const auto within = [now](uint64_t at, uint64_t span) { return at <= now && now - at <= span; };
        const std::vector<WindowId> placesBefore = placesAmong(m_open);
        if ((window == PWN_MSG_BOX && !m_wasOnline) ||
            std::ranges::any_of(m_inputs, [&](uint64_t at) { return within(at, kTapsOwnUs); }))
            return;
        // A new session opens what the player has as the login's loading screen gives way to the game,
        // however long after the session's last answer the loading took.
        if (std::ranges::find(m_open, PWN_LOAD) != m_open.end() && !isOpen(PWN_LOAD)) return;
        // A fight's playback that ends opens its result, which was asked where its fight went out, whatever
        // other answer is taken in that frame.
        if (std::ranges::find(m_open, PWN_COMBAT) != m_open.end() && !isOpen(PWN_COMBAT)) return;
        // The client takes an answer in the frame after the server sent it, which may be a long one of a
        // wait.
        const auto isTakenLately = [&](uint64_t at) {
            return at < now && at + kAnswersOwnUs >= std::min(m_lastFrameUs + kFrameUs, now);
        };
        // The trial's counters, which the server also sends unasked as a run starts or a try comes back, take
        // the player from the gate to the run that the server has under way, whatever answer came with them.
        for (const auto& [notice, opened] : kOpenedByNotices) {
            const std::optional<uint64_t> pushed = server.lastPushedUs(notice);
            if (window == opened && pushed && isTakenLately(*pushed)) return;
        }
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        // Answers of one question that stood together may come in either order, and the client takes the
        // first for the one that it asked first: an answer is also that of the same question asked beside it.
        const auto isAskedHereBeside = [&](size_t index) {
            const sandbox::Exchange& request = exchanges[index];
            for (size_t other = 0; other < exchanges.size(); ++other) {
                const sandbox::Exchange& beside = exchanges[other];
                const bool stoodTogether = beside.arrivedUs <= *request.answeredUs &&
                                           !(beside.answeredUs && *beside.answeredUs < request.arrivedUs);
                if (m_asked[other] && beside.id == request.id && beside.body == request.body &&
                    beside.link == request.link && stoodTogether && m_placesAsked[other] == placesBefore)
                    return true;
            }
            return false;
        };
        std::optional<size_t> stray;
        for (size_t index = 0; index < exchanges.size(); ++index) {
            const sandbox::Exchange& request = exchanges[index];
            if (!request.answeredUs || !isTakenLately(*request.answeredUs)) continue;
            // A new session reopens what the player had.
            if (kSessionRequests.contains(request.id) || request.link != m_link) return;
            // The box is the refusal's word, whatever else was answered in the frame.
            if (window == PWN_MSG_BOX && request.isRefused && m_asked[index]) return;
            if (!m_asked[index] || kUnanswered.contains(request.id)) continue;
            if (isAskedHereBeside(index) ||
                std::ranges::find(m_placesCarried[index], placesBefore) != m_placesCarried[index].end())
                return;
            stray = index;
        }
        if (!stray) return;
        report(Check::kLeft, window,
               fmt::format(
                   "window {} opens over {} on the answer to request {}, which went out from {} (places "
                   "{}, now {}); {}",
                   static_cast<int>(window), frontBefore ? static_cast<int>(*frontBefore) : 0,
                   exchanges[*stray].id, m_askedFrom[*stray] ? static_cast<int>(*m_askedFrom[*stray]) : 0,
                   numbersOf(m_placesAsked[*stray]), numbersOf(placesBefore), recentTraffic(now)));
    }

    // Taps and words

    /// A tap on the target just chosen, if that is a button of the screen in front or of a box; it is to be
    /// followed before the next frame, while the chosen node is sure to live. While "One moment..." stands,
    /// it takes every tap beneath it and is the tap's word.
    std::optional<PendingTap> tapToFollow() const {
        if (!isButtonChosen() || !isPlaying() || isOpen(PWN_LOADING)) return std::nullopt;
        const std::optional<WindowId> owner = ownerOf(chosenNode());
        const bool isInFront = owner && (owner == frontScreen() || kNoticeWindows.contains(*owner));
        if (!isInFront || *owner == PWN_LOADING || kInertButtons.contains({*owner, chosenTag()}) ||
            isChosenAlready(*owner, chosenTag()) || isKeptFromTheTouch(*chosenNode(), *owner))
            return std::nullopt;
        return PendingTap{engine::tickMicroseconds(), shownNow(), false, chosenTag(), owner};
    }

    /// Whether a tap on the control is kept from it by design: by a window drawn in front of its own (a box
    /// over a modal dialog, the mailbox's sheet over the home page), which the player taps beneath, or by a
    /// window that closed less than 100 ms ago, which keeps its controls so long that the second tap of a
    /// double tap does not fall through it. A control that nothing so covers and that still misses the touch
    /// is followed, since a layer that swallows it unseen is a fault.
    static bool isKeptFromTheTouch(const engine::Node& control, WindowId owner) {
        const auto* handler = dynamic_cast<const engine::TouchHandler*>(&control);
        const std::optional<int> priority = handler ? engine::touches().priorityOf(*handler) : std::nullopt;
        const engine::Rect shown =
            control.worldBoundingBox().intersection({{}, engine::director().screenSize()});
        if (!priority || shown.empty() || engine::touches().reaches(*handler, shown.center(), *priority))
            return false;
        // The level-up box stands beside the screens, yet it is a modal box drawn over them while it shows.
        const auto covers = [](WindowId window) {
            if (window != PWN_LEVELUP_BOX) return !kBesideScreens.contains(window);
            const GameWindow* box = windows().getWindow(window);
            const engine::Node* root = box ? box->root().get() : nullptr;
            return root && root->isVisible();
        };
        const bool isCovered = std::ranges::any_of(desktop::openWindows(), [owner, &covers](WindowId window) {
            return window != owner && window != PWN_MSG_TIP && covers(window) &&
                   isDrawnInFrontOf(window, owner);
        });
        return isCovered || isAClosedWindowAtWork();
    }

    static bool isAClosedWindowAtWork() {
        for (int id = 0; id <= PWN_SEAT; ++id) {
            const GameWindow* window = windows().getWindow(static_cast<WindowId>(id));
            if (window && window->isWork() && !window->isOpen()) return true;
        }
        return false;
    }

    static bool isDrawnInFrontOf(WindowId window, WindowId other) {
        const auto rootOf = [](WindowId id) {
            const GameWindow* found = windows().getWindow(id);
            return found ? found->root().get() : nullptr;
        };
        const engine::Node* front = rootOf(window);
        const engine::Node* back = rootOf(other);
        if (!front || !back || front->parent() != back->parent() || !front->parent()) return false;
        if (front->zOrder() != back->zOrder()) return front->zOrder() > back->zOrder();
        // Equal z draws in the order of insertion.
        const auto& siblings = front->parent()->children();
        const auto placeOf = [&siblings](const engine::Node* node) {
            return std::ranges::find_if(siblings,
                                        [node](const engine::NodePtr& child) { return child.get() == node; });
        };
        return placeOf(front) > placeOf(back);
    }

    /// Follows a tap that is about to land.
    void follow(std::optional<PendingTap> tap) {
        if (!tap) return;
        if (m_taps.empty()) m_tapsLink = m_link;
        tap->atUs = engine::tickMicroseconds();
        m_taps.push_back(*tap);
    }

    /// Follows a tap on that button, as the monkey's are.
    void followTapOn(const engine::Node& button) {
        follow(PendingTap{0, shownNow(), false, button.tag(), ownerOf(&button)});
    }

    /// The open window that a node belongs to.
    static std::optional<WindowId> ownerOf(const engine::Node* node) {
        if (!node) return std::nullopt;
        for (const WindowId id : desktop::openWindows()) {
            const GameWindow* window = windows().getWindow(id);
            const engine::Node* root = window ? window->root().get() : nullptr;
            if (root && desktop::isBelow(*node, *root)) return id;
        }
        return std::nullopt;
    }

    void onTouchEnded() override {
        for (PendingTap& tap : m_taps) tap.hasEnded = true;
    }

    /// Every tap on a button changes what the screen shows within a bound: its effect, "One moment...", a tip
    /// or a box.
    void watchTaps(uint64_t now) {
        if (m_taps.empty()) return;
        if (!isPlaying() || hasLinkChanged()) return m_taps.clear();
        const size_t shown = shownNow();
        std::erase_if(m_taps, [&](const PendingTap& tap) {
            if (!tap.hasEnded) return false;
            if (shown != tap.before) return true;
            if (now - tap.atUs <= kTapBoundUs) return false;
            const int front = tap.owner ? static_cast<int>(*tap.owner) : 0;
            report(Check::kTaps, front * 100'000 + tap.tag,
                   fmt::format("a tap on button {} of window {} {} ms ago changed nothing on the screen and "
                               "said nothing; open: {}",
                               tap.tag, front, (now - tap.atUs) / kUsPerMs,
                               fmt::join(desktop::openWindows(), " ")));
            return true;
        });
    }

    /// Whether the client's link is not the one that the last taps were made on.
    bool hasLinkChanged() {
        const bool changed = m_tapsLink != m_link;
        m_tapsLink = m_link;
        return changed;
    }

    /// What the player sees of the open windows, but for where things are and how they fade, which
    /// animations change on their own. A tip shown again while it stands, with the same text, is a word as
    /// well: it stands on for its time. A list's scroll is seen, as the arrows beside a list move it.
    static size_t shownNow() {
        size_t sum = 0;
        for (const WindowId id : desktop::openWindows()) {
            mix(sum, std::hash<int>()(static_cast<int>(id)));
            const GameWindow* window = windows().getWindow(id);
            if (const auto* tip = dynamic_cast<const GWindowMsgTip*>(window))
                mix(sum, std::hash<uint32_t>()(tip->openedAt()));
            if (const engine::Node* root = window ? window->root().get() : nullptr) mixShown(*root, sum);
        }
        return sum;
    }

    static void mix(size_t& sum, size_t value) {
        constexpr size_t kMultiplier = 31;
        sum = sum * kMultiplier + value;
    }

    static void mixShown(const engine::Node& node, size_t& sum) {
        if (!node.isSelfVisible()) return;
        mix(sum, std::hash<int>()(node.tag()));
        mix(sum, std::hash<std::string>()(desktop::textOf(node)));
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->texture())
            mix(sum, std::hash<std::string>()(sprite->texture()->name()));
        mix(sum, std::hash<int>()(static_cast<int>(node.scaleX() * 100)));
        // A control greys while it does not work, as Continue does for a moment after a skip; its background
        // shows the change, but a background has no texture of its own to be seen by.
        if (const auto* control = dynamic_cast<const engine::Control*>(&node))
            mix(sum, std::hash<bool>()(control->isEnabled()));
        if (const auto* list = dynamic_cast<const engine::ScrollView*>(&node)) {
            mix(sum, std::hash<int>()(static_cast<int>(list->offset().x)));
            mix(sum, std::hash<int>()(static_cast<int>(list->offset().y)));
        }
        for (const engine::NodePtr& child : node.children()) mixShown(*child, sum);
    }

    bool hasWayOut() const {
        return client.isRunning() && !desktop::WindowView(PWN_LOADING).withTag(kBusyWayOut).empty();
    }

    /// "One moment..." shows a way out before it has stood for its bound.
    void watchBusy(uint64_t now) {
        if (!client.isRunning() || !isOpen(PWN_LOADING) || hasWayOut()) return m_busySince.reset();
        if (!m_busySince) m_busySince = now;
        if (now - *m_busySince <= kBusyBoundUs) return;
        report(Check::kBusy, 0,
               fmt::format("\"One moment...\" has stood {} ms without a way out; {}",
                           (now - *m_busySince) / kUsPerMs, recentTraffic(now)));
        m_busySince = now;
    }

    /// Whether the last request of a login step has gone unanswered for as long as the login waits. The
    /// client's time began when it sent the request, a frame before the server's, or before the server took
    /// up a slow connection.
    bool hasLoginStepWaitedItsTime(uint64_t now) const {
        // The client counts from when it wrote the step, which a slow connect brings to the server as late as
        // the connect was taken up: the longest connect, and the frames before the server saw it waiting.
        constexpr uint64_t kAcceptLagUs = 500 * kUsPerMs;
        return m_loginStepAt && now - *m_loginStepAt + kAcceptLagUs + m_weather.longestConnectMs * kUsPerMs >=
                                    GameLogic_Login::kAnswerTimeoutMs * kUsPerMs;
    }

    /// The last requests, taps and answers, in ms before now, for a failure to show.
    std::string recentTraffic(uint64_t now) const {
        std::vector<std::string> lines;
        const auto ago = [now](uint64_t at) {
            return static_cast<int64_t>(now - at) / static_cast<int64_t>(kUsPerMs);
        };
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        for (size_t index = exchanges.size() > 8 ? exchanges.size() - 8 : 0; index < exchanges.size();
             ++index) {
            const sandbox::Exchange& request = exchanges[index];
            lines.push_back(fmt::format("{}{} came {} answered {}", request.id,
                                        m_asked[index] ? "" : " (unasked)", ago(request.arrivedUs),
                                        request.answeredUs ? std::to_string(ago(*request.answeredUs))
                                        : request.isLost   ? "lost"
                                                           : "not yet"));
        }
        std::vector<int64_t> taps;
        constexpr size_t kTapsShown = 8;
        for (size_t index = m_inputs.size() > kTapsShown ? m_inputs.size() - kTapsShown : 0;
             index < m_inputs.size(); ++index)
            taps.push_back(ago(m_inputs[index]));
        return fmt::format("taps {} ms ago; requests: {}", fmt::join(taps, " "), fmt::join(lines, ", "));
    }

    /// Unless the player is in the game, on the login screen, creating a role, or asked by a box what to do
    /// about a lost link (such as the offer to reconnect), a login is under way; each of its steps is
    /// bounded.
    void watchLogin(uint64_t now) {
        const bool isAsked = isOpen(PWN_MSG_BOX) && gameApp().getGameState() == GAME_STATE_OFFLINE;
        const bool isAtRest = !client.isRunning() || isPlaying() || isOpen(PWN_LOGIN) ||
                              isOpen(PWN_CREATE_ROLE) || isOpen(PWN_SELECT_SERVER) || isAsked;
        if (isAtRest) {
            m_loginStepSince.reset();
            return;
        }
        if (!m_loginStepSince) m_loginStepSince = now;
        // A slow connect adds its wait to the step's.
        const uint64_t bound = kLoginStepBoundUs + m_weather.longestConnectMs * kUsPerMs;
        if (now - *m_loginStepSince > bound) {
            report(Check::kLogin, 0,
                   fmt::format("a login has waited {} s for its next step; open: {}; state {}",
                               bound / 1'000'000, fmt::join(desktop::openWindows(), " "),
                               static_cast<int>(gameApp().getGameState())));
            m_loginStepSince = now;
        }
    }

    /// A level-up is a notice: the server tells of it as it moves the player on, also where it handles a
    /// fight late, on a link that has ended, and tells of what that changed on the next one. Its box may then
    /// open anywhere.
    void watchLevel(uint64_t now) {
        const int level = isPlaying() ? hero().getRoleLevel() : 0;
        if (m_level > 0 && level > m_level) m_causes.push_back(now);
        m_level = level;
    }

    // Quiet moments

    /// Waits without a tap until the weather has drained and nothing is in flight, and compares the holdings.
    void quietMoment() {
        ++figures.quietMoments;
        // In the game, holdings whose reload was refused are asked again within a while.
        const auto isQuiet = [this] {
            const bool isStale = gameApp().getGameState() == GAME_STATE_IN_GAME &&
                                 dispatcher().requestsInFlight().stale() != 0;
            return server.isWeatherDrained() && m_answeredUpTo == server.exchanges().size() && !isStale;
        };
        const bool wasQuiet = runUntilQuiet(isQuiet);
        if (!client.isRunning() || !wasQuiet) return;
        settle();
        // On a silent link the client cannot know what the server did since it fell silent.
        if (!isPlaying() || !isQuiet() || server.isLinkSilent()) return;
        ++figures.holdingsCompared;
        compareHoldings();
        compareScreens();
    }

    /// Whether the last request of that id stands unanswered on the present link, or was refused: a screen
    /// has then nothing to show of it.
    bool isStandingOrRefused(int id) const {
        const auto latest = m_latest.find(id);
        if (latest == m_latest.end()) return false;
        if (latest->second.isRefused || (!latest->second.isAnswered && latest->second.link == m_link))
            return true;
        // The client takes an answer that names nothing for the oldest request of its id, so once the weather
        // lost one on this link, the latest stands for the client though the server answered it, and a
        // refresh wanted meanwhile (the trial's tries after an attack) waits in its queue until that one has
        // stood `kPresumedLostMs`.
        return latest->second.link == m_link &&
               engine::tickMicroseconds() - latest->second.arrivedUs < kPresumedLostUs && isLostOnLink(id);
    }

    /// Whether the weather lost a request of that id on the present link (of those forgotten since, the asked
    /// ones).
    bool isLostOnLink(int id) const {
        if (m_lostLink == m_link &&
            std::ranges::any_of(m_lostOnLink, [id](const auto& lost) { return lost.first.first == id; }))
            return true;
        const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
        for (size_t index = 0; index < exchanges.size(); ++index)
            if (exchanges[index].id == id && exchanges[index].isLost && exchanges[index].link == m_link)
                return true;
        return false;
    }

    /// Each open screen of the sample shows what the features' records say, unless it waits for its list.
    void compareScreens() {
        const sandbox::Records records = server.records();
        for (const ShownRecord& each : shownRecords()) {
            if (!isOpen(each.window) ||
                std::ranges::any_of(each.lists, [this](int id) { return isStandingOrRefused(id); }))
                continue;
            const std::optional<int> shown = each.shown();
            const auto record = records.find(each.record);
            if (!shown || record == records.end()) continue;
            ++figures.screensCompared;
            const int expected = each.expected(record->second);
            if (*shown != expected)
                report(Check::kShown, each.window,
                       fmt::format(
                           "at a quiet moment window {} shows {} for {} where the sandbox's {} give {}",
                           static_cast<int>(each.window), *shown, each.record, record->second, expected));
        }
    }

    bool runUntilQuiet(const std::function<bool()>& isQuiet) {
        for (auto waited = 0ms; waited < kLongestQuiet; waited += 25ms) {
            if (!client.isRunning()) return false;
            runFrame();
            if (isQuiet()) return true;
        }
        return false;
    }

    /// The model's holdings, and what the hero bar shows of them, against the sandbox's records. (The sandbox
    /// follows every change with notices that bring the model to its records, so the model alone shows only
    /// what the client does to it by itself.)
    void compareHoldings() {
        const std::string held = describeClient(), kept = describeServer();
        if (held != kept)
            report(Check::kHoldings, 0,
                   fmt::format("at a quiet moment the client holds\n    {}\n  and the sandbox\n    {}", held,
                               kept));
        constexpr int kBarGold = 1003, kBarSilver = 1004;
        const desktop::WindowView bar(PWN_HERO_BAR);
        const auto shows = [&bar](int tag) {
            const auto nodes = bar.withTag(tag);
            return nodes.empty() ? std::string() : desktop::textOf(*nodes.front());
        };
        if (!bar.isOpen()) return;
        const std::string gold = shows(kBarGold), silver = shows(kBarSilver);
        const std::string goldKept = std::to_string(server.player().gold);
        const std::string silverKept = MiscUtils::printMoneyString(server.player().silver);
        if (gold != goldKept || silver != silverKept)
            report(
                Check::kHoldings, PWN_HERO_BAR,
                fmt::format("at a quiet moment the hero bar shows gold {} silver {} where the sandbox has {} "
                            "and {}",
                            gold, silver, goldKept, silverKept));
    }

    static std::string describeBag(eHeroItemFieldType field) {
        std::vector<std::string> entries;
        for (int position = 0; position < Hero::kBagSize; ++position) {
            const ItemObject* item = hero().getItem(field, position);
            if (!item || item->isEmpty()) break;
            entries.push_back(field == HERO_FIELD_ITEM
                                  ? fmt::format("{}x{}", item->itemId, item->count)
                                  : fmt::format("{}L{}", item->itemId, item->getLevel()));
        }
        return fmt::format("[{}]", fmt::join(entries, " "));
    }

    static std::string describeClient() {
        std::vector<int> formation;
        for (int slot = 0; slot < Hero::kFormationSlots; ++slot) {
            const CombatCardGrid* grid = hero().getCombatCardGrid(slot);
            formation.push_back(grid ? grid->card.itemId : 0);
            for (int place = 0; place < Hero::kEquipSlots; ++place) {
                const ItemObject* worn = hero().getCombatEquip(slot, place);
                formation.push_back(worn && !worn->isEmpty() ? worn->itemId : 0);
            }
        }
        return fmt::format("gold {} silver {} souls {}/{}/{}; items {}; equipment {}; cards {}; formation {}",
                           hero().getGold(), hero().getMoney(), hero().getCardSoul(SOUL_BLUE),
                           hero().getCardSoul(SOUL_PURPLE), hero().getCardSoul(SOUL_ORANGE),
                           describeBag(HERO_FIELD_ITEM), describeBag(HERO_FIELD_EQUIP),
                           describeBag(HERO_FIELD_CARD), fmt::join(formation, " "));
    }

    std::string describeServer() {
        const sandbox::Player& player = server.player();
        std::vector<std::string> items, equipment, cards;
        for (const sandbox::Stack& stack : player.items)
            items.push_back(fmt::format("{}x{}", stack.id, stack.count));
        for (const sandbox::Equip& piece : player.equipment)
            equipment.push_back(fmt::format("{}L{}", piece.id, piece.level));
        for (const sandbox::Card& card : player.cards)
            cards.push_back(fmt::format("{}L{}", card.id, card.level));
        std::vector<int> formation;
        for (int slot = 0; slot < sandbox::Player::kSlots; ++slot) {
            formation.push_back(player.formation[slot].card.id);
            for (const sandbox::Equip& worn : player.formation[slot].worn) formation.push_back(worn.id);
        }
        return fmt::format(
            "gold {} silver {} souls {}/{}/{}; items [{}]; equipment [{}]; cards [{}]; formation {}",
            player.gold, player.silver, player.souls[0], player.souls[1], player.souls[2],
            fmt::join(items, " "), fmt::join(equipment, " "), fmt::join(cards, " "),
            fmt::join(formation, " "));
    }

    // Failures

    /// `subject` is the request or window that the failure names, or 0: the first few of each are printed.
    void report(Check check, int subject, const std::string& what) {
        ++failures[check];
        if (m_isCountingOnly) return;
        const bool isAwaited = kAwaitingMends.contains(check) && !isStrict();
        if (++m_printed[{check, subject}] <= kFailuresPrinted) {
            fmt::print("{} check {} failed{} at move {}: {}\n", run, kCheckNames[static_cast<int>(check)],
                       isAwaited ? " (awaiting its mend)" : "", m_move, what);
            printConsoleTail();
        }
        if (!isAwaited) ADD_FAILURE() << run << " at move " << m_move << ": " << what;
    }

    void printConsoleTail() const {
        const char* setting = std::getenv("QORVEX_CONSOLE");
        if (!setting) return;
        const std::vector<std::string> lines = loggedLines("");
        const auto shown = std::min(lines.size(), static_cast<size_t>(std::max(parseInt(setting), 0)));
        for (size_t index = lines.size() - shown; index < lines.size(); ++index)
            fmt::print("  | {}\n", lines[index]);
    }

    // The run

    void play(int roundCount, std::optional<RealClock::time_point> until) {
        const auto goesOn = [&] {
            if (m_move % kMovesInARound != 0) return true;
            return until ? RealClock::now() < *until : m_move < roundCount * kMovesInARound;
        };
        const char* weather = std::getenv("QORVEX_WEATHER");
        m_weather =
            *sandbox::Weather::parse(fmt::format("{},seed={}", weather ? weather : usualWeather, m_random()));
        server.setWeather(m_weather);
        startRole();
        for (m_move = 0; goesOn(); ++m_move) {
            if (!client.isRunning()) {
                ++figures.restarts;
                launchWatched();
            }
            move();
            // Each move is heard in a frame of its own, so that the checks can tell which tap asked what.
            if (client.isRunning()) pass(25ms);
            if (m_move % kMovesBetweenQuiets == kMovesBetweenQuiets - 1) quietMoment();
            if (m_move % kMovesOfARole == kMovesOfARole - 1) {
                ++figures.roles;
                startRole();
            }
            forgetOldInputs();
        }
    }

    /// Keeps what the checks still look back at.
    void forgetOldInputs() {
        const uint64_t now = engine::tickMicroseconds();
        const auto isOld = [now](uint64_t at) { return now - at > kRepeatSpanUs + kMomentUs; };
        std::erase_if(m_inputs, isOld);
        std::erase_if(m_causes, isOld);
        if (m_answeredUpTo == m_seen && m_seen > 0 && server.isWeatherDrained()) {
            if (m_lostLink != m_link) m_lostOnLink.clear();
            m_lostLink = m_link;
            const std::vector<sandbox::Exchange>& exchanges = server.exchanges();
            for (size_t index = 0; index < exchanges.size(); ++index) {
                const sandbox::Exchange& exchange = exchanges[index];
                heard.push_back(exchange.body);
                figures.requests += exchange.id != qk::kMsgHeartbeat;
                figures.heartbeats += exchange.id == qk::kMsgHeartbeat;
                if (exchange.isLost && exchange.link == m_link && m_asked[index])
                    ++m_lostOnLink[{exchange.id, exchange.body}];
            }
            server.forgetRequests();
            m_seen = m_answeredUpTo = 0;
            m_asked.clear();
            m_askedFrom.clear();
            m_placesAsked.clear();
            m_placesCarried.clear();
            for (auto& [id, latest] : m_latest) latest.index = SIZE_MAX;
            m_answerSeen.clear();
            keepConsoleTail(kConsoleKept);
        }
    }

    std::string summary(RealClock::duration took) const {
        const sandbox::WeatherFigures& weather = server.weatherFigures();
        std::vector<std::string> failed;
        int total = 0;
        for (const auto& [check, count] : failures) {
            failed.push_back(fmt::format("{} {}", count, kCheckNames[static_cast<int>(check)]));
            total += count;
        }
        const int requests = figures.requests + static_cast<int>(server.receivedIds().size());
        return fmt::format(
            "{}: {:.1f} min, {} moves, {} roles, {} quiet moments ({} in the game, {} screens compared); {} "
            "requests, {} "
            "heartbeats; "
            "answers {} delayed ({} by 10 s or more), {} repeated, {} lost, {} refused; {} links dropped, {} "
            "silent, {} connects slow; {} taps, {} of them impatient; "
            "{} ways out of One moment... taken; {} restarts; {} failures{}{}",
            run, std::chrono::duration<double>(took).count() / 60, m_move, figures.roles + 1,
            figures.quietMoments, figures.holdingsCompared, figures.screensCompared, requests,
            figures.heartbeats, weather.delayed, weather.slow, weather.repeated, weather.lost,
            weather.refused, weather.dropped, weather.silenced, weather.connectsDelayed, m_tally.taps,
            figures.impatientTaps, figures.waysOut, figures.restarts, total, failed.empty() ? "" : ": ",
            fmt::join(failed, ", "));
    }

    struct {
        int requests = 0;
        int heartbeats = 0;
        int impatientTaps = 0;
        int quietMoments = 0;
        int holdingsCompared = 0;
        int screensCompared = 0;
        int waysOut = 0;
        int restarts = 0;
        int roles = 0;
    } figures;
    std::map<Check, int> failures;
    std::string run;
    /// A run that plants faults counts the failures and fails nothing by itself.
    bool m_isCountingOnly = false;
    /// What the server received, but for what it still looks back at.
    std::vector<qk::Bytes> heard;
    /// The weather played unless QORVEX_WEATHER names another.
    const char* usualWeather = "phone";

private:
    bool m_isVeteran;
    sandbox::Weather m_weather;
    int m_move = 0;
    bool m_isWatching = false;
    /// When the monkey touched, typed or pressed a key, in the tick's microseconds.
    std::vector<uint64_t> m_inputs;
    /// When a link began, or an answer came to what the player asked.
    std::vector<uint64_t> m_causes;
    /// Of the server's exchanges: how many were looked at, which the player asked for, which answers were
    /// seen.
    size_t m_seen = 0;
    size_t m_answeredUpTo = 0;
    std::vector<bool> m_asked;
    /// The screen in front when each request came.
    std::vector<std::optional<WindowId>> m_askedFrom;
    /// The places of the game open as each request came.
    std::vector<std::vector<WindowId>> m_placesAsked;
    /// By request, where it may carry the player's places from: see `placesCarried`.
    std::vector<std::vector<std::vector<WindowId>>> m_placesCarried;
    std::set<size_t> m_answerSeen;
    /// The windows open but tips, boxes and overlays, in the order they opened.
    std::vector<WindowId> m_opened;
    std::vector<PendingTap> m_taps;
    int m_tapsLink = 0;
    std::optional<uint64_t> m_busySince;
    /// When the last frame was watched.
    uint64_t m_lastFrameUs = 0;
    /// Of each id, the last request that came, on which link, and whether it was answered.
    struct Latest {
        size_t index = SIZE_MAX;
        int link = 0;
        uint64_t arrivedUs = 0;
        bool isAnswered = false;
        bool isRefused = false;
    };
    std::map<int, Latest> m_latest;
    int m_link = 0;
    std::vector<WindowId> m_open;
    bool m_wasOnline = false;
    /// The role's level at the last frame in the game, or 0.
    int m_level = 0;
    /// Of the requests forgotten, those of the present link that the player asked and that were lost, by id
    /// and body: the client sees them standing until the link ends, and may ask them again beside.
    std::map<std::pair<int, qk::Bytes>, int> m_lostOnLink;
    int m_lostLink = 0;
    /// Since when a login step waits: since the last new link or answer to a session request.
    std::optional<uint64_t> m_loginStepSince;
    /// When the last request of a login step came that is not answered yet.
    std::optional<uint64_t> m_loginStepAt;
    std::map<std::pair<Check, int>, int> m_printed;
};

struct WeatherOrdeal : WeatherMonkey, testing::WithParamInterface<std::tuple<int, bool>> {
    WeatherOrdeal() : WeatherMonkey(std::get<1>(GetParam())) {}

    void playTheSeed() {
        const int seed = std::get<0>(GetParam());
        run = fmt::format("QORVEX_SEED={} {}", seedSetting(),
                          testing::UnitTest::GetInstance()->current_test_info()->name());
        const auto started = RealClock::now();
        m_random.seed(m_random() + static_cast<uint32_t>(seed));
        play(rounds(10), deadline());
        for (const std::string& miss : takeMisses()) report(Check::kScreens, 0, "the client misses " + miss);
        fmt::print("{}\n", summary(RealClock::now() - started));
    }
};

TEST_P(WeatherOrdeal, LosesNothingAndOpensNothingUnaskedOnAPhonesNetwork) {
    playTheSeed();
}

INSTANTIATE_TEST_SUITE_P(, WeatherOrdeal, testing::Combine(testing::Range(0, 2), testing::Bool()));

/// The same behind a server that answers some requests only after 10 to 40 s, links that fall silent, slow
/// connects and refusals.
struct SlowServerOrdeal : WeatherOrdeal {
    SlowServerOrdeal() { usualWeather = "slow"; }
};

TEST_P(SlowServerOrdeal, LosesNothingAndOpensNothingUnaskedBehindASlowServer) {
    playTheSeed();
}

INSTANTIATE_TEST_SUITE_P(, SlowServerOrdeal, testing::Combine(testing::Range(0, 2), testing::Bool()));

/// A fault of the class that a check checks, planted by the test on a calm network; the same steps without it
/// fail no check.
struct Plant {
    const char* name;
    Check check;
    std::function<void(struct PlantedFault&, bool isPlanted)> steps;
};

struct PlantedFault : WeatherMonkey {
    PlantedFault() : WeatherMonkey(true) { m_isCountingOnly = true; }
    void TestBody() override {}

    using Journey::pass;
    using Journey::server;
    using WeatherMonkey::enterWatched;
    using WeatherMonkey::followTapOn;
    using WeatherMonkey::launchWatched;
    using WeatherMonkey::onInput;
    using WeatherMonkey::onTouchEnded;
    using WeatherMonkey::quietMoment;
    using WeatherMonkey::swipe;
    using WeatherMonkey::tapFor;

    /// Passes frames without a tap until the last request of that id is answered.
    void passUntilAnswered(qk::MsgId id) {
        for (auto waited = 0ms; waited < 10s; waited += 25ms) {
            const auto& exchanges = server.exchanges();
            const auto last =
                std::ranges::find(exchanges.rbegin(), exchanges.rend(), id, &sandbox::Exchange::id);
            if (last != exchanges.rend() && last->answeredUs) return;
            pass(25ms);
        }
        ADD_FAILURE() << "request " << id << " was never answered";
    }

    engine::Node& shownNode(WindowId window, int tag) {
        const auto nodes = desktop::WindowView(window).withTag(tag);
        EXPECT_FALSE(nodes.empty()) << "window " << static_cast<int>(window) << " shows no " << tag;
        return nodes.empty() ? *engine::director().runningScene() : *nodes.front();
    }

    static constexpr int kBooks = 10002;  ///< The home page's way to the books.
};

const Plant kPlants[] = {
    {"TheModelsSilverIsOff", Check::kHoldings,
     [](PlantedFault& run, bool isPlanted) {
         run.enterWatched();
         if (isPlanted) hero().setMoney(hero().getMoney() + 7);
         run.quietMoment();
     }},
    {"TheHeroBarShowsOtherGold", Check::kHoldings,
     [](PlantedFault& run, bool isPlanted) {
         run.enterWatched();
         constexpr int kBarGold = 1003;
         if (auto* gold = dynamic_cast<engine::Label*>(&run.shownNode(PWN_HERO_BAR, kBarGold));
             gold && isPlanted)
             gold->setText("1");
         run.quietMoment();
     }},
    {"AWindowOpensByItself", Check::kWindows,
     [](PlantedFault& run, bool isPlanted) {
         run.enterWatched();
         run.pass(12s);
         if (isPlanted) {
             windows().openWindow(PWN_BOOK_COMPOSE);
         } else {
             run.tapFor(PWN_HOME_PAGE, PlantedFault::kBooks);
         }
         run.pass(1s);
     }},
    {"ARefreshIsSentOnAndOn", Check::kRepeats,
     [](PlantedFault& run, bool isPlanted) {
         run.enterWatched();
         run.pass(4s);
         for (int ask = 0; ask < (isPlanted ? 6 : 1); ++ask) {
             dispatcher().sendMsg(qk::CReqSetClientData());
             run.pass(100ms);
         }
     }},
    {"TheLoginLeavesThePlayerNowhere", Check::kLogin,
     [](PlantedFault& run, bool isPlanted) {
         run.launchWatched();
         if (isPlanted) windows().closeWindow(PWN_LOGIN);
         run.pass(30s);
     }},
    {"AClaimShowsNoButton", Check::kShown,
     [](PlantedFault& run, bool isPlanted) {
         run.enterWatched();
         run.onInput();
         windows().openWindow(PWN_LEVEL_AWARD, 0);
         run.passUntilAnswered(qk::kMsgLevelAwardInfo);
         run.pass(1s);
         constexpr int kClaim = 50014;
         if (isPlanted) run.shownNode(PWN_LEVEL_AWARD, kClaim).setVisible(false);
         run.quietMoment();
         EXPECT_EQ(run.figures.screensCompared, 1);
     }},
    {"AnAnswerReopensTheScreenThatThePlayerLeft", Check::kLeft,
     [](PlantedFault& run, bool isPlanted) {
         run.enterWatched();
         run.server.delayNext(qk::kMsgLevelAwardInfo, 2000);
         run.onInput();
         windows().openWindow(PWN_LEVEL_AWARD, 0);
         run.pass(100ms);
         run.onInput();
         windows().closeWindow(PWN_LEVEL_AWARD);
         windows().openWindow(PWN_SHOP);
         run.passUntilAnswered(qk::kMsgLevelAwardInfo);
         if (isPlanted) windows().openWindow(PWN_LEVEL_AWARD);
         run.pass(1s);
     }},
    {"ATapChangesNothing", Check::kTaps,
     [](PlantedFault& run, bool isPlanted) {
         run.enterWatched();
         const engine::Node& books = run.shownNode(PWN_HOME_PAGE, PlantedFault::kBooks);
         const engine::Point centre = desktop::centreOf(books);
         run.followTapOn(books);
         // The planted fault swallows the touch.
         if (isPlanted) {
             run.onTouchEnded();
         } else {
             run.swipe(centre, centre);
         }
         run.pass(3s);
     }},
    {"OneMomentStandsWithoutAWayOut", Check::kBusy,
     [](PlantedFault& run, bool isPlanted) {
         run.enterWatched();
         windows().openWindowWith<PWN_LOADING>({.held = true, .heldSince = engine::tickCount()});
         for (auto waited = 0ms; waited < 8s; waited += 25ms) {
             // The planted fault opens the overlay again at every frame by itself, with no request that holds
             // it, so that it never goes and never offers the way out.
             if (isPlanted) {
                 windows().setWindowUserData<PWN_LOADING>({.held = false});
                 windows().openWindow(PWN_LOADING);
             }
             run.pass(25ms);
         }
         windows().setWindowUserData<PWN_LOADING>({.held = false});
         windows().closeWindow(PWN_LOADING);
     }},
};

struct PlantedFaults : testing::TestWithParam<Plant> {};

TEST_P(PlantedFaults, FailTheirCheckAndNoneWithoutThem) {
    const Plant& plant = GetParam();
    {
        PlantedFault planted;
        plant.steps(planted, true);
        EXPECT_GT(planted.failures[plant.check], 0)
            << "the " << kCheckNames[static_cast<int>(plant.check)] << " check missed its planted fault";
    }
    PlantedFault clean;
    plant.steps(clean, false);
    EXPECT_THAT(clean.failures, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, PlantedFaults, testing::ValuesIn(kPlants),
                         [](const testing::TestParamInfo<Plant>& each) { return each.param.name; });

/// One veteran's run, outside the test that makes it.
struct WeatherMonkeyRun : WeatherMonkey {
    explicit WeatherMonkeyRun(uint32_t seed) : WeatherMonkey(true) { m_random.seed(seed); }
    void TestBody() override {}

    std::pair<std::vector<qk::Bytes>, std::map<Check, int>> play() {
        WeatherMonkey::play(kRounds, std::nullopt);
        takeMisses();
        return {heard, failures};
    }

    /// Long enough for payments, updates and links dropped and made again, whose timing on a loaded machine
    /// must not show.
    static constexpr int kRounds = 10;
};

// A failure replays: the weather, the monkey and the client take turns on the stepped clock.
TEST(WeatherMonkeyReplay, OneSeedGivesTheServerTheSameRequestsAndTheChecksTheSameFailures) {
    constexpr uint32_t kSeed = 3;
    const auto first = WeatherMonkeyRun(kSeed).play();
    ASSERT_GT(first.first.size(), 50u);
    const auto second = WeatherMonkeyRun(kSeed).play();
    ASSERT_EQ(first.first.size(), second.first.size());
    for (size_t i = 0; i < first.first.size(); ++i)
        ASSERT_EQ(first.first[i], second.first[i]) << "request " << i;
    EXPECT_EQ(first.second, second.second);
}

}  // namespace
