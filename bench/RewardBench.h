// Measures the reward display's biggest celebration: the third tier's coin flight with its word and confetti.
#pragma once

#include <functional>
#include <vector>

#include "StartProbe.h"
#include "engine/tasks/Task.h"

/// The work of each frame in a range, in ascending order.
using WorkFunction = std::function<std::vector<double>(qint64 firstFrame, qint64 endFrame)>;
using ReportWorkFunction = std::function<void(const char* figure, const std::vector<double>& work)>;

/// In the game scene, from the first frame of a flight to the last of its confetti: once as the first flight of a
/// run, whose pictures are new, and once more.
Task<> MeasureRewardFlight(WorkFunction workIn, ReportWorkFunction reportWork, ReportFunction report);
