// The account that a simulated sister app of the maker is signed into, as its own sign-in service sees it.
#pragma once

#include "engine/tasks/Task.h"

/// Lives in the sister app's own folder of the simulated device. Main thread only.
class SisterAppAccount {
 public:
  virtual ~SisterAppAccount() = default;

  /// Empty while the sister app is signed out.
  virtual QString Uid() const = 0;
  virtual bool IsLimitedAccount() const = 0;

  /// Signs the sister app into a new standard account of its own at the server.
  virtual Task<> SignInToNewStandardAccountAsync() = 0;
  /// A custom token for its account, minted by the server. Fails while signed out.
  virtual Task<QString> MintCustomTokenAsync() = 0;
  virtual void SignOut() = 0;
};
