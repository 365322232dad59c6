/*
 * Carries string reads and writes either to the solo preferences object that Solo() keeps or to
 * the store queried across the maker's apps. The public operations hand their work to Run as a
 * lambda, and Run checks the thread, starts the timing and sets the crash key before that lambda
 * reaches the Android side. For a shared read the Android side passes its answers to a
 * StringCollector, and ReadString then returns what was collected, or a single default item.
 */
#include "data/android/ZorvoPreferences.h"

#include "backend/crash_keys/CrashReportKeys.h"
#include "data/android/MakersApps.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Registration.h"
#include "engine/core/Text.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/threading/ThreadDetect.h"
#include "framework/time/SimpleProfile.h"
#include "platform/AndroidSide.h"

namespace {

constexpr auto kUnknownEnvironment = "UNKNOWN";

/// Made on first use and kept; a failure to make it is tried again next time.
AndroidSide::SoloPreferences& Solo() {
  // Needs no lock, because its callers come through Run, which has already refused other threads.
  static std::unique_ptr<AndroidSide::SoloPreferences> solo;
  if (!solo) {
    const auto timing = SimpleProfile::Create("ZorvoPreferences.GetZorvoPrefs");
    solo = AndroidSide::Get().CreateSoloPreferences();
  }
  return *solo;
}

/// The frame of every public operation.
template <class Operation>
auto Run(const QString& name, const QString& key, Operation operation) {
  // Comes first, so that a call from a wrong thread throws before it touches the crash key.
  ThreadDetect::ThrowIfNotMainThread();
  // The label reads like "ZorvoPreferences.HasKeySolo(coins)" for the key "coins".
  const auto timing = SimpleProfile::Create(Format("ZorvoPreferences.{0}({1})", name, key));
  CrashReportKeys::Set(CrashReportKeys::Key::ZorvoPrefState, name);
  // Clears the key when the scope ends, also when the operation throws. It unsets rather than
  // restores, so a Run nested inside another would leave the outer one unnamed for its remainder.
  const Registration unset([] { CrashReportKeys::Unset(CrashReportKeys::Key::ZorvoPrefState); });
  return operation();
}

}  // namespace

/// Takes the answers of one read, as the Android side gives them.
class ZorvoPreferences::StringCollector final : public AndroidSide::IStringCollector {
 public:
  std::vector<StringItem> items;

  void add(const QString& bundleId, int versionCode, const QString& environmentName,
           const std::optional<QString>& data) override {
    if (!MakersApps::Includes(bundleId)) {
      return Console::Warning(Format("ignoring the answer of {0}, which is not one of the maker's apps", bundleId));
    }
    QString environment = environmentName;
    if (environment.isEmpty()) {
      Console::Warning(Format("{0}:{1} did not provide an environment name, using UNKNOWN", bundleId, versionCode));
      environment = kUnknownEnvironment;
    }
    // An app that answered without a value still gets an item, holding a null string. ReadString
    // falls back only when there are no items at all, so its default value does not replace such
    // an answer.
    items.push_back({bundleId, versionCode, environment, data.value_or(QString())});
  }
};

bool ZorvoPreferences::HasKeySolo(const QString& key) {
  return Run("HasKeySolo", key, [&] { return Solo().hasKey(key); });
}

QString ZorvoPreferences::ReadStringSolo(const QString& key, const QString& defaultValue) {
  return Run("ReadStringSolo", key, [&] { return Solo().readString(key, defaultValue); });
}

void ZorvoPreferences::WriteStringSolo(const QString& key, const QString& data) {
  Run("WriteStringSolo", key, [&] { Solo().writeString(key, data); });
}

void ZorvoPreferences::DeleteKeySolo(const QString& key) {
  Run("DeleteKeySolo", key, [&] { Solo().deleteKey(key); });
}

void ZorvoPreferences::WriteString(const QString& key, const QString& data, bool replicate) {
  Run("WriteString", key, [&] { AndroidSide::Get().writeStringPrefs(key, data, replicate); });
}

std::vector<ZorvoPreferences::StringItem> ZorvoPreferences::ReadString(const QString& key,
                                                                       const QString& defaultValue) {
  return Run("ReadString", key, [&] {
    // Lives on the stack and is passed by reference, so the answers have to arrive before
    // queryStringPrefs returns.
    StringCollector collector;
    // A throw ends the query but not the read. If two apps had answered before it, their two items
    // are returned; the default item appears only when nothing was collected.
    try {
      AndroidSide::Get().queryStringPrefs(collector, key);
    } catch (...) {
      Console::Error(Format("Failed to query {0}: {1}", "queryStringPrefs", MessageOf(std::current_exception())));
    }
    if (!collector.items.empty()) return collector.items;
    return std::vector<StringItem>{{Application::Identifier(), AndroidSide::Get().getProviderVersionCode(),
                                    EnumName(EnvironmentHelper::Environment()), defaultValue}};
  });
}
