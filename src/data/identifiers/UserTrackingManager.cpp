/*
 * Loads or creates the device's own identifiers synchronously in `OnCreate`, then asks the Android
 * side for the two system ids once tracking is allowed. The device GUIDs, the luid and the ready
 * flag are shared by the whole process, while the system ids belong to the component. Answers from
 * the Android side pass through `RequestId` to a store method on the main thread, and failures or
 * timeouts turn into the zero GUID. An empty system id therefore means "not settled yet", which is
 * what `WaitForReadyAsync` polls for.
 */
#include "data/identifiers/UserTrackingManager.h"

#include <QRandomGenerator>
#include <QUuid>

#include "data/android/CallbackWait.h"
#include "data/android/ZorvoPreferences.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/tasks/ComponentExtensions.h"
#include "framework/tasks/TaskExtensions.h"
#include "framework/threading/ThreadHelper.h"
#include "framework/time/SimpleProfile.h"
#include "platform/AndroidSide.h"
#include "shell/consent/PrivacyManager.h"

namespace {

// These keys name values already stored on devices, and the last two are also read across apps.
// Renaming one makes the stored identifier unreachable.
constexpr auto kAppDeviceGuidKey = "appDeviceGUID";
constexpr auto kZorvoDeviceGuidKey = "zorvoDeviceGUID";
constexpr auto kLuidKey = "appAccountLUID";
constexpr QStringView kZorvoDeviceGuidAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

using PrefItem = ZorvoPreferences::StringItem;

/// Process-wide: they outlive the component.
struct Identifiers {
  // Without a value until loaded or generated; the public getters turn that into an empty string.
  std::optional<QString> appDeviceGuid;
  std::optional<QString> zorvoDeviceGuid;
  QString luid;
  // Set when the first full wait ends, even by timeout, so that later waits return at once.
  bool isReady = false;
};

Identifiers& Ids() {
  static Identifiers ids;
  return ids;
}

const ULogPrefixer& Log() {
  static const auto log = ULogPrefixer::Get<UserTrackingManager>();
  return log;
}

// Takes the items by value, so it filters its own vector and leaves the caller's alone.
std::vector<PrefItem> NonEmpty(std::vector<PrefItem> items) {
  std::erase_if(items, [](const PrefItem& item) { return item.Value.isEmpty(); });
  return items;
}

/// In the order in which they first appear.
QStringList DistinctValues(const std::vector<PrefItem>& items) {
  QStringList values;
  for (const PrefItem& item : items) {
    if (!values.contains(item.Value)) values << item.Value;
  }
  return values;
}

QString Quoted(const QString& text) {
  return "'" + text + "'";
}

}  // namespace

QString UserTrackingManager::AppDeviceGuid() {
  return Ids().appDeviceGuid.value_or(QString());
}

QString UserTrackingManager::ZorvoDeviceGuid() {
  return Ids().zorvoDeviceGuid.value_or(QString());
}

QString UserTrackingManager::Masked(const QString& guid) {
  return guid.isEmpty() ? QString() : QStringLiteral("<hidden>");
}

QString UserTrackingManager::Luid() {
  return Ids().luid;
}

// The device GUIDs are in place before any system id is requested, so `SetUntracked` can find them
// when a request fails.
void UserTrackingManager::OnCreate() {
  SingletonBase::OnCreate();
  if (!WasInitialized()) return;

  // Without consent both ids count as settled, so nobody waits for them. If consent comes later,
  // the requests below overwrite the zero GUIDs with the real answers.
  if (!IsTrackingAllowed()) _advertisingId = _appSetId = kZeroGuid;
  {
    const auto timed = [](const QString& name, const auto& step) {
      const auto timing = SimpleProfile::Create(name, Log());
      step();
    };
    // Lives until the end of the inner block, so the profile covers the four loads but not the
    // requests that follow.
    const auto loading = SimpleProfile::Create("LoadData", Log());
    // With limited accounts disabled the luid stays empty, as `SetLuid` does nothing then either.
    if (EnvironmentHelper::IsLimitedAccountEnabled()) timed("LoadLuid", LoadLuid);
    timed("LoadAppDeviceGuid", LoadAppDeviceGuid);
    timed("LoadZorvoDeviceGuid", LoadZorvoDeviceGuid);
    timed("LoadIdfv", [this] { _idfv = kZeroGuid; });
  }
  // The actions may run long after this method, when consent is given. The `QPointer` is null by
  // then if the component has been destroyed, and the action does nothing.
  const QPointer self = this;
  WhenTrackingAllowed([self] {
    if (self) TaskExtensions::FireAndForget(self->UpdateAdvertisingId());
  });
  WhenTrackingAllowed([self] {
    if (self) TaskExtensions::FireAndForget(self->UpdateAndroidAppSetId());
  });
}

