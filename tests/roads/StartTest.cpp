/*
 * Runs the built program as a separate process and checks what it prints and returns when it
 * cannot or need not open a window. RunProgram gathers exit code and both output streams into an
 * Outcome, which the first two tests compare with expected text. The last test uses the Driver
 * instead, since it needs a running app.
 */
#include <QProcess>

#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

struct Outcome {
  int exitCode;
  QString output;
  QString errors;
};

Outcome RunProgram(const QStringList& arguments) {
  QProcess program;
  // This list replaces the inherited environment, so the child sees no display variable even on a
  // desktop; the "no display" case depends on that.
  program.setEnvironment({"HOME=/nonexistent"});
  program.start(KELTRUM_PROGRAM, arguments);
  EXPECT_TRUE(program.waitForFinished(60'000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

TEST(Start, HelpAndVersionNeedNoDisplay) {
  const Outcome help = RunProgram({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.output, HasText("--profile DIR"));

  const Outcome version = RunProgram({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "keltrum-solitaire " KELTRUM_VERSION "\n");
}

TEST(Start, WhatPreventsItIsSaidInOneLine) {
  const QTemporaryDir profile;
  const std::pair<QStringList, QString> cases[] = {
      {{"--fly"}, "Unknown option 'fly'"},
      {{"--profile"}, "Missing value"},
      {{"--profile", ""}, "needs a folder"},
      {{"stray"}, "Unexpected argument 'stray'"},
      {{"--scenario", "2"}, "--scenario and --results go together"},
      {{"--scenario", "two", "--results", "results.txt"}, "--scenario needs a whole number"},
      {{"--profile", "/dev/null/profile"}, "cannot be created"},
      {{"--profile", "/proc"}, "cannot be written"},
      {{"--profile", profile.path()}, "no display"},
  };
  // The last case passes a writable folder, so it gets beyond the profile errors above it. One
  // newline means one complete line: a second message or a missing line end fails.
  for (const auto& [arguments, reason] : cases) {
    const Outcome outcome = RunProgram(arguments);
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errors, HasText(reason));
    EXPECT_EQ(outcome.errors.count('\n'), 1) << outcome.errors.toStdString();
  }
}

TEST(Start, OpensTheFirstSceneInAPrivateProfile) {
  Driver app;
  app.Start();
  EXPECT_TRUE(app.Shown("Hint"));
  EXPECT_EQ(QFile::permissions(app.Profile()) & (QFile::ReadGroup | QFile::ReadOther), 0);
}

}  // namespace
