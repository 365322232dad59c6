#include <gmock/gmock.h>

#include <QQmlExtensionPlugin>

#include <filesystem>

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

namespace {

/// The media stack loads only the plugins that the app is installed with, whatever else the machine carries: some
/// that desktops often have, such as a Vulkan device provider, keep what they allocate to the end of the process.
/// The tests keep a registry of their own beside their program, since one made without the list would still name
/// every plugin.
void ConfineMediaPlugins() {
  qputenv("GST_PLUGIN_LOADING_WHITELIST", "gstreamer:gst-plugins-base:gst-plugins-good");
  const auto registry = std::filesystem::read_symlink("/proc/self/exe").replace_filename("media-registry.bin");
  qputenv("GST_REGISTRY_1_0", registry.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  ConfineMediaPlugins();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