bool UserTrackingManager::IsTrackingAllowed() const {
  return PrivacyManager::IsTrackingAllowed();
}

void UserTrackingManager::WhenTrackingAllowed(std::function<void()> action) {
  PrivacyManager::WhenTrackingAllowed(std::move(action));
}

// The first run finds nothing stored, creates a UUID of 36 characters without braces and saves it;
// later runs read the same one back. It is kept in this app's own preferences and not replicated.
void UserTrackingManager::LoadAppDeviceGuid() {
  QString guid = Preferences::GetString(kAppDeviceGuidKey);
  if (guid.isEmpty()) {
    guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Preferences::SetString(kAppDeviceGuidKey, guid);
  }
  Ids().appDeviceGuid = guid;
}

// Settles on one GUID from this app's copy and those found across apps. With A and B found, in
// that order, A wins and is written everywhere. With A alone found and no copy here, A is saved
// locally. With nothing found but a copy here, that copy stays in use.
void UserTrackingManager::LoadZorvoDeviceGuid() {
  try {
    Log().LogLong("Loading Zorvo device GUID from prefs");
    // A read across apps that fails or goes unanswered looks empty; this app's own copy must not be lost to it.
    const QString own = ZorvoPreferences::ReadStringSolo(kZorvoDeviceGuidKey, "");
    const QStringList found = DistinctValues(NonEmpty(ZorvoPreferences::ReadString(kZorvoDeviceGuidKey, "")));
    if (found.isEmpty() && own.isEmpty()) {
      Log().Log("No Zorvo device GUID found in prefs");
    } else {
      if (found.isEmpty()) {
        Log().LogWarning("No Zorvo device GUID found in other apps; keeping this app's own");
      } else if (found.size() > 1) {
        Log().LogWarning("Multiple device guids found, overwriting with first value " + Quoted(Masked(found.first())));
        // Writes to the other apps too, so the next load should find a single value. A failed
        // write is logged inside and does not reach the handler below.
        SetZorvoDeviceGuid(found.first());
      } else if (own.isEmpty()) {
        Log().Log("Copying Zorvo device GUID to local zorvo prefs");
        ZorvoPreferences::WriteStringSolo(kZorvoDeviceGuidKey, found.first());
      }
      Ids().zorvoDeviceGuid = found.isEmpty() ? own : found.first();
      return Log().LogLong("Loaded Zorvo device GUID from prefs: " + Masked(ZorvoDeviceGuid()));
    }
  } catch (...) {
    Log().LogError(Format("loadZorvoDeviceGuid: {0}", MessageOf(std::current_exception())));
  }
  // Reached when both reads came back empty or when something above threw; every other path has
  // returned.
  RegenerateZorvoDeviceGuid();
}

// Draws 28 characters from an alphabet of 62, which gives about 166 bits of randomness. `bounded`
// excludes its argument, so the index runs from 0 to 61. The system generator matters because the
// GUID serves as a credential; a seeded generator could be predictable.
void UserTrackingManager::RegenerateZorvoDeviceGuid() {
  QString guid;
  for (int i = 0; i < kZORVO_DEVICE_GUID_LENGTH_CHARS; ++i) {
    guid += kZorvoDeviceGuidAlphabet[QRandomGenerator::system()->bounded(int(kZorvoDeviceGuidAlphabet.size()))];
  }
  Log().LogLong("Generated new Zorvo device GUID of " + Quoted(Masked(guid)));
  SetZorvoDeviceGuid(guid);
}

