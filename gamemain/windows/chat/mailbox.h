#pragma once

#include "gamemain/logic/chat/contact_records.h"
#include "gamemain/ui/screen.h"

class RowList;

/// A row's buttons know their notice by its index, since each new list rebuilds the rows.
struct GWNotifyMsg_EventListener : ListenerOf<class GWindowNotifyMsg> {
    void btnSkipCallback(int tab);
    void btnCheckOpenCallback(unsigned index);
    void btnReplyCallback(unsigned index);
};

/// The mailbox. Its argument is a `NoticeTab`; without one, and after a refresh, it lists every notice.
class GWindowNotifyMsg : public Screen<GWNotifyMsg_EventListener> {
public:
    GWindowNotifyMsg();

    bool open(GameScene* scene) override { return open(NOTICE_TAB_ALL, scene); }
    bool open(int filter, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void addSVPlayerRow(RowList& list, const SysNotifyMsg& notice, unsigned index);

    int m_filter = NOTICE_TAB_ALL;
    /// The filter of the rows on show; 0 before the first fill of an opening.
    int m_listedFilter = 0;
};
