#include "gamemain/windows/common/scroll_arrows.h"

#include <algorithm>

namespace {

/// How near its end an offset counts as there.
constexpr float kEndTolerance = 0.5f;

}  // namespace

void bindScrollArrows(const ScrollHandle& view, const ButtonHandle& left, const ButtonHandle& right,
                      float step) {
    const auto farthest = [view] { return std::min(view.viewSize().width - view.scrolledSize().width, 0.f); };
    const auto scrollBy = [view, farthest](float distance) {
        view.setOffset({std::clamp(view.offset().x + distance, farthest(), 0.f), view.offset().y});
    };
    // An arrow that has nothing more to show on its side is greyed, so that none is a tap that moves nothing.
    const auto showEnds = [view, left, right, farthest] {
        const float offset = view.offset().x;
        left.setEnabled(offset < -kEndTolerance);
        right.setEnabled(offset > farthest() + kEndTolerance);
    };
    view.setHorizontal().onScroll(showEnds);
    left.onTap([=] { scrollBy(step); });
    right.onTap([=] { scrollBy(-step); });
    showEnds();
}
