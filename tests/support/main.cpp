#include <gmock/gmock.h>

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KeltrumPlugin)

// Fontconfig keeps its tables until the process ends, behind offsets that the leak checker cannot follow. The sound
// server's client, which the media stack opens with the first video, keeps its context until then too.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\nleak:libpulse\n";
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
