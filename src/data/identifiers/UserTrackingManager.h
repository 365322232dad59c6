// Every identifier by which the server, attribution and the maker's other apps know this device and its guest
// account.
#pragma once

#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"
#include "platform/AndroidSide.h"

class UserTrackingManager : public Singleton<UserTrackingManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kZeroGuid = "00000000-0000-0000-0000-000000000000";
  static constexpr double kREADY_TIMEOUT_SECONDS = 10.0;
  static constexpr double kAD_ID_TIMEOUT_SECONDS = 7.5;
  static constexpr int kZORVO_DEVICE_GUID_LENGTH_CHARS = 28;

  /// Ends when the identifiers are there, or after ten seconds with the missing system ids set to the zero GUID.
  Task<> WaitForReadyAsync();

  QString AdvertisingId() const { return _advertisingId; }
  bool AdvertiserIdTracking() const { return _advertiserIdTracking; }
  QString AppSetId() const { return _appSetId; }
  QString Idfv() const { return _idfv; }

  /// Empty until loaded.
  static QString AppDeviceGuid();
  /// The device's credential: the server signs anyone who names it into the device's guest account. Log lines show
  /// it as `Masked` does.
  static QString ZorvoDeviceGuid();
  /// What a log line says in place of a device GUID: "<hidden>", or nothing when there is none.
  static QString Masked(const QString& guid);
  /// The guest account's luid; empty when there is none.
  static QString Luid();
  /// `replicate` also writes it into the maker's other apps.
  static void SetLuid(const QString& luid, bool replicate);
  static void RegenerateZorvoDeviceGuid();

 protected:
  void OnCreate() override;

  /// The player's consent, as the privacy manager keeps it. Tests give their own.
  virtual bool IsTrackingAllowed() const;
  /// Runs the action at once when tracking is allowed, else once it becomes so.
  virtual void WhenTrackingAllowed(std::function<void()> action);

 private:
  static void LoadLuid();
  static void LoadAppDeviceGuid();
  static void LoadZorvoDeviceGuid();
  static void SetZorvoDeviceGuid(const QString& guid);

  using IdRequest = void (AndroidSide::*)(std::function<void(std::optional<QString> id, QString error)>);
  /// Ends when `store` has had the answer, on the main thread, or fails with the request's error. The answer is
  /// stored whenever it comes, also after the wait for it is over. Without an id, `store` gets nothing.
  static Task<> RequestId(IdRequest request, const char* source, QPointer<UserTrackingManager> self,
                          void (UserTrackingManager::*store)(std::optional<QString>));
  Task<> UpdateAdvertisingId();
  Task<> UpdateAndroidAppSetId();
  /// Fills the system ids that are still empty with the zero GUID.
  void SetUntracked();
  /// Nothing is stored without an id.
  void StoreAdvertisingId(std::optional<QString> id);
  /// No id is the zero GUID.
  void StoreAppSetId(std::optional<QString> id);

  QString _advertisingId;
  bool _advertiserIdTracking = false;
  QString _appSetId;
  QString _idfv;
};
