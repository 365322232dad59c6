// The device-wide count of wrong passwords: after too many, every password submission on this device waits until a
// time has passed since the last counted one. It lives in the preferences, so it holds across runs and accounts.
#pragma once

#include <QDateTime>
#include <QString>

/// Main thread only. Times are the local wall-clock time of the app's clock.
namespace AuthAttempts {

inline constexpr auto kNumAuthAttempts = "numAuthAttempts";
inline constexpr auto kCanAuth = "canAuth";
inline constexpr auto kLastAuthAttempt = "lastAuthAttempt";

struct Limits {
  int maxAttempts = 5;
  double waitTimeMinutes = 1.0;
};

/// The limits read from the remote settings' texts, each a decimal integer; one that does not parse keeps its value in
/// `current`, with an error line.
Limits ParseLimits(const Limits& current, const QString& maxAttempts, const QString& waitTimeMinutes);

void IncrementUserAuthAttempts();
int UserAuthAttempts();
/// Allowing also starts the count again.
void SetUserCanAuth(bool canAuth);
bool GetUserCanAuth();
void SaveLastAuthAttempt();
/// The start of 1970 when none was counted, or when the stored time cannot be read.
QDateTime GetLastAuthAttempt();

/// The waiting time has passed since the last counted wrong password.
bool PastTimeLimit(const Limits& limits);
/// Counts a wrong password, and locks once the count reaches the maximum.
void PostPasswordSubmit(const Limits& limits);
/// Whether a password may be sent now; a lock whose waiting time is over is lifted here.
bool CanSubmitPassword(const Limits& limits);

}  // namespace AuthAttempts
