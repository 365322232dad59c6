// Every identifier by which the server, attribution and the maker's other apps know this device and its guest
// account.
#pragma once

#include "engine/tasks/Task.h"
#include "framework/lifetime/Singleton.h"

class UserTrackingManager : public Singleton<UserTrackingManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kZeroGuid = "00000000-0000-0000-0000-000000000000";

  /// Ends when the identifiers are there, or after ten seconds with the missing system ids set to the zero GUID.
  Task<> WaitForReadyAsync();

  QString AdvertisingId() const;
  bool AdvertiserIdTracking() const;
  QString AppSetId() const;
  QString Idfv() const;

  /// Empty until loaded.
  static QString AppDeviceGuid();
  static QString ZorvoDeviceGuid();
  /// The guest account's luid; empty when there is none.
  static QString Luid();
  /// `replicate` also writes it into the maker's other apps.
  static void SetLuid(const QString& luid, bool replicate);
  static void RegenerateZorvoDeviceGuid();
};
