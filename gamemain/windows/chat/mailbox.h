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

/// The mailbox. Its argument is a `NoticeTab`; without one it lists every notice. A refresh keeps the tab and
/// the place in the list.
class GWindowNotifyMsg : public Screen<GWNotifyMsg_EventListener> {
public:
    GWindowNotifyMsg();

    bool open(GameScene* scene) override { return open(isRefreshing() ? m_filter : NOTICE_TAB_ALL, scene); }
    bool open(int filter, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void addSVPlayerRow(RowList& list, const SysNotifyMsg& notice, unsigned index);

    int m_filter = NOTICE_TAB_ALL;
};
