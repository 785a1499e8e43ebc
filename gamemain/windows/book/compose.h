#pragma once

#include <optional>
#include <vector>

#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct BookOnComposeItem;
struct EquipProperty;

struct GWBookCompose_EventListener : ListenerOf<class GWindowBookCompose> {
    void btnPageCallback(int star);
    void btnComposeBookCallback(int bookId);
    void btnSkipComposeCallback(int bookId);
    void btnRobMaterailCallback(int fragmentId);
    void btnMianzhanCallback();
};

/// The books that can be composed, a page for each star grade, and the player's truce.
class GWindowBookCompose : public Screen<GWBookCompose_EventListener> {
public:
    GWindowBookCompose();
    using Screen::open;
    /// Opens at this book's row; false for one that has no page.
    bool open(int bookId, GameScene* scene) override;
    /// Forgets the book asked for, whose list may not have come.
    bool close() override;

private:
    friend Listener;

    struct Countdown {
        LabelHandle label;
        int endTime = 0;
    };

    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    /// Refreshes without choosing the page or asking for the list.
    void refreshOnly();
    void selectReachAblePage();
    void showTabs() const;
    void showTruce() const;
    void resetScrollView();
    void addSVItemRow(const NodeHandle& row, const BookOnComposeItem& book);
    void showFragments(const NodeHandle& row, const EquipProperty& book);
    void showState(const NodeHandle& row, const BookOnComposeItem& book);

    int m_page = 0;  ///< The star grade shown.
    bool m_refreshOnly = false;
    std::optional<int> m_scrollTarget;
    std::vector<Countdown> m_countdowns;
    SecondWatch m_second;
};
