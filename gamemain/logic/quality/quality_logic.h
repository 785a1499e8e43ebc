#pragma once

#include <cstdint>
#include <map>

#include "gamemain/logic/game_logic.h"

namespace qk {
struct CAnsHeroSoulSell;
struct CAnsQuailtyReset;
struct CAnsQualityExchange;
struct CAnsQualityGetHeroSoul;
struct CAnsQualityUp;
struct CHeroSoulChangePush;
}  // namespace qk

/// The souls of single cards, and what they buy: the card itself, its quality, or attainment points. They are
/// not the three soul currencies that `Hero` keeps. A sender gives false when nothing was sent.
class GameLogic_PromoteQuality : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_PROMOTE_QUALITY;

    GameLogic_PromoteQuality();
    void onEnterGameScene() override;

    // `positionType` is 1 for the formation and 0 for the card bag; `index` counts from 0.
    bool sendRefreshQualityReq(uint8_t positionType, int index);
    /// The answer opens the growth result, so hand that the card and its present values first.
    bool sendQualityUpReq(uint8_t positionType, int index);

    bool sendGetAllSoulReq();
    /// For the card-soul screen as it opens: asks for the souls at once unless they came since the login.
    void askSoulsUnlessKnown();
    bool sendExchangeHeroReq(int cardId);
    /// Sells all the souls of the card.
    bool sendExchangeZaoyiReq(int cardId);

    int getSoulCount(int cardId) const;
    /// These two walk the cards that have an entry, by rising id, and end with 0.
    int getFirstCardSoulID();
    int getNextCardSoulID();
    /// Souls that count for any card.
    int getSoulAllUseCount() const { return m_SoulAllUseCount; }
    void setSoulAllUseCount(int count) { m_SoulAllUseCount = count; }

    /// While this is set, gains are counted instead of announced, so that no tip gives an award away early.
    bool getDelaySoulTip() const { return m_delaySoulTip; }
    void setDelaySoulTip(bool delay) { m_delaySoulTip = delay; }
    int getDelaySoulTipNum() const { return m_delayedTips; }
    void setDelaySoulTipNum(int count) { m_delayedTips = count; }
    /// Announces the gains that were held back, with one tip. Without any, the delay goes on.
    void checkShowDelaySoulTip();
    /// The request whose award list was to announce them will bring none: they are announced now, and the
    /// next gains at once.
    void endSoulTipDelay() {
        checkShowDelaySoulTip();
        m_delaySoulTip = false;
    }

private:
    void recvRefreshQualityAns(const qk::CAnsQuailtyReset& answer);
    void recvQualityUpAns(const qk::CAnsQualityUp& answer);
    void handleSoulCountChangeAns(const qk::CHeroSoulChangePush& notice);
    void recvGetAllSoulAns(const qk::CAnsQualityGetHeroSoul& answer);
    void recvExchangeHeroAns(const qk::CAnsQualityExchange& answer);
    void recvExchangeZaoyiAns(const qk::CAnsHeroSoulSell& answer);

    std::map<int, int> m_soulsOfCard;
    bool m_soulsKnown = false;  ///< the list came since the login
    /// The card that the walk gave last: an id, so that an answer in between does no harm.
    int m_walkedCard = 0;
    int m_SoulAllUseCount = 0;
    bool m_delaySoulTip = false;
    int m_delayedTips = 0;
};
