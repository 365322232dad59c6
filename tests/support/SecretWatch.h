// The secrets that one test's app came to hold, and the search for them where they must never stand: the console's
// lines and the journal.
#pragma once

#include <QString>
#include <QStringList>

#include <set>

class SecretWatch {
 public:
  /// Shorter texts are too likely to stand in a line by chance.
  static constexpr int kShortestSecret = 6;

  /// What the player typed into a masked field.
  void Typed(const QString& text);
  /// What the player typed where it shows: no secret, even when the same text went into a masked field too.
  void TypedInTheClear(const QString& text);
  /// What the profile holds: the kept sign-in's refresh token, the device's GUID, the codes and links of the phone's
  /// mails, the referral codes of the server inside the app, and the codes that its settings redeem; and the key of
  /// the mailbox of a server in a process of its own.
  void CollectFrom(const QString& profile);

  /// Each line that holds a known secret, a signed token, a provider's token or a Lightning link, with what it held.
  QStringList LeaksIn(const QStringList& lines) const;
  /// The same for the lines of the profile's journal.
  QStringList LeaksInJournal(const QString& profile) const;

  const std::set<QString>& Secrets() const { return _secrets; }

 private:
  void Add(const QString& secret);

  std::set<QString> _secrets;
  std::set<QString> _shown;
};
