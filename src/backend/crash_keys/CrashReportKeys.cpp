#include "backend/crash_keys/CrashReportKeys.h"

#include <QLocale>
#include <QMap>
#include <QTimeZone>

#include <map>
#include <stack>

#include "devtools/test_loops/TestLoops.h"
#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/threading/ThreadDetect.h"
#include "game/lifecycle/PlatformGameManager.h"
#include "platform/CrashReporter.h"

namespace {

using Key = CrashReportKeys::Key;

// The crash reporter takes at most this many bytes for a key and its value together.
constexpr qsizetype kMaxValueLength = 1024;
constexpr qsizetype kMaxKeyLength = 512;
constexpr qsizetype kCutStep = 8;
constexpr auto kEllipsis = "...";

constexpr qsizetype kDumpCapacity = 61'440;
constexpr qsizetype kStackDumpCapacity = 1'024;
constexpr qsizetype kInFlightCapacity = 512;

struct State {
  std::map<Key, std::stack<QString, std::vector<QString>>> cachedValues;
  QMap<QString, int> inFlightCloudFunctions;
  bool initialized = false;
  ULogPrefixer log = ULogPrefixer::Get("CustomKeys");
};

State& S() {
  static State state;
  return state;
}

QString NameOf(Key key) {
  return EnumName(key);
}

void Send(Key key, const QString& value) {
  CrashReporter::Get().SetCustomKey(NameOf(key), value);
}

QString BuildType() {
  return Application::Build().isDebug ? "Development" : "Release";
}

QString ActiveSceneName() {
  const Scene* active = Scenes::Active();
  return active && !active->Name().isEmpty() ? active->Name() : "null";
}

Task<> UpdateLoadedScenes() {
  co_await Wait::NextFrame();
  QStringList names;
  for (const Scene* scene : Scenes::All()) {
    if (scene->IsLoaded() && !scene->Name().isEmpty()) names << scene->Name();
  }
  names.sort();
  CrashReportKeys::Set(Key::LoadedScenes, names.join(','));
}

void SetDeviceKeys() {
  // The device's own: the app's default locale is fixed for its number texts.
  const QLocale locale = QLocale::system();
  CrashReportKeys::Set(Key::Language, QLocale::languageToString(QLocale::system().language()));
  CrashReportKeys::Set(Key::Culture, locale.name().replace('_', '-'));
  CrashReportKeys::Set(Key::Region, QLocale::territoryToCode(locale.territory()));
  CrashReportKeys::Set(Key::Timezone,
                       QTimeZone::systemTimeZone().displayName(QTimeZone::StandardTime, QTimeZone::LongName));
}

void FollowTheApp() {
  Application::FocusChanged.Subscribe(Owner::App(), [](bool hasFocus) {
    CrashReportKeys::Set(Key::BackgroundState, hasFocus ? "foreground" : "background");
  });
  Scenes::ActiveChanged.Subscribe(Owner::App(), [] { CrashReportKeys::Set(Key::ActiveScene, ActiveSceneName()); });
  Scenes::Loaded.Subscribe(Owner::App(), [] { UpdateLoadedScenes(); });
  Scenes::Unloaded.Subscribe(Owner::App(), [] { UpdateLoadedScenes(); });
  PlatformGameManager::OnGameStateChanged.Subscribe(Owner::App(), [](PlatformGameState state, PlatformGameState) {
    CrashReportKeys::Set(Key::PlatformGameState, EnumName(state));
  });
}

void WriteInFlightFunctions() {
  QString text;
  text.reserve(kInFlightCapacity);
  for (auto entry = S().inFlightCloudFunctions.cbegin(); entry != S().inFlightCloudFunctions.cend(); ++entry) {
    if (!text.isEmpty()) text += ", ";
    text += entry.key() + ':' + QString::number(entry.value());
  }
  CrashReportKeys::Set(Key::InFlightFunctions, text);
}

QString DumpOf(const QString& name, std::stack<QString, std::vector<QString>> values) {
  if (values.empty()) return name + " = <empty>\n";
  if (values.size() == 1) return name + " = " + values.top() + '\n';
  QString block;
  block.reserve(kStackDumpCapacity);
  block += Format("{0} [{1}]:\n", name, values.size());
  for (; !values.empty(); values.pop()) block += '\t' + values.top() + '\n';
  return block + '\n';
}

}  // namespace

void CrashReportKeys::Set(Key key, const QString& value) {
  ThreadDetect::ThrowIfNotMainThread();
  const QString name = NameOf(key);
  const QString sent = TruncIfNeeded(name, value);
  auto& values = S().cachedValues[key];
  values = {};
  values.push(sent);
  if (S().initialized) {
    Send(key, sent);
    S().log.LogVerbose(name + " = " + sent);
  } else {
    S().log.LogVerbose(Format("cached key '{0}' to '{1}' (not initialized yet)", name, sent));
  }
}

