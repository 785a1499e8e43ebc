#include "gamemain/account/login_logic.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/platform/utf8.h"
#include "gamemain/account/account_platform.h"
#include "gamemain/account/conn_mgr_logic.h"
#include "gamemain/account/register_logic.h"
#include "gamemain/account/server_addr_table.h"
#include "gamemain/app/game_app.h"
#include "gamemain/data/hero.h"
#include "gamemain/logic/guide/guide_logic.h"
#include "gamemain/logic/instance/instance_logic.h"
#include "gamemain/logic/mission/mission_logic.h"
#include "gamemain/net/packet_dispatcher.h"
#include "gamemain/shared/logger.h"
#include "gamemain/shared/misc_utils.h"
#include "gamemain/shared/parse_number.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/stage/user_native_data.h"
#include "gamemain/ui/msg_box.h"
#include "gamemain/ui/server_errors.h"
#include "gamemain/ui/tips.h"
#include "gamemain/ui/window_manager.h"
#include "netpackets/messages/announcement.h"
#include "netpackets/messages/login.h"
#include "netpackets/messages/mission.h"
#include "netpackets/messages/player_data.h"

namespace {

// In bytes.
constexpr size_t kLongestOpenId = 35;
constexpr size_t kLongestOpenKey = 131;
constexpr size_t kLongestRoleName = 49;
constexpr size_t kLongestTitle = 63;
constexpr size_t kLongestContent = 511;

constexpr uint32_t kWaitingStepMs = 200;
constexpr uint32_t kWaitingSteps = LOAD_LOGGED_IN - LOAD_CONNECTED;
constexpr int kHighestTemporaryLevel = 20;
/// A relogin that is not answered in its time is tried again on a new link, so many times in all: a request
/// lost on a phone's network costs a reconnect, and a server that takes links but never answers ends it.
constexpr int kMostRelogins = 3;
/// A name suggestion that has not come by then is taken for lost: the dice asks again, beside it.
constexpr uint32_t kNameSuggestionWithinMs = RequestsInFlight::kPresumedLostMs;
/// The purpose of a player data asked for in the game, where it only refreshes the holdings.
constexpr int kReloadingHoldings = 1;
/// A reload that the client asks again by itself after a refusal: refused again, it says nothing more.
constexpr int kReloadingHoldingsAgain = 2;
/// A refused reload is asked again by itself so long after, so that the bars come right without a tap.
constexpr uint32_t kReloadAgainAfterMs = 10'000;

enum LoginError { kErrorWithOwnTip = 1005, kErrorWithBox = 1006 };

constexpr TextId kLoginErrorBox{51};
constexpr TextId kLoginFailed{62};
constexpr TextId kReconnected{63};
constexpr TextId kLoginRefused{65};
constexpr TextId kNoAccount{565};
constexpr TextId kAccountFrozen{611};

using engine::utf8::cutToBytes;

/// A relogin in the main scene has no load window to move.
void showProgress(int percent) {
    if (windows().isOpenWindow(PWN_LOAD)) windows().openWindow(PWN_LOAD, percent);
}

void disconnect() {
    logic<GameLogic_ConnMgr>().disconnectGameServ(true);
}

/// On these the game server knows the account's name better than the client does.
bool takesAccountNameFromServer(int platformId) {
    return platformId == ACCOUNT_PLAT_DEFAULT || platformId == ACCOUNT_PLAT_UC ||
           platformId == ACCOUNT_PLAT_DX;
}

/// A new player, or one whom the guide is leading, is shown nothing unasked.
bool isBeingGuided() {
    return hero().isNew() || logic<GameLogic_Guide>().isOnGuideStep();
}

void storeCustomData(std::span<const int32_t> values) {
    logInfo(".. handleGetPlayerGameData custom data :%d", values.size());
    // Marks the data as received, also when there is none.
    hero().setCustomData(0, 0, false);
    int slot = 0;
    for (const int32_t value : values) hero().setCustomData(slot++, value, false);
}

void storeMissionScores(std::span<const uint8_t> scores) {
    int scenario = 0;
    for (const uint8_t score : scores) hero().setMissionScore(1, ++scenario, score);
}

}  // namespace

