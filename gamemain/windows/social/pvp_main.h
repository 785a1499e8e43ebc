#pragma once

#include <array>
#include <vector>

#include "gamemain/logic/social/social_logic.h"
#include "gamemain/ui/row_list.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWPVPMain_EventListener : UIEventListener {
    void btnRecommendCallback();
    void btnSearchCallback();
    void btnFollowCallback();
    void btnRecommendMoreCallback();
    void btnSearchSubmitCallback();
    void recommendItemCallback(const PVPPlayerListUnit& player);
    void searchItemCallback(uint64_t uid);
    void followItemCallback(uint64_t uid);
};

/// One of the player finder's three lists. Its root is a node of that screen's layout.
class GWPVPPage : public Screen<GWPVPMain_EventListener> {
public:
    struct Tags {
        int root;
        int list;
        int row;
        int firstInRow;
    };

    /// Finds the page's root in the finder's layout.
    void _init(const NodeLookup& finder);
    using Screen::open;
    bool open(GameScene* scene) override;
    bool close() override;
    /// Asks the server for what the page shows.
    virtual void refreshList() {}

protected:
    GWPVPPage(std::string_view name, const Tags& tags);

    void onLoad() override;
    ScrollHandle listView() const { return scrollView(m_tags.list); }
    /// Fills a row, and returns its tap area.
    NodeHandle fillRow(const NodeHandle& row, const PVPPlayerListUnit& player) const;
    /// Rebuilds a list that has nothing but players; the caller sets the scroll position.
    RowList listPlayers(std::vector<PVPPlayerListUnit> players, void (Listener::*callback)(uint64_t));

private:
    Tags m_tags;
};

/// Asks for the next page whenever the list rests at its bottom, at most once a second.
class GWPVPRecommPageScrViewDelegate {
public:
    GWPVPRecommPageScrViewDelegate() { m_requests.restart(); }
    void onScroll(const ScrollHandle& view);

private:
    static constexpr uint32_t kIntervalMs = 1000;
    Throttle m_requests{kIntervalMs};
};

class GWPVPRecommPage : public GWPVPPage {
public:
    GWPVPRecommPage();
    void refreshList() override;

private:
    void onLoad() override;
    void fill() override;

    GWPVPRecommPageScrViewDelegate m_delegate;
    bool m_rebuilding = false;
};

class GWPVPSearchPage : public GWPVPPage {
public:
    GWPVPSearchPage();
    bool close() override;

private:
    void onLoad() override;
    void fill() override;
};

class GWPVPFollowPage : public GWPVPPage {
public:
    GWPVPFollowPage();
    void refreshList() override;

private:
    void onLoad() override;
    void fill() override;
};

/// The player finder: recommended opponents, a search by name, and the followed players. It is opened with a
/// `PvpPage`.
class GWindowPVPMain : public GameWindow {
public:
    GWindowPVPMain();

    using GameWindow::open;
    bool open(int page, GameScene* scene) override;
    bool unload() override;

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    /// Null for an argument that names none.
    GWPVPPage* pageAt(int index) const;

    GWPVPRecommPage m_recommendPage;
    GWPVPSearchPage m_searchPage;
    GWPVPFollowPage m_followPage;
    std::array<GWPVPPage*, 3> m_pages{&m_recommendPage, &m_searchPage, &m_followPage};
};