// An empty GUID throws before anything changes. The value in memory is set ahead of the write, so
// this run uses the new GUID even when storing it fails; such a failure is logged and not passed
// on.
void UserTrackingManager::SetZorvoDeviceGuid(const QString& guid) {
  if (guid.isEmpty()) throw ArgumentError("guid cannot be null or empty");
  Ids().zorvoDeviceGuid = guid;
  try {
    {
      const auto saving = SimpleProfile::Create("SaveZorvoDeviceGuid", Log());
      ZorvoPreferences::WriteString(kZorvoDeviceGuidKey, guid, true);
      // Debug builds read this app's copy straight back, to notice a write that failed without
      // throwing.
      if (Application::Build().isDebug && ZorvoPreferences::ReadStringSolo(kZorvoDeviceGuidKey, "").isEmpty()) {
        Log().LogError("failed to write Zorvo device GUID to solo prefs");
      }
      Log().Log("Replicated new Zorvo device GUID to other apps");
    }
    // On staging the stored values are read again after replication, to report apps that still
    // hold another GUID. Nothing is repaired here.
    if (EnvironmentHelper::IsStaging()) {
      const auto items = NonEmpty(ZorvoPreferences::ReadString(kZorvoDeviceGuidKey, ""));
      if (DistinctValues(items).size() > 1) {
        QStringList listed;
        for (const PrefItem& item : items) listed << item.BundleId + ": " + Masked(item.Value);
        Log().LogError("Multiple distinct Zorvo device GUIDs found in prefs: " + listed.join(", "));
      }
    }
  } catch (...) {
    Log().LogError("failed to replicate new Zorvo device GUID to other apps: " + MessageOf(std::current_exception()));
  }
}

// The copy from the app with the highest provider version wins. With version 3 holding A, and
// version 5 holding B and then C, the order is B, C, A, and B becomes the luid and overwrites the
// others.
void UserTrackingManager::LoadLuid() {
  // As with the device GUID, a read across apps that finds nothing must not cost the guest account.
  const QString own = ZorvoPreferences::ReadStringSolo(kLuidKey, "");
  // Highest provider version first; equal ones keep the provider's order.
  std::multimap<int, PrefItem, std::greater<>> byVersion;
  // `NonEmpty` returns a temporary vector that lives as long as the loop, so its items can be
  // moved out.
  for (PrefItem& item : NonEmpty(ZorvoPreferences::ReadString(kLuidKey, ""))) {
    byVersion.emplace(item.ProviderVersionCode, std::move(item));
  }
  std::vector<PrefItem> items;
  for (auto& [version, item] : byVersion) items.push_back(std::move(item));
  const QStringList luids = DistinctValues(items);
  if (luids.isEmpty() && own.isEmpty()) {
    Log().Log("No LUIDs found in prefs");
    Ids().luid.clear();
    return;
  }
  // This app's copy is used for the run without being written again.
  if (luids.isEmpty()) {
    Log().LogWarning("No LUIDs found in other apps; keeping this app's own");
    Ids().luid = own;
    return Log().Log("loaded luid " + Quoted(own));
  }

  Ids().luid = luids.first();
  if (luids.size() > 1) {
    Log().LogError("Multiple luids found in prefs: " + luids.join(", "));
    Log().Log("Overwriting with " + Quoted(Luid()));
    SetLuid(Luid(), true);
  }
  Log().Log("loaded luid " + Quoted(Luid()));
  // Read again: the overwrite above has stored the chosen luid here too.
  const QString ownNow = ZorvoPreferences::ReadStringSolo(kLuidKey, "");
  // Equal after an overwrite that succeeded, or when the stores already agreed. If the others hold
  // A and this app holds nothing, A is saved here; if this app holds B, a warning is logged and A
  // replaces it.
  if (ownNow == Luid()) return;
  ownNow.isEmpty() ? Log().Log("Saving found luid to prefs") : Log().LogWarning("LUIDs in prefs are out of sync");
  SetLuid(Luid(), true);
}

