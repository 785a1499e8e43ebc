#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gamemain/logic/chat/chat_target.h"
#include "gamemain/logic/social/social_logic.h"
#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/ui_event_listener.h"

// What the screens about other players share.

inline GameLogic_Social& social() {
    return logic<GameLogic_Social>();
}

/// A copy of a list of the module, taken through its count and its getter by index. A missing entry is
/// skipped, and the rows stay as they are when the list changes until the next refresh.
template <class Entry>
std::vector<Entry> copyList(size_t count, const Entry* (GameLogic_Social::*entryAt)(unsigned) const) {
    std::vector<Entry> entries;
    for (unsigned index = 0; index < count; ++index) {
        if (const Entry* entry = (social().*entryAt)(index)) entries.push_back(*entry);
    }
    return entries;
}
inline std::vector<SlaveUnit> mySlaves() {
    return copyList(social().getSlaveCount(), &GameLogic_Social::getSlaveByIdx);
}
/// The player's own owner; the uid is 0 while he has none.
PlayerProfile myOwner();

/// Fills four consecutive tags: a man's portrait, a woman's, the name, and the level after its prefix.
void showProfileRow(const NodeLookup& row, int firstTag, const PlayerProfile& player,
                    std::string_view levelPrefix = "Lv ");

/// Hours, minutes and seconds until then, in the localized form.
std::string timeLeftText(int64_t time);
/// Today's worships, done and allowed.
std::string worshipCountText();

/// Opens the teach window for one of the player's slaves, or says that it is too early.
void offerLesson(uint64_t slaveUid);
/// The tag by which the guide finds the teach button of a list's row, counted from the bottom.
int teachButtonTag(int rowIndex);
/// The lists of the player's own slaves start a little below their top.
void showNearTop(RowList& list, const ScrollHandle& view);

void openVipPage();
/// Plays the sound of coins, in place of the click.
TapSound collectSound();

/// Runs the action of a button that the guide switches off.
TapSound unlessGuided(const std::function<void()>& action);

/// The buttons that the cards of a stranger, a slave and the owner have in common.
class PlayerCardListener : public UIEventListener {
public:
    virtual ~PlayerCardListener() = default;

    void btnOKCallback();
    void btnFollowCallback();
    void btnUnfollowCallback();
    void btnSendMsgCallback();

protected:
    virtual ChatTargetData shownPlayer() const = 0;
};

namespace player_card {

enum Tag {
    kMan = 1000,
    kWoman = 1001,
    kName = 1003,
    kLevel = 1004,
    kFollow = 1005,
    kUnfollow = 1006,
    kMessage = 1007,
    kClose = 1099,
};

struct Binding {
    Tag tag;
    void (PlayerCardListener::*callback)();
};
inline constexpr std::array<Binding, 4> kButtons{{
    {kClose, &PlayerCardListener::btnOKCallback},
    {kFollow, &PlayerCardListener::btnFollowCallback},
    {kUnfollow, &PlayerCardListener::btnUnfollowCallback},
    {kMessage, &PlayerCardListener::btnSendMsgCallback},
}};

/// Portrait, name and level, and the button to follow or to unfollow.
void show(const NodeLookup& card, const PlayerProfile& player, std::string_view levelPrefix);

}  // namespace player_card
