#pragma once

#include <vector>

#include "gamemain/ui/node_handle.h"

/// The show of a winning scratch card: a wallet pops up and catches a rain of coins.
class ScratchWallet {
public:
    /// Adds the coins, as copies of `coinModel`, to `stage`. All is hidden afterwards.
    void attach(const NodeHandle& wallet, const NodeRef& stage, const NodeRef& coinModel);
    void runWalletAnimation() const;
    /// Ends the show wherever it is, and hides it.
    void reset() const;

private:
    void initGoldSpritePos() const;
    void goldDropDownCallback() const;

    NodeHandle m_wallet;
    std::vector<NodeHandle> m_coins;
};

/// Shows a hidden node by letting it grow out of nothing.
engine::Action popUp();