void CrashReportKeys::Push(Key key, const QString& value) {
  ThreadDetect::ThrowIfNotMainThread();
  auto& values = S().cachedValues[key];
  values.push(value);
  if (S().initialized) {
    Send(key, value);
    S().log.LogVerbose(Format("Pushed key '{0}' to '{1}' (stack size {2})", NameOf(key), value, values.size()));
  } else {
    S().log.LogVerbose(Format("cached key '{0}' pushes '{1}' (not initialized yet)", NameOf(key), value));
  }
}

void CrashReportKeys::Pop(Key key) {
  ThreadDetect::ThrowIfNotMainThread();
  const auto found = S().cachedValues.find(key);
  if (found == S().cachedValues.end() || found->second.empty()) return Send(key, {});

  auto& values = found->second;
  values.pop();
  if (!S().initialized) return S().log.LogVerbose(Format("popped key '{0}' (not initialized yet)", NameOf(key)));
  const QString current = values.empty() ? QString() : values.top();
  Send(key, current);
  S().log.LogVerbose(Format("Popped key '{0}' to '{1}' (stack size {2})", NameOf(key), current, values.size()));
}

void CrashReportKeys::AddInFlightCloudFunction(const QString& functionName) {
  ThreadDetect::ThrowIfNotMainThread();
  if (functionName.isEmpty()) return;
  const int count = ++S().inFlightCloudFunctions[functionName];
  S().log.LogVerbose(Format("Adding in-flight cloud function '{0}', instances {1}", functionName, count));
  WriteInFlightFunctions();
}

void CrashReportKeys::RemoveInFlightCloudFunction(const QString& functionName) {
  ThreadDetect::ThrowIfNotMainThread();
  const auto found = S().inFlightCloudFunctions.find(functionName);
  if (functionName.isEmpty() || found == S().inFlightCloudFunctions.end()) return;
  if (--found.value() <= 0) S().inFlightCloudFunctions.erase(found);
  WriteInFlightFunctions();
}

void CrashReportKeys::Initialize() {
  S().initialized = true;
  for (const auto cached = std::exchange(S().cachedValues, {}); const auto& [key, values] : cached) {
    if (!values.empty()) Set(key, values.top());
  }
  S().cachedValues.clear();

  Set(Key::BuildType, BuildType());
  Set(Key::EnvironmentType, EnumName(EnvironmentHelper::Environment()));
  SetDeviceKeys();
  if (TestLoops::IsTestScenario()) Set(Key::ScenarioNum, QString::number(TestLoops::ScenarioNum()));
  if (EnvironmentHelper::IsAndroid()) {
    Set(Key::WebViewPackageName, EnvironmentHelper::WebViewPackageName());
    Set(Key::WebViewVersionName, EnvironmentHelper::WebViewVersionName());
  }

  FollowTheApp();
  Set(Key::BackgroundState, "foreground");
  UpdateLoadedScenes();
  Set(Key::ActiveScene, ActiveSceneName());
}

QString CrashReportKeys::TruncIfNeeded(const QString& keyName, QString value) {
  if (value.size() > kMaxValueLength) value.truncate(kMaxValueLength);
  const qsizetype room = kMaxValueLength - keyName.left(kMaxKeyLength).toUtf8().size();
  bool wasCut = false;
  while (value.size() > kCutStep && value.toUtf8().size() > room) {
    value.chop(kCutStep);
    wasCut = true;
  }
  if (wasCut && value.size() > 3) value = value.chopped(3) + kEllipsis;
  return value;
}

QString CrashReportKeys::GetCurrentlySetKeys() {
  if (!Application::IsPlaying()) {
    Console::Error("GetCurrentlySetKeys only works in play mode");
    return {};
  }
  std::map<QString, Key> byName;
  const auto members = QMetaEnum::fromType<Key>();
  for (int i = 0; i < members.keyCount(); ++i) byName.emplace(members.key(i), static_cast<Key>(members.value(i)));

  QString dump;
  dump.reserve(kDumpCapacity);
  for (const auto& [name, key] : byName) {
    if (const auto found = S().cachedValues.find(key); found != S().cachedValues.end()) {
      dump += DumpOf(name, found->second);
    }
  }
  return dump;
}

void CrashReportKeys::ListCurrentlySetKeys() {
  Console::Log("Currently set crash report keys:\n" + GetCurrentlySetKeys());
}

#include "moc_CrashReportKeys.cpp"
