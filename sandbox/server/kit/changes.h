#pragma once

#include <vector>

#include "netpackets/frame.h"
#include "sandbox/server/kit/content.h"
#include "sandbox/server/kit/player.h"

namespace sandbox {

/// The frames of the notices that bring a client which knows `before` up to `after`, in sending order.
std::vector<qk::Bytes> changeNotices(const Content& content, const Player& before, const Player& after);

}  // namespace sandbox