// Does nothing at all, in memory or in storage, while limited accounts are disabled. An empty
// `luid` is accepted, unlike an empty device GUID.
void UserTrackingManager::SetLuid(const QString& luid, bool replicate) {
  if (!EnvironmentHelper::IsLimitedAccountEnabled()) return;
  Ids().luid = luid;
  Log().LogLong("saving luid '" + luid + (replicate ? "' and replicating to other apps" : "' without replication"));
  ZorvoPreferences::WriteString(kLuidKey, luid, replicate);
}

// Turns a callback of the Android side into a task. The lambdas copy what they capture because the
// answer may come after this method has returned; `source` is copied as a bare pointer, so its
// text must outlive the request, as the callers' literals do.
Task<> UserTrackingManager::RequestId(IdRequest request, const char* source, QPointer<UserTrackingManager> self,
                                      void (UserTrackingManager::*store)(std::optional<QString>)) {
  const TaskSource<> handled;
  (AndroidSide::Get().*request)([=](std::optional<QString> id, QString error) {
    ThreadHelper::RunOnMainThread([=] {
      // With the component gone, the answer is dropped and the task stays unfinished; the waiting
      // method relies on its cancellation token instead.
      if (!self) return;
      // Stored before the task ends, so whoever awaits it finds the new value in the member.
      std::invoke(store, *self, id);
      if (id) return void(handled.SetResult());
      const auto failure = std::make_exception_ptr(Error(error));
      Log().Log(failure, source);
      handled.SetError(failure);
    });
  });
  return handled.GetTask();
}

// Waits up to 7.5 seconds for the answer. Timeout, request error, cancellation and any other
// exception all lead to `SetUntracked`, so an empty id does not stay empty. An answer that arrives
// later still replaces the zero GUID.
Task<> UserTrackingManager::UpdateAdvertisingId() {
  constexpr auto kSource = "UpdateAdvertisingIdFireAndForget";
  const ScopedToken stop = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  try {
    const Task<> handled =
        RequestId(&AndroidSide::RequestAdvertisingId, kSource, this, &UserTrackingManager::StoreAdvertisingId);
    const bool isHandled = co_await CallbackWait::EndsWithin(handled, kAD_ID_TIMEOUT_SECONDS, stop.Token());
    stop.Token().ThrowIfCancelled();
    if (!isHandled) {
      Log().LogError(Format("timed out waiting for advertising id after {0}s", kAD_ID_TIMEOUT_SECONDS));
      SetUntracked();
    } else if (const auto failure = handled.Failure()) {
      Log().LogError("failed to fetch advertising id!");
      Log().LogError(MessageOf(failure));
      SetUntracked();
    }
    Log().Log("advertisingId = " + _advertisingId);
  } catch (const CancelledError&) {
    Log().LogWarning("timed out waiting for advertising id");
    SetUntracked();
  } catch (...) {
    Log().Log(std::current_exception(), kSource);
    SetUntracked();
  }
}

// Without an id the old value stays, and `UpdateAdvertisingId` fills it in if it is empty. The
// zero GUID counts as no tracking, whether the system returned it or an empty answer was replaced
// by it.
void UserTrackingManager::StoreAdvertisingId(std::optional<QString> id) {
  if (!id) return;
  if (id->isEmpty()) {
    Log().LogWarning("returned advertising id is empty");
    id = kZeroGuid;
  }
  _advertisingId = *id;
  _advertiserIdTracking = id != kZeroGuid;
}

Task<> UserTrackingManager::UpdateAndroidAppSetId() {
  constexpr auto kSource = "UpdateAndroidAppSetIdFireAndForget";
  // Stands outside the `try`, so that a call from a wrong thread is not mistaken for a failed
  // fetch.
  ThreadDetect::ThrowIfNotMainThread();
  const ScopedToken stop = ComponentExtensions::DestroyedOrExitedCancellationToken(this);
  try {
    const Task<> handled = RequestId(&AndroidSide::RequestAppSetId, kSource, this, &UserTrackingManager::StoreAppSetId);
    const bool isHandled = co_await CallbackWait::EndsWithin(handled, kAD_ID_TIMEOUT_SECONDS, stop.Token());
    // Checked before the result, because a cancelled wait must end in the handler that leaves
    // `_appSetId` as it is, not in the branch that sets the zero GUID.
    stop.Token().ThrowIfCancelled();
    if (!isHandled || !handled.Succeeded()) {
      Log().LogWarning("timed out waiting to fetch android app set id");
      _appSetId = kZeroGuid;
    }
    if (_appSetId.isEmpty()) {
      Log().LogWarning("returned android app set id is empty");
      _appSetId = kZeroGuid;
    } else {
      Log().Log("androidAppSetId = " + _appSetId);
    }
  } catch (const CancelledError&) {
    Log().LogWarning("android app set id cancelled");
  } catch (...) {
    Log().LogWarning("failed to fetch android app set id");
    _appSetId = kZeroGuid;
  }
}

