#include <gmock/gmock.h>

#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KeltrumPlugin)

// Fontconfig keeps its tables until the process ends, behind offsets that the leak checker cannot follow. The web
// engine leaves its threads' objects to the end of the process, and the sound server's client, which the media stack
// opens with the first video, keeps its context until then too.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig\nleak:libQt6WebEngineCore\nleak:libpulse\n";
}

// The web engine frees some of its objects through a base class of another size, which is not ours to mend.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "new_delete_type_mismatch=0";
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