GameLogic_Login::GameLogic_Login()
    : m_platformId(ACCOUNT_PLAT_DEFAULT), m_selectServerId(serverTable().getDefaultServId()) {
    using Self = GameLogic_Login;
    dispatcher().registerPacketHandler(this, &Self::handleLoginAns);
    // A relayed copy of the relogin answer would enter the game again and repeat every first request.
    dispatcher().registerAnswerHandler(this, &Self::handleReLoginAns);
    dispatcher().registerPacketHandler(this, &Self::handleGetTempIDAns);
    // Only the suggestion for the latest ask counts: one for the other sex, or a relayed copy, is dropped. An
    // ask for the same sex goes out beside one that is presumed lost.
    dispatcher().registerAnswerHandler(this, &Self::handleGetRandNameAns, {.refresh = true});
    dispatcher().registerPacketHandler(this, &Self::handleCheckPlayerNameAns);
    dispatcher().registerPacketHandler(this, &Self::handleCreateRoleAns);
    // The player data brings every holding afresh, also when a request found them stale in the game.
    dispatcher().registerAnswerHandler(this, &Self::handleGetPlayerGameData,
                                       {.refreshes = holding::kAll, .refresh = true});
    dispatcher().setHoldingsReloader([this](bool playerWaits) { reloadHoldings(playerWaits); });
    dispatcher().registerPacketHandler(this, &Self::handleSystemAnnouncement);
    dispatcher().registerPacketHandler(this, &Self::recvMissionScoreAns);
    dispatcher().registerPacketHandler(this, &Self::handleKickoffAns);
    dispatcher().registerPacketHandler(this, &Self::handleNewSystemAnnouncement);
    dispatcher().registerErrorMsgHandler(qk::kMsgLogin, this, &Self::handleLoginAnsError);
    dispatcher().registerErrorMsgHandler(qk::kMsgRelogin, this, &Self::handleReLoginAnsError);
    dispatcher().registerErrorMsgHandler(qk::kMsgGetTempAccount, this, &Self::handleGetTempIDAnsError);
    dispatcher().registerErrorMsgHandler(qk::kMsgCreateRole, this, &Self::handleCreateRoleAnsError);
    dispatcher().registerErrorMsgHandler(qk::kMsgGetRandName, this, &Self::handleGetRandNameAnsError);
    dispatcher().registerErrorMsgHandler(qk::kMsgGetMineInfo, this, &Self::handleGetPlayerGameDataError);
    readAccountInfoFromNative();
    logInfo("GameLogic_Login init..ok");
}

// Logging in

void GameLogic_Login::setSelectServerId(int id) {
    m_selectServerId = id;
    serverTable().setCurrServerId(id);
}

void GameLogic_Login::selectPlatform() {
    logInfo("selectPlatform : %d", accountPlatforms().getCurrAccountPlatID());
    accountPlatform().doLogin(serverTable().getCurrServerId());
}

void GameLogic_Login::setLoginUser(std::string_view openId, std::string_view openKey, int platformId) {
    cleanReLoginKey();
    m_openId = cutToBytes(openId, kLongestOpenId);
    m_openKey = cutToBytes(openKey, kLongestOpenKey);
    m_platformId = platformId;
    m_accountType = ACCOUNT_OF_PLATFORM;
}

bool GameLogic_Login::needRegisterWhenLevelUp() const {
    return accountPlatforms().getCurrAccountPlatID() == ACCOUNT_PLAT_DEFAULT;
}

bool GameLogic_Login::login() {
    showProgress(LOAD_CONNECTED);
    if (m_openId.empty()) {
        // The connection is up for nothing; waiting on the load bar would never end.
        turnPlayerAway(kNoAccount);
        return false;
    }
    if (m_reloginKey.empty()) {
        login_impl();
    } else {
        relogin_impl();
    }
    return true;
}

void GameLogic_Login::login_impl() {
    const std::string device = MiscUtils::getDeviceSerialNo();
    dispatcher().sendMsg(qk::CReqLogin{.m_Version = kNativeLibraryVersion,
                                       .m_OpenID = m_openId,
                                       .m_OpenKey = m_openKey,
                                       .m_PlatformID = static_cast<int16_t>(m_platformId),
                                       .m_AccountType = m_accountType,
                                       .m_DeviceID = device});
    logInfo("send  login request..platform:%d acctype:%d. device id: %s", m_platformId, m_accountType,
            device);
    logTrace("login open id:%s version:%d", m_openId, kNativeLibraryVersion);
    m_loginSentAt = engine::tickCount();
    m_loadState = LoadState::AwaitingLogin;
    await(qk::kMsgLogin);
}

