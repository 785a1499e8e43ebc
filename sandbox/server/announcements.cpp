/*
 * Pushes a fixed list of two notices on entering the game, provided `liven` has been called. For a
 * new role, `greetNewRole` pushes the list early and sets a flag that makes the next `onEnterGame`
 * skip its own push.
 */
#include "sandbox/server/announcements.h"

#include <utility>

#include "netpackets/messages/announcement.h"

namespace sandbox {
namespace {

const Enrol<Announcements> kAnnouncements;

}  // namespace

void Announcements::onEnterGame() {
    // The exchange clears the flag as it reads it, so one entry is skipped.
    if (m_lively && !std::exchange(m_toldNewRole, false)) announce();
}

void Announcements::greetNewRole() {
    if (!m_lively) return;
    announce();
    m_toldNewRole = true;
}

void Announcements::announce() const {
    push(qk::CAnnouncementExPush{
        .m_Announcement = {
            {.m_OrderID = 1,
             .m_Column = "Event",
             .m_Title = "The Harvest Market is open",
             .m_Content =
                 "The caravans stay until the end of the week. Trade what you found on the road in the "
                 "events, and open the free chests every day."},
            {.m_OrderID = 2,
             .m_Column = "Notice",
             .m_Title = "Snow Peak is closed",
             .m_Content = "The pass is being cleared of snow. Choose another server until it opens again."},
        }});
}

}  // namespace sandbox
