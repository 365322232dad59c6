// The simulated phone's mailbox: every mail that the server sends, to any address, arrives here, and a short notice at
// the top of the screen says so.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

#include <memory>
#include <vector>

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "local/device/ShownNotice.h"

class ServerLink;
class SimulatedDevice;

/// Main thread only. It asks the server for new mail every few seconds of the app's clock, through a road that only
/// this stand-in uses, and keeps what arrived in the device's "mailbox.json".
class DeviceMailbox : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The mailbox belongs to the simulated device")
  /// Newest first, each a map of "id", "subject", "to", "text", "code", "link", "time" and "isUnread".
  Q_PROPERTY(QVariantList mails READ Mails NOTIFY changed)
  Q_PROPERTY(int unreadCount READ UnreadCount NOTIFY changed)
  /// The mail that is open, as one of `mails`; empty while none is.
  Q_PROPERTY(QVariantMap openMail READ OpenMail NOTIFY changed)
  /// The mail that the notice tells of, while it shows; empty otherwise.
  Q_PROPERTY(QVariantMap notice READ Notice NOTIFY noticeChanged)

 public:
  struct Mail {
    qint64 id = 0;
    qint64 sentAtMs = 0;
    QString to;
    QString kind;
    QString subject;
    QString text;
    QString code;
    QString link;
    bool isUnread = true;
  };

  /// Of the app's real time.
  static constexpr double kPollSeconds = 2;
  static constexpr double kNoticeSeconds = ShownNotice::kSeconds;
  /// Older mail goes when more arrives.
  static constexpr int kMostKept = 100;

  explicit DeviceMailbox(SimulatedDevice& device, QObject* parent = nullptr);
  ~DeviceMailbox() override;

  /// Mail of this server arrives once the app shows its first scene. The key opens the server's mailbox to this
  /// phone alone.
  void SetServer(const QUrl& server, const QString& key);

  /// Oldest first.
  const std::vector<Mail>& All() const { return _mails; }
  QVariantList Mails() const;
  int UnreadCount() const;
  QVariantMap OpenMail() const;
  QVariantMap Notice() const;

  /// Opens the mail, which is read from then on.
  Q_INVOKABLE void Open(qint64 id);
  Q_INVOKABLE void CloseMail();
  /// The open mail's code, to the clipboard.
  Q_INVOKABLE void CopyCode();
  /// The open mail's link, in the device's browser.
  Q_INVOKABLE void FollowLink();
  /// The mailbox on the device's panel, with the noticed mail open.
  Q_INVOKABLE void OpenNotice();
  Q_INVOKABLE void DismissNotice();

 signals:
  void changed();
  void noticeChanged();

 private:
  Task<> PollAsync();
  Task<> FetchAsync();
  void Take(const Json& arrived);
  const Mail* Find(qint64 id) const;
  void Load();
  void Save() const;

  SimulatedDevice& _device;
  QString _file;
  std::unique_ptr<ServerLink> _link;
  QString _key;
  std::vector<Mail> _mails;
  /// The newest mail that has arrived, and the time from which this device takes mail at all.
  qint64 _cursor = 0;
  qint64 _sinceMs = 0;
  qint64 _openId = 0;
  ShownNotice _notice{[this] { emit noticeChanged(); }};
};
