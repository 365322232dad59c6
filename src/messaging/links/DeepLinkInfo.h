// A link that reached the app, parsed: the action its host names, its query parameters, and whom it is meant for.
#pragma once

#include <QStringList>
#include <QUrl>

#include <map>
#include <memory>
#include <optional>

/// A value; copies share the parameters, which are read from the query on the first lookup. Main thread only.
class DeepLinkInfo {
 public:
  /// The schemes that every app of the maker answers to.
  static const QStringList& GeneralSelfSchemes();
  /// The schemes that this app declares beyond those: none.
  static const QStringList& SchemesHandledBySelf();
  /// Query parameters whose values grant something to whoever holds the link, and so never reach a log.
  static const QStringList& SecretParameters();

  /// Throws `ArgumentError` for an empty text, and `FormatError`, after logging it, for one that is no absolute URI.
  static DeepLinkInfo Create(const QString& deepLink);

  const QUrl& LinkUri() const { return _uri; }
  /// For a link meant for this app, the name of the action.
  QString Host() const { return _uri.host(); }

  /// A scheme of the maker's, this app's own scheme, or, for this app's web links, its link domain.
  bool TargetsSelf() const;
  /// A link with which the device lab runs or ends a game loop.
  bool IsTestLoop() const;
  /// Meant for this app, and sent by one of the maker's apps, which name themselves in the host.
  bool SourceWasOtherGame() const;

  /// The value of a query parameter, matched exactly; several of one name are joined by ",".
  std::optional<QString> TryGetValue(const QString& key) const;

  QString ToString() const;
  /// `ToString` with the values of the secret parameters left out.
  QString ToLogString() const;
  /// The same for a link's text as it came, which need not parse.
  static QString ForLog(const QString& link);
  /// Any text, such as a page's message, with the value after each secret parameter's "name=" left out, wherever a
  /// link inside it puts one.
  static QString HideSecretsIn(QString text);

  /// By the query rules of links: HTML entities decoded first, then split at "&", each part's name and value
  /// URL-decoded with "+" read as a blank. An entry without "=" has no name and is left out.
  static std::map<QString, QString> ParseQuery(const QString& query);

 private:
  explicit DeepLinkInfo(QUrl uri) : _uri(std::move(uri)) {}

  const std::map<QString, QString>& Parameters() const;

  QUrl _uri;
  std::shared_ptr<std::optional<std::map<QString, QString>>> _customParameters =
      std::make_shared<std::optional<std::map<QString, QString>>>();
};
