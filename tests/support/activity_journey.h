#pragma once

#include "tags/activity.h"
#include "tags/home.h"
#include "tests/support/journey.h"

/// A journey through what lies behind the activity bar. An activity goes by its name on the bar.
class ActivityJourney : public Journey {
protected:
    /// From the home page, or from another activity.
    void openActivity(std::string_view name) {
        if (!isOpen(PWN_ACTIVE_BAR)) tap(PWN_HOME_PAGE, tags::homepage::kActivities);
        tapText(PWN_ACTIVE_BAR, name);
    }

    /// Empty while the badge is hidden.
    std::string badgeOf(std::string_view name) {
        const auto shown = texts(PWN_ACTIVE_BAR, tags::activebar::kCount, inRowOf(name));
        return shown.empty() ? "" : shown.front();
    }

    /// Goes home, and drops the closed screens' layouts as a shortage of memory does.
    void leaveAndUnload() {
        tap(PWN_MAIN_BOTTOM, tags::mainbottom::kHome);
        windows().unloadUnusedAndObscureWindows();
    }
};
