// Stands in for the Android side's connection to the sign-in service of another of the maker's apps. The service
// binds and answers later, from the device's own thread.
#pragma once

#include <QPointer>

#include <atomic>

#include "local/device/SimulatedDevice.h"
#include "platform/AndroidSide.h"

class LocalShareServiceConnection final : public AndroidSide::ShareServiceConnection {
 public:
  explicit LocalShareServiceConnection(SimulatedDevice& device) : _device(device) {}

  bool bindService(const QString& action, const QString& packageName, const QString& serviceClass,
                   std::shared_ptr<AndroidSide::ICallback> callback) override;
  /// From any thread.
  bool isBoundToService() override { return _state->isBound; }
  /// These two throw unless the connection is bound.
  void requestAuthToken(std::shared_ptr<AndroidSide::ICustomAuthTokenResult> result) override;
  void signOut(std::shared_ptr<AndroidSide::ISignOutResult> result) override;
  void unbindService() override;

 private:
  /// Shared with the answers on their way, which may outlive the connection.
  struct State {
    QString packageName;
    /// Set while the app holds a binding of this connection.
    QPointer<SisterApp> app;
    std::atomic<bool> isBound = false;
    bool isUnbound = false;
  };

  SisterApp& BoundApp(const char* call) const;
  void Record(const char* call) const;

  SimulatedDevice& _device;
  std::shared_ptr<State> _state = std::make_shared<State>();
};
