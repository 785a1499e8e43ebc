#pragma once

#include "gamemain/logic/book/book_logic.h"
#include "gamemain/ui/screen.h"

/// Whom to rob of what.
struct BookRobChoice {
    int materialId = 0;
    BookRobTarget target;
};

template <>
struct WindowRecord<PWN_BOOK_ROB_TIP> : RecordIs<BookRobChoice> {};

struct GWBookRob_EventListener : ListenerOf<class GWindowBookRob> {
    void btnRobFragCallback(const BookRobChoice& choice);
};

/// A page of the players who hold a fragment. It is opened with the fragment's id.
class GWindowBookRob : public Screen<GWBookRob_EventListener> {
public:
    GWindowBookRob();
    using Screen::open;
    bool open(int materialId, GameScene* scene) override;
    bool close() override;

private:
    void onLoad() override;
    void fill() override;
    void resetScrollView();
    void addSVItemRow(const NodeHandle& row, const BookRobTarget& target);
};

struct GWBookRobTip_EventListener : ListenerOf<class GWindowBookRobTip> {
    void btnRobCallback();
};

/// What a win and a loss bring, before the fight.
class GWindowBookRobTip : public Screen<GWBookRobTip_EventListener>, public TakesRecord<BookRobChoice> {
public:
    GWindowBookRobTip();

private:
    void onLoad() override;
    void fill() override;
};
