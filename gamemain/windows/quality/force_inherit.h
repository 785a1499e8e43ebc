#pragma once

#include <optional>
#include <vector>

#include "gamemain/logic/quality/inner_force_logic.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/inheritance.h"

/// Which way an arrow leads through the candidates.
enum class ForceStep { Higher, Lower };

struct GWindowLeiliInherit_EventListener : ListenerOf<class GWindowLeiliInherit> {
    void btnSourceArrowCallback(ForceStep step);
    void btnTargetArrowCallback(ForceStep step);
    void btnInheritCallback(InheritPayMode payMode);
    void btnBackCallback();
};

/// Picks a card with much internal force, and one with far less that takes it over. The game does not
/// register it.
class GWindowLeiliInherit : public Screen<GWindowLeiliInherit_EventListener>,
                            public TakesRecord<std::optional<StoredItem>> {
public:
    GWindowLeiliInherit();
    void setUserData(const std::optional<StoredItem>& source) override;

private:
    friend Listener;
    struct Candidate {
        StoredItem entry;
        int force = 0;
    };

    /// Of equal ones, both put the formation's last, where the search for a default starts.
    static bool InheritSort(const Candidate& a, const Candidate& b);
    static bool BeInheritedSort(const Candidate& a, const Candidate& b);

    void onLoad() override;
    void fill() override;
    void updateItemData();
    void listCandidates();
    std::optional<StoredItem> defaultTarget() const;
    void showSides() const;

    /// The least force first.
    std::vector<Candidate> m_sources;
    /// The most force first.
    std::vector<Candidate> m_targets;
    std::optional<StoredItem> m_source;
    std::optional<StoredItem> m_target;
};
