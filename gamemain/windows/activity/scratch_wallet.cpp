/*
 * Plays the show of a winning card with scene actions. attach() makes the coins once and reset()
 * puts them back above the wallet, hidden, so it has to come before each new run.
 * runWalletAnimation() lets the wallet pop up and then drops the coins, column by column, to
 * different depths behind its rim.
 */
#include "gamemain/windows/activity/scratch_wallet.h"

#include "engine/actions/actions.h"
#include "gamemain/stage/game_stage.h"
#include "gamemain/ui/window_manager.h"

using namespace engine;

namespace {

/// A column of coins. Each further coin of it lies a step aside and a step deeper.
struct CoinColumn {
    float x;  ///< from the wallet's middle
    float xStep;
    float depthStep;
    float delay;
};

constexpr CoinColumn kColumns[] = {
    {-65, -10, 10, 0}, {-30, -10, 15, 0.3f}, {0, 0, 10, 0.4f}, {15, 10, 5, 0}, {40, 10, 2, 0.3f}};
constexpr size_t kCoinsPerColumn = 4;
constexpr int kCoinZOrder = 100;
/// This one does not wait, and shakes the wallet when it lands.
constexpr size_t kLeadingCoin = 3;
constexpr float kRimDepth = 40;
constexpr float kSecondsBeforeWallet = 1;
constexpr float kSecondsBetweenCoins = 0.05f;
constexpr float kFallSeconds = 0.4f;

Action wobble() {
    const Action squash = scaleBy(0.1f, 1, 0.8f);
    const Action tilt = rotateBy(0.1f, 5);
    // Both parts end where they began: the squash is undone, and the tilt goes 5, 0, -5, 0
    // degrees.
    return parallel(sequence(squash, reverse(squash)), sequence(tilt, reverse(tilt), reverse(tilt), tilt));
}

}  // namespace

Action popUp() {
    // The node is shrunk while still hidden, or it would flash up at full size. The whole takes
    // 0.39 s.
    return sequence(scaleTo(0.01f, 0.01f), show(), scaleTo(0.3f, 1), scaleTo(0.08f, 0.97f));
}

void ScratchWallet::attach(const NodeHandle& wallet, const NodeRef& stage, const NodeRef& coinModel) {
    m_wallet = wallet;
    m_coins.resize(std::size(kColumns) * kCoinsPerColumn);
    for (NodeHandle& coin : m_coins) {
        coin = stage.addCopy(coinModel).setZOrder(kCoinZOrder);
        coin.asSprite()
            .setPicture(WindowManager::getImagePath() + "guaguale/gold.png")
            .setSize(coinModel.size());
    }
    reset();
}

void ScratchWallet::reset() const {
    // A wobble that is cut short leaves a tilt, which is undone here. The scale needs no such
    // care, as popUp() sets it anew.
    m_wallet.stopActions().setRotation(0).hide();
    for (const NodeHandle& coin : m_coins) coin.stopActions().hide();
    initGoldSpritePos();
}

void ScratchWallet::initGoldSpritePos() const {
    const float middle = m_wallet.position().x + m_wallet.size().width / 2;
    for (size_t i = 0; i < m_coins.size(); ++i) {
        const CoinColumn& column = kColumns[i / kCoinsPerColumn];
        const auto row = static_cast<float>(i % kCoinsPerColumn);
        // Coin 6 is in column 1, row 2, so it starts at -30 - 2 * 10 = -50 from the middle, at the
        // screen's top edge.
        m_coins[i].setPosition(
            {middle + column.x + row * column.xStep, GameStage::getCurrStandardScreenSize().height});
    }
}

void ScratchWallet::runWalletAnimation() const {
    // The action keeps `this`, so the object must stay where it is until the show ends or reset()
    // stops it.
    m_wallet.hide().run(
        sequence(delay(kSecondsBeforeWallet), popUp(), call([this] { goldDropDownCallback(); })));
}

void ScratchWallet::goldDropDownCallback() const {
    const float rim = m_wallet.position().y + m_wallet.size().height - kRimDepth;
    for (size_t i = 0; i < m_coins.size(); ++i) {
        const CoinColumn& column = kColumns[i / kCoinsPerColumn];
        const auto row = static_cast<float>(i % kCoinsPerColumn);
        const Action fall = moveTo(kFallSeconds, {m_coins[i].position().x, rim - row * column.depthStep});
        // Coin 6 waits 0.3 + 2 * 0.05 = 0.4 s, falls for 0.4 s and stops 2 * 15 = 30 below the
        // rim.
        m_coins[i].show().run(i == kLeadingCoin
                                  ? sequence(fall, call([this] { m_wallet.run(wobble()); }))
                                  : sequence(delay(column.delay + row * kSecondsBetweenCoins), fall));
    }
}
