// Measures how long the app takes to start, in processes of its own, as a player who opens it would see it.
#pragma once

#include <QString>

/// Whether this process was started as a probe, and then its whole run.
bool IsStartProbe(int argc, char** argv);
int RunStartProbe(int argc, char** argv);

/// Starts `program` as a probe several times on one profile and reports the medians.
void MeasureStart(const QString& program);
