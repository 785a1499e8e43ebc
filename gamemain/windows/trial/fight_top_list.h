/*
 * Declares the ranking window, whose day comes with the opening and whose section comes from the
 * tabs; together they decide what is requested and drawn.
 */
#pragma once

#include "gamemain/ui/screen.h"

struct FightRankItem;

struct GWFightTopList_EventListener : ListenerOf<class GWFightTopList> {
    void btnSectionCallback(int section);
};

/// The trial's ranking of today or of yesterday, in three sections.
class GWFightTopList : public Screen<GWFightTopList_EventListener> {
public:
    /// Its argument.
    enum Day { kToday = 1, kYesterday = 2 };

    GWFightTopList();
    using Screen::open;
    bool open(int day, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void askForRanking() const;
    static void fillRow(const NodeHandle& row, const FightRankItem& entry);

    // Counts from 0; the trial logic is given this plus one.
    int m_section = 0;
    bool m_yesterday = false;
};
