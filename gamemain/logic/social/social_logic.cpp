/*
 * Keeps four lists of other players (recommended, found by search, followed, and asked for by uid
 * alone) and opens the card that fits a player. A request goes out through the dispatcher, and the
 * handler registered for its answer rewrites a list or an entry and then tells the windows where
 * one shows it. One player can stand in several lists at once, so a detail is written to each
 * copy. Lists are vectors whose entries move or vanish as they change, so look a player up again
 * by uid after an answer.
 */
#include "gamemain/logic/social/social_logic.h"

#include "engine/platform/utf8.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/social/social_lookup.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/social.h"

namespace {

// Pages count from 1, so 1 to 5 go out and a request for page 6 ends without sending.
constexpr int kLastRecommendPage = 5;
// Counts bytes, not characters: at three bytes a character, 20 bytes hold six whole ones.
constexpr size_t kMaxSearchBytes = 20;
// The server's numbers are one above the client's `SocialState`: slave is 2 here and 1 there,
// owner 3 here and 2 there. Never cast one to the other.
enum ServerStatus : int32_t { kServerSlave = 2, kServerOwner = 3 };

// Filled by position, so the order must stay that of the fields of `PlayerProfile`. Level, sex and
// icon are plain numbers there, and a swap of two would go unnoticed.
PlayerProfile profileOf(const qk::UserListItem& item) {
    return {item.m_Uid, item.m_NickName.Get(), item.m_Level, item.m_Sex, item.m_IconIdx};
}

// The slave count, owner and VIP level keep their defaults here; `applyDetail` fills them later.
PVPPlayerListUnit unitOf(const qk::UserListItem& item) {
    return {profileOf(item), GameLogic_Social::servSStatusToClient(item.m_Status), item.m_Sword};
}

// Entries are built anew, so whatever a detail had added to the old ones is lost until it is asked
// for again. An empty span empties the list and still refreshes the window.
void replaceList(GameLogic_Social::PlayerList& list, std::span<const qk::UserListItem> items) {
    list.clear();
    for (const qk::UserListItem& item : items) list.push_back(unitOf(item));
    windows().updateWindow(PWN_PVP_MAIN);
}

// Leaves name, level, sex and icon alone; the caller decides which entries get a new profile.
void applyDetail(PVPPlayerListUnit& unit, const qk::CAnsGetPVPDetail& detail) {
    // -1 sets "the detail named no slaves" apart from 0, the value of an entry whose detail has
    // not come.
    unit.slaveCount = detail.m_Slaves.empty() ? -1 : detail.m_Slaves.size();
    unit.sword = detail.m_BaseData.m_Sword;
    // A uid of 0 means no owner. The other owner fields are not reset then, so test `owner.uid`
    // before reading them.
    if (detail.m_SlaveOwner.m_Uid != 0)
        unit.owner = profileOf(detail.m_SlaveOwner);
    else
        unit.owner.uid = 0;
    unit.relation = GameLogic_Social::servSStatusToClient(detail.m_BaseData.m_Status);
    unit.vipLevel = detail.m_BaseData.m_Reserved1;  // the detail answer carries the VIP level there
}

}  // namespace

GameLogic_Social::GameLogic_Social() {
    registerPlayerHandlers();
    registerSlaveHandlers();
    registerTaxHandlers();
    logInfo("GameLogic_Social init..ok");
}

void GameLogic_Social::registerPlayerHandlers() {
    using Self = GameLogic_Social;
    PacketDispatcher& net = dispatcher();
    // The latest list asked for is the one shown; an earlier page that comes after it is stale.
    net.registerAnswerHandler(this, &Self::handlePVPRecommendListAns);
    net.registerAnswerHandler(this, &Self::handlePVPSearchPlayerByNameAns);
    net.registerAnswerHandler(this, &Self::handleFollowListAns, {.refresh = true});
    // Actions: each goes out in its turn, and one that waits for the one before shows that it waits.
    net.registerAnswerHandler(this, &Self::handleFollowPlayerAns, {.each = true});
    net.registerAnswerHandler(this, &Self::handleUnfollowPlayerAns, {.each = true});
    // Details are asked for several players at a time, in the background too; several answers ask for the
    // same player's, and one request for each player is enough. A detail names its player, so those of
    // different players stand together.
    net.registerAnswerHandler(this, &Self::handlePVPGetPlayerDetailAns, {.refresh = true, .each = true},
                              std::function([](const qk::CAnsGetPVPDetail& answer) {
                                  // The same cast as for `.subject` in `sendPVPGetPlayerDetail`:
                                  // request and answer must name the player by the same number.
                                  return static_cast<int64_t>(answer.m_BaseData.m_Uid);
                              }));
}

// A status other than 2 or 3 counts as free, unknown ones included.
SocialState GameLogic_Social::servSStatusToClient(int32_t status) {
    if (status == kServerSlave) return SOCIAL_STATE_SLAVE;
    return status == kServerOwner ? SOCIAL_STATE_OWNER : SOCIAL_STATE_FREE;
}

