#include "gamemain/windows/common/scroll_arrows.h"

#include <algorithm>

void bindScrollArrows(const ScrollHandle& view, const ButtonHandle& left, const ButtonHandle& right,
                      float step) {
    const auto scrollBy = [view](float distance) {
        const float farthest = std::min(view.viewSize().width - view.scrolledSize().width, 0.f);
        view.setOffset({std::clamp(view.offset().x + distance, farthest, 0.f), view.offset().y});
    };
    view.setHorizontal();
    left.onTap([=] { scrollBy(step); });
    right.onTap([=] { scrollBy(-step); });
}