void GameLogic_Login::await(qk::MsgId request) {
    m_awaited = AwaitedAnswer{request, engine::tickCount()};
}

bool GameLogic_Login::awaits(qk::MsgId request) const {
    if (m_awaited && m_awaited->request == request) return true;
    logInfo("..login dropped an answer to %d that it does not wait for", request);
    return false;
}

void GameLogic_Login::onFrameTimer() {
    checkLoadStep();
    checkAwaitedAnswer();
}

void GameLogic_Login::checkAwaitedAnswer() {
    if (!m_awaited || engine::tickCount() - m_awaited->sentAt <= kAnswerTimeoutMs) return;
    logWarn("..login gave up: no answer to %d", m_awaited->request);
    if (m_awaited->request == qk::kMsgRelogin) {
        m_awaited.reset();
        // The server is there but lost the request or its answer: a new link tries again, and the busy
        // overlay stays.
        if (++m_unansweredRelogins < kMostRelogins) return logic<GameLogic_ConnMgr>().reconnectAgain();
        giveUpResuming();
        return ShowTip(kLoginFailed);
    }
    turnPlayerAway(kLoginFailed);
}

void GameLogic_Login::turnPlayerAway(TextId reason) {
    ShowTip(reason);
    notify_connectionLost();
    windows().closeAllFullScreenWindow();
    windows().closeWindow(PWN_PLEASE_WAIT);
    disconnect();
    stage().switchScene(SCENE_LOGIN);
}

void GameLogic_Login::handleLoginAns(const qk::CAnsLogin& answer) {
    if (!awaits(qk::kMsgLogin)) return;
    hero().clean();
    m_loadState = LoadState::Idle;
    m_awaited.reset();
    showProgress(LOAD_LOGGED_IN);
    m_uid = answer.m_Uid;
    m_reloginKey = answer.m_ReloginKey;
    const bool hasRole = answer.m_NoRole == 0;

    logInfo("------------------handleLoginAns(%s)-----------------------", answer.m_UserName.view());
    if (takesAccountNameFromServer(accountPlatforms().getCurrAccountPlatID())) {
        logic<GameLogic_Register>().setAccount(answer.m_UserName.Get());
    }
    if (nativeData().noteRecentServer(m_selectServerId)) nativeData().flush();
    logInfo("recv login answer.uid(%d)..", m_uid);
    logInfo("bNeedBind : %d, mHasRole : %d", answer.m_NeedBind, hasRole);

    if (answer.m_FrozenEndTime != 0) return turnPlayerAway(kAccountFrozen);
    if (answer.m_NeedBind != 0) {
        stage().switchScene(SCENE_LOAD);
        return;
    }
    if (hasRole) {
        sendGetPlayerGameData();
    } else {
        windows().closeWindow(PWN_LOAD);
        windows().openWindow(PWN_CREATE_ROLE);
    }
    saveAccountInfoToNative();
}

void GameLogic_Login::handleLoginAnsError(const qk::CErrorAns& error) {
    // A copy that a relay brings again would turn away a player who is in the game by now.
    if (!awaits(qk::kMsgLogin)) return;
    const int32_t number = error.m_stResult.iResultID;
    logInfo("..login fail. acc :%s code:%d", m_openId, number);
    if (number == kErrorWithBox) {
        MsgBox(MSGBOX_LOGIN_ERROR, localized(kLoginErrorBox));
        notify_connectionLost();
    } else {
        turnPlayerAway(number == kErrorWithOwnTip ? kLoginRefused : kLoginFailed);
    }
}

void GameLogic_Login::handleGetTempIDAns(const qk::CAnsGetTempAccount& answer) {
    // It answers a login in place of the login's own answer; elsewhere it would log a player in the game in
    // again under another account.
    if (!m_awaited || m_awaited->request != qk::kMsgLogin) {
        logInfo("..login dropped a temporary account that no login waits for");
        return;
    }
    m_openId = answer.m_TempOpenID;
    m_openKey = answer.m_TempOpenKey;
    m_accountType = ACCOUNT_TEMPORARY;
    m_platformId = accountPlatforms().getCurrAccountPlatID();
    logInfo("..recv GetTempIDAns.(%s) len:%d..", m_openId, m_openId.size());
    login();
}