// Never leaves the member empty, so any answer, even an error, settles this id for those who wait.
void UserTrackingManager::StoreAppSetId(std::optional<QString> id) {
  if (id && id->isEmpty()) Log().LogWarning("returned android app set id is empty");
  _appSetId = id && !id->isEmpty() ? *id : kZeroGuid;
}

// Known ids are kept. A failed advertising request also settles a still empty app set id here,
// which its own answer can overwrite later. The two device GUIDs are reported when missing but not
// filled in.
void UserTrackingManager::SetUntracked() {
  if (_advertisingId.isEmpty()) {
    Log().LogWarning("advertisingId set to untracked");
    _advertisingId = kZeroGuid;
    _advertiserIdTracking = false;
  }
  if (_appSetId.isEmpty()) {
    Log().LogWarning("appSetId set to untracked");
    _appSetId = kZeroGuid;
  }
  if (_idfv.isEmpty()) {
    Log().LogWarning("idfv set to untracked");
    _idfv = kZeroGuid;
  }
  if (ZorvoDeviceGuid().isEmpty()) Log().LogError("ZorvoDeviceGuid isn't set!");
  if (AppDeviceGuid().isEmpty()) Log().LogError("appdeviceguid isn't set!");
}

Task<> UserTrackingManager::WaitForReadyAsync() {
  if (Ids().isReady) co_return;
  // One deadline covers all four conditions together. Its ten seconds exceed the 7.5 of a request,
  // so requests started in time have usually given up, and left a zero GUID, before this wait
  // does.
  const ScopedToken stop = ComponentExtensions::DestroyedExitedTimeOutCancellationToken(this, kREADY_TIMEOUT_SECONDS);
  // However the wait ends.
  const Registration markReady([] { Ids().isReady = true; });
  // Awaited one after the other; a condition that has held is not checked again. For the second,
  // either id is enough, so the zero GUID that `OnCreate` gives `_idfv` meets it.
  const std::function<bool()> conditions[] = {
      [this] { return !_advertisingId.isEmpty(); },
      [this] { return !_appSetId.isEmpty() || !_idfv.isEmpty(); },
      [] { return !ZorvoDeviceGuid().isEmpty(); },
      [] { return !AppDeviceGuid().isEmpty(); },
  };
  try {
    for (const auto& holds : conditions) {
      while (!holds()) {
        co_await Wait::NextFrame();
        // Checked after each frame, since the component may have been destroyed or the app may
        // have begun to exit meanwhile.
        stop.Token().ThrowIfCancelled();
      }
    }
  } catch (const CancelledError&) {
    // The token stops for a timeout as well as for destruction or exit. While the app is playing
    // this is reported as a timeout, otherwise only as a warning.
    if (Application::IsPlaying()) {
      Log().LogError(
          Format("timed out waiting for user tracking data! adid {0}; appsetid {1}; idfv {2}; "
                 "zorvoDeviceGuid {3}; appDeviceGuid {4}",
                 _advertisingId, _appSetId, _idfv, Masked(ZorvoDeviceGuid()), AppDeviceGuid()));
    } else {
      Log().LogWarning("cancelled waiting for user tracking data");
    }
    // Late answers can still replace these values. Missing device GUIDs stay missing, so a caller
    // may find them empty after the wait.
    if (_advertisingId.isEmpty()) {
      _advertisingId = kZeroGuid;
      _advertiserIdTracking = false;
    }
    if (_appSetId.isEmpty()) _appSetId = kZeroGuid;
    if (_idfv.isEmpty()) _idfv = kZeroGuid;
  }
}

#include "moc_UserTrackingManager.cpp"