// Recommendations and the search

void GameLogic_Social::refreshPVPRecommendList(bool waited) {
    // Goes back to 0 before page 1 is sent, so that the count stands at 1 afterwards and the next
    // page is 2. The window is not refreshed here; the answer does that.
    m_recommendPages = 0;
    m_recommended.clear();
    sendPVPRecommendListReq(1, waited);
}

void GameLogic_Social::reqPVPRecommendListNextPage() {
    // The next page is asked for once the page before it has come.
    if (dispatcher().requestsInFlight().isWaiting(qk::kMsgGetPVPRecommendList)) return;
    // After five pages this asks for page 6, which `sendPVPRecommendListReq` drops, so the last
    // page stays on show.
    sendPVPRecommendListReq(m_recommendPages + 1);
}

void GameLogic_Social::sendPVPRecommendListReq(int page, bool waited) {
    logInfo("sendPVPRecommendListReq page: %d", page);
    if (page > kLastRecommendPage) return;
    // The guide step is tested first, so outside the guide the throttle is not consulted at all.
    const bool forGuide = logic<GameLogic_Guide>().isOnGuideStep() && m_guideRequests.pass();
    // The page counts only if the message was accepted. Otherwise the next call asks for the same
    // page again instead of skipping it.
    if (dispatcher().sendMsg(qk::CReqGetPVPRecommendList{.m_Page = page, .m_IsNewGuide = forGuide},
                             {.waitedFor = waited}))
        ++m_recommendPages;
}

void GameLogic_Social::handlePVPRecommendListAns(const qk::CAnsGetPVPRecommendList& answer) {
    replaceList(m_recommended, answer.m_PVPList);
    logInfo(".. handlePVPRecommendListAns..(%d)", m_recommended.size());
}

void GameLogic_Social::sendPVPSearchPlayerByName(std::string_view name) {
    // The answer names nothing: a second search waits for the first's answer, and the players of the name
    // searched before are not shown meanwhile.
    if (!m_found.empty()) replaceList(m_found, {});
    dispatcher().sendMsg(qk::CReqGetPVPListByFuzzyNickName{
        .m_Page = 1, .m_NickName = engine::utf8::cutToBytes(name, kMaxSearchBytes)});
}

void GameLogic_Social::handlePVPSearchPlayerByNameAns(const qk::CAnsGetPVPListByFuzzyNickName& answer) {
    replaceList(m_found, answer.m_PVPList);
    logInfo(".. handlePVPSearchPlayerByNameAns ..(%d)  ", m_found.size());
}

// Follows

void GameLogic_Social::sendFollowListReq() {
    dispatcher().sendMsg(qk::CReqGetAttentionUsers{});
}

// Takes the server's list as a whole, including over entries that `handleFollowPlayerAns` added
// meanwhile.
void GameLogic_Social::handleFollowListAns(const qk::CAnsGetAttentionUsers& answer) {
    replaceList(m_followed, answer.m_List);
    logInfo(".. handleFollowListAns..(%d)", m_followed.size());
}

void GameLogic_Social::sendFollowPlayer(uint64_t uid) {
    dispatcher().sendMsg(qk::CReqPayAttention{.m_Uid = uid});
    logInfo(".. sendFollowPlayer (%d)", uid);
}

void GameLogic_Social::handleFollowPlayerAns(const qk::CAnsPayAttention& answer) {
    m_followed.push_back(unitOf(answer.m_User));
    // The sword value of this answer is not kept: the entry shows 0 until a detail or a new follow
    // list brings one.
    m_followed.back().sword = 0;
}

void GameLogic_Social::sendUnfollowPlayer(uint64_t uid) {
    dispatcher().sendMsg(qk::CReqCancleAttention{.m_Uid = uid});
    logInfo(".. sendUnfollowPlayer (%d)", uid);
}

void GameLogic_Social::handleUnfollowPlayerAns(const qk::CAnsCancleAttention& answer) {
    // A uid that is not in the list changes nothing; the others keep their order, but their
    // indexes after the removed one drop by one.
    const auto found = std::ranges::find(m_followed, answer.m_Uid, &PlayerProfile::uid);
    if (found != m_followed.end()) m_followed.erase(found);
}

const PVPPlayerListUnit* GameLogic_Social::getPVPRecommendPlayerByIdx(unsigned index) const {
    return entryAt(m_recommended, index);
}

const PVPPlayerListUnit* GameLogic_Social::getPVPSearchPlayerByIdx(unsigned index) const {
    return entryAt(m_found, index);
}

const PVPPlayerListUnit* GameLogic_Social::getFollowPlayerByIdx(unsigned index) const {
    return entryAt(m_followed, index);
}

const PVPPlayerListUnit* GameLogic_Social::getExtraPlayerByIdx(unsigned index) const {
    return entryAt(m_extra, index);
}