// Losing the game and resuming it

void GameLogic_Login::notify_linkLostInGame() {
    m_awaited.reset();
    m_unansweredRelogins = 0;
}

bool GameLogic_Login::isLoading() const {
    return m_loadState != LoadState::Idle || (m_awaited && m_awaited->request != qk::kMsgRelogin);
}

void GameLogic_Login::notify_connectionLost() {
    cleanReLoginKey();
    m_loadState = LoadState::Idle;
    m_awaited.reset();
    m_unansweredRelogins = 0;
    // It would go on taking touches behind the login screen.
    windows().closeWindow(PWN_CREATE_ROLE);
}

void GameLogic_Login::handleKickoffAns(const qk::CNotifyKickoff&) {
    windows().closeWindow(PWN_COMBAT);
    disconnect();
    notify_connectionLost();
    logic<GameLogic_Mission>().clearMissionStep();
    stage().switchScene(SCENE_LOGIN);
    MsgBox(MSGBOX_KICKOFF);
}

void GameLogic_Login::relogin_impl() {
    dispatcher().sendMsg(qk::CReqRelogin{.m_Uid = m_uid, .m_ReloginKey = m_reloginKey});
    logTrace("send  relogin request..uid:%d", m_uid);
    await(qk::kMsgRelogin);
}

void GameLogic_Login::handleReLoginAns(const qk::CAnsRelogin& answer) {
    if (!awaits(qk::kMsgRelogin)) return;
    m_reloginKey = answer.m_ReloginKey;
    m_awaited.reset();
    m_unansweredRelogins = 0;
    windows().closeWindow(PWN_PLEASE_WAIT);
    m_reloadRefusedAt.reset();
    ShowTip(kReconnected);
    windows().closeAllFullScreenWindow();
    logicMgr().onEnterGameScene();
    // The server may have changed what the modules knew while the link was down.
    logicMgr().sendFirstRequests();
    gameApp().setGameState(GAME_STATE_IN_GAME);
    if (!isBeingGuided()) {
        for (const WindowId id : {PWN_HOME_PAGE, PWN_MAIN_TOP_BAR, PWN_HERO_BAR}) windows().openWindow(id);
    } else {
        windows().openPageForGuidedPlayer(hero().isNew());
    }
    windows().openWindow(PWN_MAIN_BBS);
    windows().openWindow(PWN_MAIN_BOTTOM);
}

void GameLogic_Login::handleReLoginAnsError(const qk::CErrorAns& error) {
    if (!awaits(qk::kMsgRelogin)) return;
    logInfo("..re login fail. acc :%s code:%d", m_openId, error.m_stResult.iResultID);
    m_awaited.reset();
    // The server may have resumed the game once already, with an answer that was lost with its link, so
    // that the key is old: the account that the client holds logs in afresh and loads the game again.
    if (!m_openId.empty()) {
        cleanReLoginKey();
        return login_impl();
    }
    giveUpResuming();
}

void GameLogic_Login::giveUpResuming() {
    notify_connectionLost();
    disconnect();
    windows().closeAllWindow();
    stage().switchScene(SCENE_LOGIN);
}

// Creating a role

void GameLogic_Login::setRoleName(std::string_view name) {
    m_roleName = cutToBytes(name, kLongestRoleName);
}

void GameLogic_Login::sendGetRandName() {
    qk::CReqGetRandName request;
    request.m_Sex = m_roleSex;
    request.m_PlatformID = static_cast<int16_t>(m_platformId);
    // A suggestion serves only the screen that asked for it: once the player has left it, one that waits
    // behind another goes nowhere, and a late one names nothing.
    if (dispatcher().sendMsg(request, {.subject = m_roleSex, .onlyWhereAsked = true}))
        m_nameAskedAt = engine::tickCount();
    logInfo("send  get rand name request...");
}

bool GameLogic_Login::isSuggestingName() const {
    return m_nameAskedAt && engine::tickCount() - *m_nameAskedAt <= kNameSuggestionWithinMs;
}

void GameLogic_Login::handleGetRandNameAns(const qk::CAnsGetRandName& answer) {
    m_nameAskedAt.reset();
    if (!windows().isAnswerWhereAsked()) {
        logInfo("recv  rand name after the player left where he asked for it");
        return;
    }
    setRoleName(answer.m_RoleName);
    logInfo("recv  rand name (%s)...", m_roleName);
    windows().setWindowUserData<PWN_CREATE_ROLE>(m_roleName);
}

