#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamemain/account/account_records.h"
#include "gamemain/data/l10n.h"
#include "gamemain/logic/game_logic.h"
#include "netpackets/message_ids.h"

namespace qk {
struct CAnnouncementExPush;
struct CAnsCheckName;
struct CAnsCreateRole;
struct CAnsGetMineInfo;
struct CAnsGetRandName;
struct CAnsGetTempAccount;
struct CAnsLogin;
struct CAnsRelogin;
struct CAnsTaskGetScoreList;
struct CErrorAns;
struct CNoticeMsgPush;
struct CNotifyKickoff;
}  // namespace qk

enum AccountType : int16_t { ACCOUNT_TEMPORARY = 1, ACCOUNT_OF_PLATFORM = 2 };

/// Takes the player from an open connection to the main scene: login, role creation, player data, loading.
/// It also keeps the announcements and the sound switches.
class GameLogic_Login : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_LOGIN;
    /// How long a step of the login (the login, relogin, role creation and player data answers) is awaited
    /// before the player is turned back to the login screen. The player data, the largest answer at about
    /// 100 KB, takes some 13 s over a slow mobile link of 64 kbit/s; this leaves room for a late server.
    static constexpr uint32_t kAnswerTimeoutMs = 20'000;

    GameLogic_Login();

    /// Starts the account platform's own login, which ends in `setLoginUser` and a connection.
    void selectPlatform();
    /// Takes what an account platform delivered; the next login is a fresh one.
    void setLoginUser(std::string_view openId, std::string_view openKey, int platformId);
    /// Logs in on the open connection, with the relogin key if there is one. False without an account.
    bool login();
    void cleanReLoginKey() { m_reloginKey.clear(); }
    /// Gives up the login that is under way.
    void notify_connectionLost();
    /// The link of a game in the main scene was lost: the relogin that waited will not be answered, and the
    /// key stays for the reconnect.
    void notify_linkLostInGame();
    /// Whether the player's data is being taken from the server, also in the main scene after a relogin was
    /// refused: such a game has nothing to resume.
    bool isLoading() const;

    uint64_t getUID() const { return m_uid; }
    AccountType getAccountType() const { return m_accountType; }
    const std::string& getAccountId() const { return m_openId; }
    bool needRegisterWhenLevelUp() const;
    int getSelectServerId() const { return m_selectServerId; }
    /// Also selects it in the server table.
    void setSelectServerId(int id);

    void setRoleSex(RoleSex sex) { m_roleSex = sex; }
    void setRoleName(std::string_view name);
    /// The name that the role is created with.
    const std::string& getRoleName() const { return m_roleName; }
    void sendGetRandName();
    /// Whether a name suggestion is on its way: asked for, not answered, and not yet overdue.
    bool isSuggestingName() const;
    void sendCreateRole();

    // The setters store the choice on the device; applying it is left to `SoundSystem`.
    bool getMusicEnable() const { return m_music; }
    void setMusicEnable(bool on);
    bool getSoundEffectEnable() const { return m_soundEffects; }
    void setSoundEffectEnable(bool on);

    const std::vector<sSystemMsg>& getSystemAnnouncementList() const { return m_announcements; }
    int getSystemAnnouncementSize() const { return static_cast<int>(m_announcements.size()); }
    /// Null outside the list.
    const sSystemMsg* getSystemAnnouncementByIndex(int index) const;

    void onFrameTimer() override;

private:
    enum class LoadState { Idle, AwaitingLogin, BaseWindows, EnteringGame };

    /// The answer that the login waits for now, and since when.
    struct AwaitedAnswer {
        qk::MsgId request;
        uint32_t sentAt;
    };

    void login_impl();
    void relogin_impl();
    void await(qk::MsgId request);
    /// Whether the login waits for the answer to that request: one that comes again after a relay, or after
    /// the login gave it up, changes nothing.
    bool awaits(qk::MsgId request) const;
    void checkAwaitedAnswer();
    /// Ends the login with a tip, back on the login screen, where a new try starts afresh.
    void turnPlayerAway(TextId reason);
    /// Ends a resumed game that cannot be resumed: back on the login screen.
    void giveUpResuming();
    void sendGetPlayerGameData();
    void sendNotifyClientEnterGame();

    void checkLoadStep();
    void showWaitingProgress();
    void enterMainScene();

    void saveAccountInfoToNative() const;
    void readAccountInfoFromNative();

    void handleLoginAns(const qk::CAnsLogin& answer);
    void handleLoginAnsError(const qk::CErrorAns& error);
    void handleReLoginAns(const qk::CAnsRelogin& answer);
    void handleReLoginAnsError(const qk::CErrorAns& error);
    void handleGetTempIDAns(const qk::CAnsGetTempAccount& answer);
    void handleGetTempIDAnsError(const qk::CErrorAns&) {}
    void handleGetRandNameAns(const qk::CAnsGetRandName& answer);
    void handleGetRandNameAnsError(const qk::CErrorAns& error);
    void handleCheckPlayerNameAns(const qk::CAnsCheckName&) {}
    void handleCreateRoleAns(const qk::CAnsCreateRole&);
    void handleCreateRoleAnsError(const qk::CErrorAns& error);
    void handleGetPlayerGameData(const qk::CAnsGetMineInfo& answer);
    void handleGetPlayerGameDataError(const qk::CErrorAns& error);
    /// Takes the player's holdings again from the server, in the game, once a request left them stale.
    void reloadHoldings(bool playerWaits);
    void recvMissionScoreAns(const qk::CAnsTaskGetScoreList& answer);
    void handleKickoffAns(const qk::CNotifyKickoff&);
    void handleSystemAnnouncement(const qk::CNoticeMsgPush&) {}
    void handleNewSystemAnnouncement(const qk::CAnnouncementExPush& notice);

    uint64_t m_uid = 0;
    std::string m_openId;
    std::string m_openKey;     ///< A secret: never log it.
    std::string m_reloginKey;  ///< A secret: never log or store it.
    AccountType m_accountType = ACCOUNT_TEMPORARY;
    int m_platformId;
    int m_selectServerId;

    RoleSex m_roleSex = ROLE_MALE;
    std::string m_roleName;

    LoadState m_loadState = LoadState::Idle;
    std::optional<AwaitedAnswer> m_awaited;
    uint32_t m_loginSentAt = 0;
    int m_shownWaitingStep = 0;
    /// When the latest name suggestion was asked for, until it comes or is refused.
    std::optional<uint32_t> m_nameAskedAt;
    /// Relogins of this reconnect that were not answered in time, each followed by a new link.
    int m_unansweredRelogins = 0;
    int m_baseWindowGroup = 0;

    bool m_music = true;
    bool m_soundEffects = true;
    /// When the server last refused to bring the holdings again on this link: a request of the player on
    /// them asks again at once, the client itself only after `kReloadAgainAfterMs`.
    std::optional<uint32_t> m_reloadRefusedAt;
    std::vector<sSystemMsg> m_announcements;
};
