// What every view of a user's public profile can tell: where the avatar's picture is.
#pragma once

#include <QString>

class IProfile {
 public:
  virtual ~IProfile() = default;
  virtual QString AvatarUrl() const = 0;
};