void GameLogic_Login::handleGetRandNameAnsError(const qk::CErrorAns& error) {
    m_nameAskedAt.reset();
    showServerError(error.m_stResult.iResultID);
    // No suggestion comes, so the dice may ask again.
    windows().setWindowUserData<PWN_CREATE_ROLE>(std::string());
}

void GameLogic_Login::sendCreateRole() {
    dispatcher().sendMsg(qk::CReqCreateRole{.m_RoleName = m_roleName, .m_Sex = m_roleSex});
    logInfo("send  create role request name:%s sex:%d...", m_roleName, m_roleSex);
    await(qk::kMsgCreateRole);
}

void GameLogic_Login::handleCreateRoleAns(const qk::CAnsCreateRole&) {
    if (!awaits(qk::kMsgCreateRole)) return;
    m_awaited.reset();
    hero().setIsNew(true);
    sendGetPlayerGameData();
}

void GameLogic_Login::handleCreateRoleAnsError(const qk::CErrorAns& error) {
    if (!awaits(qk::kMsgCreateRole)) return;
    m_awaited.reset();
    ShowTip(errorText(error.m_stResult.iResultID));
    windows().openWindow(PWN_CREATE_ROLE);
}

// Loading

void GameLogic_Login::sendGetPlayerGameData() {
    dispatcher().sendMsg(qk::CReqGetMineInfo{});
    logInfo("send  get player game data request...");
    await(qk::kMsgGetMineInfo);
}

void GameLogic_Login::reloadHoldings(bool playerWaits) {
    if (gameApp().getGameState() != GAME_STATE_IN_GAME) return;
    // Asked again at once, a refused reload would be refused again at every frame, each with its tip.
    const bool asksAgain = m_reloadRefusedAt && !playerWaits;
    if (asksAgain && engine::tickCount() - *m_reloadRefusedAt < kReloadAgainAfterMs) return;
    // While it stands, it holds every holding: a request on them waits under the busy overlay.
    if (dispatcher().requestsInFlight().isWaiting(qk::kMsgGetMineInfo)) return;
    m_reloadRefusedAt.reset();
    dispatcher().sendMsg(
        qk::CReqGetMineInfo{},
        {.purpose = asksAgain ? kReloadingHoldingsAgain : kReloadingHoldings, .holds = holding::kAll});
}

void GameLogic_Login::handleGetPlayerGameData(const qk::CAnsGetMineInfo& answer) {
    if (dispatcher().answered().purpose != 0) {
        logInfo("recv player game data again: the holdings are fresh");
        hero().initHeroData(answer);
        windows().closeWindow(PWN_LOADING);
        windows().updateAllWindow();
        return;
    }
    m_awaited.reset();
    showProgress(LOAD_DATA_ARRIVED);
    hero().initHeroData(answer);
    storeCustomData(answer.m_BaseData.m_ClientData.span());
    storeMissionScores(answer.m_BaseData.m_normalSocre.span());
    logInfo("recv player game data...");
    showProgress(LOAD_DATA_STORED);

    if (m_accountType == ACCOUNT_TEMPORARY && answer.m_BaseData.m_Level > kHighestTemporaryLevel) {
        stage().switchScene(SCENE_LOAD);
        return;
    }
    m_loadState = LoadState::BaseWindows;
    m_baseWindowGroup = 0;
    logic<GameLogic_Instance>().sendInstanceFblistReq(1);
}

void GameLogic_Login::handleGetPlayerGameDataError(const qk::CErrorAns& error) {
    const bool loading = m_awaited && m_awaited->request == qk::kMsgGetMineInfo;
    if (!loading) {
        const int purpose = dispatcher().answered().purpose;
        if (purpose != 0) m_reloadRefusedAt = engine::tickCount();
        if (purpose == kReloadingHoldingsAgain) return;
        return showServerError(error.m_stResult.iResultID);
    }
    logInfo("..player data refused code:%d", error.m_stResult.iResultID);
    turnPlayerAway(kLoginFailed);
}

void GameLogic_Login::recvMissionScoreAns(const qk::CAnsTaskGetScoreList& answer) {
    storeMissionScores(answer.m_ScoreList.span());
}

