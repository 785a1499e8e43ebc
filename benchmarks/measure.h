#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "tests/support/journey.h"

/// Prints a figure's line; one over its limit fails the run.
void report(std::string_view name, double value, double limit);

/// The processor time that this thread spends on the work, in milliseconds.
double timeOf(const std::function<void()>& work);
double percentile(std::vector<double> samples, double share);
/// The median time of so many runs.
double typicalTimeOf(int runs, const std::function<void()>& work);

/// A line of /proc/self/status, such as "RssAnon", in megabytes.
double memoryMegabytes(std::string_view field);

/// The veteran, with 300 entries in each bag of cards and equipment.
class Bench : public Journey {
protected:
    Bench();

    /// Runs one frame up to its finished draw list, and gives the client's time for that.
    double timeFrame();
    void fillBags(size_t entries);
    void startFight();
    /// Every window of the main scene.
    static std::vector<WindowId> gameWindows();
    /// Opens a window over the home page, as a button would.
    static void show(WindowId window);
    void returnHome();
};
