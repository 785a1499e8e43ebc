/*
 * Holds the pieces that several social screens share: filling in a profile, wording times and
 * counts, placing a list, guarding buttons during the guide, and the common buttons of the player
 * cards. Most of it keeps no state and reads the social module at the time of the call. A card
 * supplies its player through `shownPlayer`, and the shared callbacks act on that player through
 * the module or the chat window.
 */
#include "gamemain/windows/social/social_pieces.h"

#include "engine/platform/clock.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/shop/gold_logic.h"
#include "gamemain/stage/sound_system.h"
#include "gamemain/ui/game_window.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"

namespace {

constexpr TextId kTimeLeft{46};
constexpr TextId kWorshipCount{120};
constexpr TextId kTooEarlyToTeach{595};

// The woman's portrait must follow the man's tag directly, and the level must follow the name. A
// sex of 0 picks the man, any other value the woman.
void showProfile(const NodeLookup& place, int manTag, int nameTag, const PlayerProfile& player,
                 std::string_view levelPrefix) {
    place.showOnly(player.sex == 0 ? manTag : manTag + 1, {manTag, manTag + 1});
    place.label(nameTag).setText(player.name);
    place.label(nameTag + 1).setText(std::string(levelPrefix) + std::to_string(player.level));
}

}  // namespace

PlayerProfile myOwner() {
    const GameLogic_Social& module = social();
    return {.uid = module.getMyOwnerUID(),
            .name = module.getMyOwnerName(),
            .level = module.getMyOwnerLevel(),
            .sex = module.getMyOwnerSex(),
            .iconIndex = module.getMyOwnerIconIdx()};
}

void showProfileRow(const NodeLookup& row, int firstTag, const PlayerProfile& player,
                    std::string_view levelPrefix) {
    showProfile(row, firstTag, firstTag + 2, player, levelPrefix);
}

// Splits the remainder step by step: 3725 seconds become 1 hour, 2 minutes and 5 seconds.
std::string timeLeftText(int64_t time) {
    const int64_t seconds = secondsUntil(time);
    return localized(kTimeLeft, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string worshipCountText() {
    return localized(kWorshipCount, social().getCurWorshipTimes(), social().getCurDayWorShipTimes());
}

// A uid that is no longer among the player's slaves is ignored without a tip. The ready time has
// to lie before the current time; at the very same second the tip still appears.
void offerLesson(uint64_t slaveUid) {
    const SlaveUnit* slave = social().findMySlave(slaveUid);
    if (!slave) return;
    if (slave->teachReadyTime < engine::wallTime())
        windows().openWindowWith<PWN_TEACH_TIP>(slaveUid, TEACH_MODE_TEACH);
    else
        ShowTip(kTooEarlyToTeach);
}

int teachButtonTag(int rowIndex) {
    constexpr int kFirstTag = 100001, kTagsPerRow = 100000;
    return kFirstTag + rowIndex * kTagsPerRow;
}

// Needs a complete list, because its height counts. With a view of 600 and a list of 900 the
// position is 600 + 100 - 900 = -200, a sixth of the view away from the -300 that would align the
// tops.
void showNearTop(RowList& list, const ScrollHandle& view) {
    const float height = view.viewSize().height;
    list.showAt(height + height / 6 - list.height());
}

void openVipPage() {
    logic<GameLogic_Gold>().sendGetRechargeGoldNumReq();
    windows().openWindow(PWN_PREPAY_VIP);
}

TapSound collectSound() {
    sound().playSoundEffect(SOUND_COLLECT);
    return TapSound::None;
}

// During a guide step the action is not run and the tap stays silent. Otherwise it runs before
// this returns, so it may capture local values by reference.
TapSound unlessGuided(const std::function<void()>& action) {
    if (logic<GameLogic_Guide>().isOnGuideStep()) return TapSound::None;
    action();
    return TapSound::Click;
}

void PlayerCardListener::btnOKCallback() {
    window().close();
}

void PlayerCardListener::btnFollowCallback() {
    social().sendFollowPlayer(shownPlayer().uid);
    window().close();
}

void PlayerCardListener::btnUnfollowCallback() {
    social().sendUnfollowPlayer(shownPlayer().uid);
    window().close();
}

void PlayerCardListener::btnSendMsgCallback() {
    window().close();
    windows().openWindowWith<PWN_CHAT>(shownPlayer(), CHAT_TAB_PRIVATE);
}

// The cards leave a gap between the portraits (1000, 1001) and the name (1003), so they cannot go
// through `showProfileRow`, which expects the name at the first tag + 2.
void player_card::show(const NodeLookup& card, const PlayerProfile& player, std::string_view levelPrefix) {
    showProfile(card, kMan, kName, player, levelPrefix);
    card.showOnly(social().isMyFollowPlayer(player.uid) ? kUnfollow : kFollow, {kFollow, kUnfollow});
}
