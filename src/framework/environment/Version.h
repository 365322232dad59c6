// The version of one SDK layer, as its text resource gives it, and the order of version texts.
#pragma once

#include <QString>

#include <optional>

struct Version {
  int buildNumber = 0;
  QString SDKversion;

  /// Nothing when there is no such resource. A field that the text lacks stays zero or empty.
  static std::optional<Version> Load(const QString& resourcePath);

  /// 1, 0 or -1, by the first three numbers of each text. Throws on reaching one that is missing or no number.
  static int Compare(const QString& ver1, const QString& ver2);
};
