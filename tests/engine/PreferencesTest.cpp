/*
 * Tests stored preferences against a real file in a temporary folder: kinds that survive a
 * restart, a process killed in the middle of a save, damaged files and writes that fail. Steps
 * that need a process of their own run in InOtherProcess, and the test then reads what they left
 * on disk.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>

#include <csignal>

#include "engine/storage/Preferences.h"
#include "support/Driver.h"
#include "support/Matchers.h"

namespace {

using testing::ElementsAre;

struct StoredPreferences : testing::Test {
  void WriteFile(const QByteArray& content) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static QByteArray Read(const QString& name) {
    QFile file(name);
    // The marker keeps a missing file apart from an empty one, which is a case of its own below.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(missing)";
  }

  /// A write beyond that many bytes raises SIGXFSZ or, where that is ignored, fails as on a full disk.
  static void LimitFileSize(rlim_t bytes) {
    // Only the soft limit is lowered. The hard one stays unlimited, since an ordinary process
    // could not raise it again afterwards.
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }

  QTemporaryDir profile;
  QString path = profile.filePath("preferences.json");
};

TEST_F(StoredPreferences, KeepTheirKindsAcrossARestart) {
  ASSERT_TRUE(InOtherProcess([&] {
    // Nothing in this run calls Save, so the values have to reach the file by the time it ends.
    const Driver firstRun({.profile = profile.path()});
    Preferences::SetInt("int", -5);
    Preferences::SetFloat("whole", 5);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetString("text", "5 \"é\"\n");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
  }));
  const Driver app({.profile = profile.path()});
  // The keys come back in the order in which they were first set, not sorted.
  EXPECT_THAT(Preferences::Keys(), ElementsAre("int", "whole", "tenth", "text"));
  EXPECT_EQ(Preferences::GetInt("int"), -5);
  EXPECT_EQ(Preferences::GetFloat("whole"), 5);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("text"), "5 \"é\"\n");
  // A number stored as a float is not read as an int, even when it is whole: the fallback 9 comes
  // back, not 5.
  EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
  EXPECT_EQ(Preferences::GetString("int", "none"), "none");
}

TEST_F(StoredPreferences, AProcessKilledWhileSavingLeavesTheOldOrTheNewOnesWhole) {
  const QString big(100'000, 'n');
  // The text alone is 100,000 bytes and the JSON around it adds a few more, so a limit of 100,000
  // still cuts the write short and only 200,000 lets it finish.
  for (const rlim_t killedAtByte : {0, 1, 16'384, 100'000, 200'000}) {
    WriteFile(R"({"value": "old"})");
    const bool survived = InOtherProcess([&] {
      Preferences::Open(path);
      Preferences::SetString("value", big);
      // SIGKILL cannot be caught, so no cleanup runs. The handler and the limit come after Open
      // and SetString, which leaves Save as the step they interrupt.
      std::signal(SIGXFSZ, [](int) { kill(getpid(), SIGKILL); });
      LimitFileSize(killedAtByte);
      Preferences::Save();
    });
    EXPECT_EQ(survived, killedAtByte == 200'000);
    Preferences::Open(path);
    EXPECT_TRUE(Preferences::GetString("value") == (survived ? big : "old")) << killedAtByte;
  }
}

TEST_F(StoredPreferences, ADamagedFileIsSetAsideNotOverwritten) {
  // Cut off, empty, not an object, and an object with a nested value.
  const QByteArrayList damaged{R"({"NumWins": 4)", "", "[1]", R"({"a": {"b": 1}})"};
  Driver app;
  for (const QByteArray& content : damaged) {
    WriteFile(content);
    Preferences::Open(path);
    EXPECT_TRUE(Preferences::Keys().isEmpty());
    Preferences::SetInt("fresh", 1);
    EXPECT_TRUE(Preferences::Save());
  }
  QByteArrayList kept;
  for (const auto& file : QDir(profile.path()).entryInfoList({"*.damaged*"})) kept << Read(file.filePath());
  EXPECT_EQ(kept, damaged);
  EXPECT_THAT(app.ConsoleLines(), testing::AllOf(testing::SizeIs(4), testing::Each(HasText("set aside as " + path))));
}

TEST_F(StoredPreferences, AFullDiskIsReportedOnceAndNothingIsLost) {
  WriteFile(R"({"value": 1})");
  Driver app({.profile = profile.path()});
  Console::SetEnabled(false);
  // With the signal ignored, a write past the limit returns an error instead of ending the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  Preferences::SetInt("value", 2);

  LimitFileSize(4);
  // The second Save runs only because the first has failed, which makes two failures for the
  // single report expected below.
  const bool isSaved = Preferences::Save() || Preferences::Save();
  // Lifted before any check, since the limit holds for every file this process writes.
  LimitFileSize(RLIM_INFINITY);
  EXPECT_FALSE(isSaved);
  EXPECT_THAT(app.ConsoleLines(), ElementsAre(HasText("could not be saved")));
  EXPECT_EQ(Read(path), R"({"value": 1})");

  EXPECT_TRUE(Preferences::Save());
  EXPECT_THAT(Read(path), HasText("2"));
}

}  // namespace
