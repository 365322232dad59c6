// The key-value store that the maker's apps on one device share: this app's own string preferences, and the values
// that every installed app of the maker reports through its content provider.
#pragma once

#include <QString>

#include <vector>

/// Static, main thread only: every operation throws elsewhere, before it reaches the Android side. Every call is
/// synchronous, timed on the console, and named in the crash-report key "ZorvoPrefState" while it runs.
class ZorvoPreferences {
 public:
  /// One app's answer for one key.
  template <class T>
  struct ZorvoPrefItem {
    QString BundleId;
    int ProviderVersionCode = 0;
    /// "UNKNOWN" when the app gave none.
    QString EnvironmentName;
    T Value;

    bool operator==(const ZorvoPrefItem&) const = default;
  };
  using StringItem = ZorvoPrefItem<QString>;

  static bool HasKeySolo(const QString& key);
  static QString ReadStringSolo(const QString& key, const QString& defaultValue);
  static void WriteStringSolo(const QString& key, const QString& data);
  static void DeleteKeySolo(const QString& key);

  /// Into this app's store and, with `replicate`, into every other installed app of the maker.
  static void WriteString(const QString& key, const QString& data, bool replicate);
  /// One item for each of the maker's apps that answered, in the provider's order. When none did, or the query
  /// failed, one item for this app with the default value. Answers of apps that are not the maker's are dropped.
  static std::vector<StringItem> ReadString(const QString& key, const QString& defaultValue);

 private:
  class StringCollector;
};
