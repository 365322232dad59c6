// The app's own Android-side classes that the C++ side calls: the preference stores shared by the maker's apps, the
// device figures, the went-home watcher, the sign-in service of the sister apps, and the system's exit records.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Service.h"

/// Every call is synchronous and may throw. Callbacks named "proxy" may come from any thread.
class AndroidSide : public Service<AndroidSide> {
 public:
  /// "com.zorvo.library.util.ZorvoPreferences": this app's own string preferences.
  class SoloPreferences {
   public:
    virtual ~SoloPreferences() = default;
    virtual bool hasKey(const QString& key) = 0;
    virtual QString readString(const QString& key, const QString& defaultValue) = 0;
    virtual void writeString(const QString& key, const QString& data) = 0;
    virtual void deleteKey(const QString& key) = 0;
  };

  /// "com.zorvo.library.shared.ZorvoContentProvider$IStringCollector": one answer of a cross-app read.
  class IStringCollector {
   public:
    virtual ~IStringCollector() = default;
    virtual void add(const QString& bundleId, int versionCode, const QString& environmentName,
                     const std::optional<QString>& data) = 0;
  };

  /// "com.zorvo.library.util.DeviceCaps$IDeviceCaps".
  class IDeviceCaps {
   public:
    virtual ~IDeviceCaps() = default;
    virtual void setApiLevel(int apiLevel) = 0;
    virtual void setMemoryInfo(qint64 totalMem, qint64 availMem, qint64 advertisedMem) = 0;
    virtual void setTestInfo(bool isTestHarness, bool isUserMonkey) = 0;
  };

  /// "com.zorvo.library.util.WentHomeWatcher".
  class WentHomeWatcher {
   public:
    virtual ~WentHomeWatcher() = default;
    virtual void startListening() = 0;
    virtual void stopListening() = 0;
    virtual bool getDidUserGoHome() = 0;
  };

  /// "com.zorvo.library.util.ICallback".
  class ICallback {
   public:
    virtual ~ICallback() = default;
    virtual void Call() = 0;
  };

  /// The answer proxies of the sign-in service: "com.zorvo.library.shared.ICustomAuthTokenResult" and
  /// "com.zorvo.library.shared.ISignOutResult". The status comes last.
  class IServiceResult {
   public:
    virtual ~IServiceResult() = default;
    virtual void SetStatus(int code) = 0;
    virtual void SetUid(const QString& uid) = 0;
    virtual void SetPackageName(const QString& packageName) = 0;
    virtual void SetError(const QString& error) = 0;
  };
  class ICustomAuthTokenResult : public IServiceResult {
   public:
    virtual void SetCustomToken(const QString& authToken) = 0;
  };
  using ISignOutResult = IServiceResult;

  /// "com.zorvo.library.shared.ZorvoShareServiceConnection". The proxies must outlive the connection's answers.
  class ShareServiceConnection {
   public:
    virtual ~ShareServiceConnection() = default;
    /// True when binding has started; the callback then says when it has ended, either way.
    virtual bool bindService(const QString& action, const QString& packageName, const QString& serviceClass,
                             std::shared_ptr<ICallback> callback) = 0;
    virtual bool isBoundToService() = 0;
    virtual void requestAuthToken(std::shared_ptr<ICustomAuthTokenResult> result) = 0;
    virtual void signOut(std::shared_ptr<ISignOutResult> result) = 0;
    virtual void unbindService() = 0;
  };

  /// One of the system's records of how an earlier process of a package ended.
  struct ExitRecord {
    int reason = 0;
    int pid = 0;
    std::optional<QString> description;
  };

  virtual std::unique_ptr<SoloPreferences> CreateSoloPreferences() = 0;
  /// "writeStringPrefs", "queryStringPrefs" and "getProviderVersionCode" of the content provider.
  virtual void writeStringPrefs(const QString& key, const QString& data, bool replicate) = 0;
  /// Calls `add` once for each answering app before it returns.
  virtual void queryStringPrefs(IStringCollector& collector, const QString& key) = 0;
  virtual int getProviderVersionCode() = 0;

  /// Calls the proxy's setters before it returns.
  virtual void collectDeviceCaps(IDeviceCaps& proxy) = 0;
  virtual std::unique_ptr<WentHomeWatcher> CreateWentHomeWatcher() = 0;
  virtual std::unique_ptr<ShareServiceConnection> CreateShareServiceConnection() = 0;
  /// Nothing on a system that keeps no records.
  virtual std::optional<std::vector<ExitRecord>> GetHistoricalProcessExitReasons(const QString& packageName) = 0;

  /// The system's identifiers. Each answers later with a text, empty when there is none, or fails.
  virtual void RequestAdvertisingId(std::function<void(std::optional<QString> id, QString error)> done) = 0;
  virtual void RequestAppSetId(std::function<void(std::optional<QString> id, QString error)> done) = 0;
};
