// This app's client of the sign-in service that each of the maker's apps offers the others: a binding to one app, over
// which it asks for a custom token of that app's account, or asks that app to sign out.
#pragma once

#include <QObject>

#include <mutex>

#include "engine/tasks/Task.h"
#include "platform/AndroidSide.h"

/// Made only by `Bind`, bound until it is disposed. `Bind` and the requests run on the main thread; the Android side
/// answers on threads of its own, and the waits go on on the main thread.
class ZorvoShareServiceConnection : public std::enable_shared_from_this<ZorvoShareServiceConnection> {
  Q_GADGET

 public:
  enum class CustomTokenResultStatusCode { Pending = 0, Success = 1, Failure = 2 };
  Q_ENUM(CustomTokenResultStatusCode)
  /// There is no 3.
  enum class SignOutResultStatusCode {
    Pending = 0,
    SignedOutStandard = 1,
    SignedOutLimited = 2,
    Complete = 4,
    Failed = 5
  };
  Q_ENUM(SignOutResultStatusCode)

  static constexpr auto kServiceClass = "com.zorvo.library.shared.ZorvoShareService";
  static constexpr double kBindTimeoutSeconds = 5;
  static constexpr double kTokenTimeoutSeconds = 60;
  static constexpr double kSignOutTimeoutSeconds = 5;

  /// An answer that the Android side fills in, from any thread, with its status last.
  template <class Status, class Interface>
  class AndroidResultBase : public Interface {
   public:
    /// `onFinished` runs, on the caller's thread, when the first finished status arrives.
    explicit AndroidResultBase(std::function<void()> onFinished);

    void SetStatus(int code) override;
    void SetUid(const QString& uid) override { Store(_uid, uid); }
    void SetPackageName(const QString& packageName) override { Store(_packageName, packageName); }
    void SetError(const QString& error) override { Store(_error, error); }

    Status GetStatus() const { return Read(_status); }
    QString Uid() const { return Read(_uid); }
    QString PackageName() const { return Read(_packageName); }
    QString Error() const { return Read(_error); }

   protected:
    virtual bool IsCodeFinished(Status status) const { return status != Status::Pending; }
    /// The Android side sends the member's value.
    virtual Status ConvertCode(int code) const { return static_cast<Status>(code); }

    template <class T>
    void Store(T& field, T value) {
      const std::scoped_lock lock(_mutex);
      field = std::move(value);
    }
    template <class T>
    T Read(const T& field) const {
      const std::scoped_lock lock(_mutex);
      return field;
    }

   private:
    mutable std::mutex _mutex;
    std::function<void()> _onFinished;
    bool _hasFinished = false;
    Status _status = Status::Pending;
    QString _uid;
    QString _packageName;
    QString _error;
  };

  class CustomAuthTokenResult final
      : public AndroidResultBase<CustomTokenResultStatusCode, AndroidSide::ICustomAuthTokenResult> {
   public:
    using AndroidResultBase::AndroidResultBase;

    void SetCustomToken(const QString& authToken) override { Store(_customAuthToken, authToken); }
    QString CustomAuthToken() const { return Read(_customAuthToken); }

   private:
    QString _customAuthToken;
  };

  class SignOutResult final : public AndroidResultBase<SignOutResultStatusCode, AndroidSide::ISignOutResult> {
   public:
    using AndroidResultBase::AndroidResultBase;
  };

  /// Bound to the service of the maker's app with that package name, or fails. A failed binding is undone.
  static Task<std::shared_ptr<ZorvoShareServiceConnection>> Bind(QString packageName, CancellationToken cancelToken);

  /// Each ends with the answer once the other app sent a finished status, or fails with a time-out, also when the
  /// token is cancelled first. A refusal is an answer.
  Task<std::shared_ptr<CustomAuthTokenResult>> RequestCustomTokenAsync(CancellationToken cancelToken);
  Task<std::shared_ptr<SignOutResult>> SignOutAsync(CancellationToken cancelToken);

  /// From any thread: from now on every request fails, and the unbinding follows on the main thread.
  void Dispose();
  ~ZorvoShareServiceConnection() { Dispose(); }
  Q_DISABLE_COPY_MOVE(ZorvoShareServiceConnection)

 private:
  using Service = AndroidSide::ShareServiceConnection;

  explicit ZorvoShareServiceConnection(std::shared_ptr<Service> service) : _service(std::move(service)) {}

  /// Errors of the unbinding are of no use to anyone.
  static void Unbind(const std::shared_ptr<Service>& service);

  template <class Result>
  Task<std::shared_ptr<Result>> RunOperation(std::function<void(Service&, std::shared_ptr<Result>)> invokeOperation,
                                             CancellationToken cancelToken, double responseTimeoutSeconds);

  std::mutex _mutex;
  std::shared_ptr<Service> _service;
};

template <class Status, class Interface>
ZorvoShareServiceConnection::AndroidResultBase<Status, Interface>::AndroidResultBase(std::function<void()> onFinished)
    : _onFinished(std::move(onFinished)) {
  if (!_onFinished) throw ArgumentNullError("onFinished");
}

template <class Status, class Interface>
void ZorvoShareServiceConnection::AndroidResultBase<Status, Interface>::SetStatus(int code) {
  const Status status = ConvertCode(code);
  bool finishesNow = false;
  {
    const std::scoped_lock lock(_mutex);
    _status = status;
    finishesNow = IsCodeFinished(status) && !std::exchange(_hasFinished, true);
  }
  if (finishesNow) _onFinished();
}
