// The only road to the server functions: it waits for what a call needs, adds the common fields and the signature,
// counts the call in flight, and stops the app when the server says that the service is unavailable.
#pragma once

#include <QObject>

#include "backend/functions/CallableResult.h"
#include "engine/tasks/Task.h"
#include "framework/logging/ULogPrefixer.h"

class BackendApp;
class FunctionsService;

/// What one call of a server function waits for and adds; `CloudFunctions::Options`.
struct CloudFunctionsOptions {
  bool WaitUntilBackendReady = true;
  /// When clear, only "allowtracking" = "false" stands in for the tracking fields.
  bool InsertTrackingData = true;
  /// Signs with the uid once authentication is ready.
  bool InsertUid = true;
  /// Used as the uid when not empty.
  QString OverrideUid;
  bool DebugInsertUniqueId = false;
};

/// Static, main thread only. Adds no time-out and no retry of its own.
class CloudFunctions {
  Q_GADGET

 public:
  using Options = CloudFunctionsOptions;
  /// The options of every call made without any.
  static const Options DefaultOptions;

  enum class ErrorType { Geofencing, VPN, Unknown };
  Q_ENUM(ErrorType)

  /// A request map that the caller may read again afterwards: the gateway writes its fields into it.
  using Request = std::shared_ptr<Json>;

  static Task<> InitializeAsync(BackendApp* app);

  static Task<CallableResult> CallHttpsFunctionAsync(QString functionName, Request data = {}, Options options = {});

  /// A typed answer: `TResponse` derives from `ServerResponse` and is made without arguments.
  template <class TResponse>
  static Task<std::shared_ptr<TResponse>> CallHttpsFunctionAsync(QString functionName, Request data = {},
                                                                 Options options = {}) {
    const CallableResult result = co_await CallHttpsFunctionAsync(std::move(functionName), std::move(data), options);
    auto response = std::make_shared<TResponse>();
    response->Initialize(result);
    co_return response;
  }

  /// The map with the common fields and the signature; a new one when `data` is null.
  static Request AddAppInfo(Request data, const QString& userId, bool insertTrackingData);
  static void InsertSignature(Json& data, const QString& userId);
  /// SHA-1 of the UTF-8 text, in standard Base64.
  static QString ComputeHash(const QString& input);

  static const ULogPrefixer& Log();

 private:
  struct State;
  static State& S();
  /// Throws until the service has been taken and has had its frame to settle.
  static FunctionsService& ReadyFunctions();

  static Task<> WaitForConditions(QString functionName, Options options);
  static Task<QString> GetUserId(Options options);
  static QString ReadRecordUid(const QString& currentUid);
  static void InsertTrackingData(Json& fields, const QString& userId);
  static void InsertDeviceCaps(Json& data);
  static Task<CallableResult> CheckForErrors(CallableResult result);
  static void HandleErrorType(ErrorType code);
  static Task<CallableResult> SendCounted(QString functionName, Json data, QString debugId);
};

inline const CloudFunctions::Options CloudFunctions::DefaultOptions{};