void GameLogic_Login::checkLoadStep() {
    switch (m_loadState) {
    case LoadState::Idle: break;
    case LoadState::AwaitingLogin: showWaitingProgress(); break;
    case LoadState::BaseWindows:
        if (windows().loadBaseWindows(m_baseWindowGroup)) ++m_baseWindowGroup;
        if (m_baseWindowGroup == WindowManager::kBaseWindowGroups) m_loadState = LoadState::EnteringGame;
        break;
    case LoadState::EnteringGame:
        if (hero().isInitedCustomData()) enterMainScene();
        break;
    }
}

void GameLogic_Login::showWaitingProgress() {
    const uint32_t waited = engine::tickCount() - m_loginSentAt;
    const auto step = static_cast<int>(std::min(waited / kWaitingStepMs, kWaitingSteps));
    if (step == m_shownWaitingStep) return;
    m_shownWaitingStep = step;
    showProgress(LOAD_CONNECTED + step);
}

void GameLogic_Login::enterMainScene() {
    for (const WindowId id : {PWN_LOGIN, PWN_LOAD, PWN_REGISTER, PWN_PLEASE_WAIT}) windows().closeWindow(id);
    sendNotifyClientEnterGame();
    stage().switchScene(SCENE_MAIN);
    m_loadState = LoadState::Idle;
    gameApp().setGameState(GAME_STATE_IN_GAME);
}

void GameLogic_Login::sendNotifyClientEnterGame() {
    dispatcher().sendMsg(qk::CReqGetServerData{});
}

// Announcements

const sSystemMsg* GameLogic_Login::getSystemAnnouncementByIndex(int index) const {
    return index >= 0 && index < getSystemAnnouncementSize() ? &m_announcements[index] : nullptr;
}

void GameLogic_Login::handleNewSystemAnnouncement(const qk::CAnnouncementExPush& notice) {
    logInfo("----------handleNewSystemAnnouncement(size = %d)-------------------",
            notice.m_Announcement.size());
    m_announcements.clear();
    for (const qk::CAnnouncementEx& entry : notice.m_Announcement) {
        m_announcements.push_back({.orderId = entry.m_OrderID,
                                   .column = entry.m_Column.Get(),
                                   .title = std::string(cutToBytes(entry.m_Title, kLongestTitle)),
                                   .content = std::string(cutToBytes(entry.m_Content, kLongestContent))});
    }
    if (!m_announcements.empty() && !isBeingGuided()) windows().openWindow(PWN_SYSTEM_MESSAGE);
}

// What the device remembers

void GameLogic_Login::setMusicEnable(bool on) {
    m_music = on;
    nativeData().setSwitch(UserNativeData::kMusic, on);
    nativeData().flush();
}

void GameLogic_Login::setSoundEffectEnable(bool on) {
    m_soundEffects = on;
    nativeData().setSwitch(UserNativeData::kSoundEffect, on);
    nativeData().flush();
}

void GameLogic_Login::saveAccountInfoToNative() const {
    UserNativeData& data = nativeData();
    data.setKeyValue(UserNativeData::kAccountName, m_openId);
    data.setKeyValue(UserNativeData::kAccountPass, m_openKey);
    data.setKeyValue(UserNativeData::kAccountType, std::to_string(m_accountType));
    data.setKeyValue(UserNativeData::kPlatformType, std::to_string(m_platformId));
    data.setSwitch(UserNativeData::kMusic, m_music);
    data.setSwitch(UserNativeData::kSoundEffect, m_soundEffects);
    data.flush();
}

void GameLogic_Login::readAccountInfoFromNative() {
    const UserNativeData& data = nativeData();
    m_openId = cutToBytes(data.getKeyValue(UserNativeData::kAccountName), kLongestOpenId);
    m_openKey = cutToBytes(data.getKeyValue(UserNativeData::kAccountPass), kLongestOpenKey);
    if (!m_openId.empty()) {
        m_accountType = static_cast<AccountType>(parseInt(data.getKeyValue(UserNativeData::kAccountType)));
        m_platformId = parseInt(data.getKeyValue(UserNativeData::kPlatformType));
    }
    m_music = data.getSwitch(UserNativeData::kMusic);
    m_soundEffects = data.getSwitch(UserNativeData::kSoundEffect);
}
