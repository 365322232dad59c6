// The app's own program started on a device-lab scenario, headless and in a folder of its own, as the lab runs it.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// Its exit code is the lab's verdict, so the leak checker, which would set its own, stays out: the tests' own process,
/// which knows the libraries' leaks from the app's, looks for those.
inline void StartOnScenario(QProcess& program, const QTemporaryDir& folder, int scenario) {
  program.setEnvironment({"HOME=/nonexistent", "QT_QPA_PLATFORM=offscreen", "QT_QUICK_BACKEND=software",
                          "XDG_RUNTIME_DIR=" + folder.path(), "ASAN_OPTIONS=detect_leaks=0"});
  program.start(KELTRUM_PROGRAM, {"--profile", folder.filePath("profile"), "--scenario", QString::number(scenario),
                                  "--results", folder.filePath("results.txt")});
}
