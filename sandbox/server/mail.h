#pragma once

#include <string>
#include <vector>

#include "netpackets/messages/mail.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {

/// The player's notices. Everyone starts with a gift.
class Mail : public Feature {
public:
    struct Notice {
        int subType = 0;
        std::string title;
        std::string about = {};  ///< The name of a rival.
        int value = 0;
        Awards attachment = {};
        bool read = false;
        bool taken = false;

        void fields(auto& io) {
            io("subType", subType);
            io("title", title);
            io("about", about);
            io("value", value);
            io("attachment", attachment);
            io("read", read);
            io("taken", taken);
        }
    };

    explicit Mail(GameServer& owner);
    void makeVeteran() override;

    /// Adds a notice as the newest, and returns its id.
    int post(Notice notice);

private:
    qk::CAnsGetMailList list(const qk::CReqGetMailList& request) const;
    qk::CAnsUpdateStatus markRead(const qk::CReqUpdateStatus& request);
    qk::CAnsGetNoticeAttachment takeAttachment(const qk::CReqGetNoticeAttachment& request);
    Notice& noticeWith(int id) { return entryAt(m_notices, id - 1L); }

    std::vector<Notice> m_notices;  ///< By id, from 1.
};

}  // namespace sandbox