bool GameLogic_Social::isMyFollowPlayer(uint64_t uid) const {
    // Judged by the local list, so it is false for everybody until the follow list has been
    // received.
    return findByUid(m_followed, uid) != nullptr;
}

// The detail

const PVPPlayerListUnit* GameLogic_Social::findPlayerUnit(uint64_t uid) const {
    // Where a player stands in several lists the first hit is returned, so the order of the lists
    // matters.
    for (const PlayerList* list : {&m_recommended, &m_found, &m_followed, &m_extra}) {
        if (const PVPPlayerListUnit* unit = findByUid(*list, uid)) return unit;
    }
    return nullptr;
}

void GameLogic_Social::sendPVPGetPlayerDetail(uint64_t uid) {
    dispatcher().sendMsg(qk::CReqGetPVPDetail{.m_Uid = uid}, {.subject = static_cast<int64_t>(uid)});
}

const PVPPlayerListUnit& GameLogic_Social::requestPlayerDetail(uint64_t uid) {
    sendPVPGetPlayerDetail(uid);
    // A player already in the extra list is returned with the older data, and no second entry is
    // made.
    if (const PVPPlayerListUnit* known = findByUid(m_extra, uid)) return *known;
    // The new entry has a uid but an empty name and level 0 until the answer comes. Adding it may
    // move the others, so references taken earlier from this list are no longer valid.
    m_extra.push_back({{.uid = uid}});
    return m_extra.back();
}

void GameLogic_Social::handlePVPGetPlayerDetailAns(const qk::CAnsGetPVPDetail& answer) {
    const uint64_t uid = answer.m_BaseData.m_Uid;
    // An extra entry may have been made from a uid alone, so it takes its name and level from
    // here. Assigning through the base type leaves its sword, owner and other detail fields
    // untouched. It must come before the loop, whose copy is to include the new profile.
    if (PlayerProfile* profile = findByUid(m_extra, uid)) *profile = profileOf(answer.m_BaseData);

    // The last list that holds the player supplies the copy. The extra list comes last, so its
    // fresh profile wins over older ones.
    std::optional<PVPPlayerListUnit> updated;
    for (PlayerList* list : {&m_recommended, &m_found, &m_followed, &m_extra}) {
        if (PVPPlayerListUnit* unit = findByUid(*list, uid)) {
            applyDetail(*unit, answer);
            updated = *unit;
        }
    }
    windows().updateWindow(PWN_PVP_MAIN);
    // Details are also asked for in the background, and must not put another player under the buttons.
    if (updated && uid == m_detailUid && windows().isOpenWindow(PWN_PLAYER_DETAIL)) {
        windows().setWindowUserData<PWN_PLAYER_DETAIL>(*updated);
        windows().updateWindow(PWN_PLAYER_DETAIL);
    }
}

void GameLogic_Social::openPlayerDetailWindow(uint64_t uid) {
    if (uid == hero().getUID()) return;
    // Slaves are tested before the owner, and both before the lists, because a slave or owner may
    // be listed there too.
    if (const SlaveUnit* slave = findMySlave(uid)) {
        windows().openWindowWith<PWN_SLAVE_DETAIL>(*slave);
    } else if (uid == m_owner.uid) {
        windows().openWindow(PWN_MY_OWNER_DETAIL);
    } else {
        // Looked up before anything is sent, since `requestPlayerDetail` adds an entry. Either way
        // one detail request is made, and the card opens at once with what is known so far.
        const PVPPlayerListUnit* listed = findPlayerUnit(uid);
        if (listed) sendPVPGetPlayerDetail(uid);
        const PVPPlayerListUnit& unit = listed ? *listed : requestPlayerDetail(uid);
        logInfo("---------%d,%s,%d------------------", unit.uid, unit.name, unit.level);
        // Lets `handlePVPGetPlayerDetailAns` recognise the answer that belongs to this card.
        m_detailUid = uid;
        windows().openWindowWith<PWN_PLAYER_DETAIL>(unit);
    }
}

// Puts every member back to its starting value, those of slaves, taxes and worship too. A new
// member needs a line here, or its value survives into the next scene entry.
void GameLogic_Social::onEnterGameScene() {
    m_recommended.clear();
    m_recommendPages = 0;
    m_guideRequests.reset();
    m_found.clear();
    m_followed.clear();
    m_extra.clear();
    m_detailUid = 0;
    m_listedOwnerUid = 0;
    m_slaveLimit = 0;
    // Becomes 0, which is none of the enumerators: a type has to be set before a price is asked
    // for.
    m_operateType = {};
    m_operateGold = 0;
    m_owner = {};
    m_releaseTime = 0;
    m_flatterTime = 0;
    m_protectTime = 0;
    m_slaves.clear();
    m_mainTax = 0;
    m_taxSlaveUid = 0;
    m_worship = {};
    m_awardFlag = 0;
}
