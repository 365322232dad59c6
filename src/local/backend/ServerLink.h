// One client service's road to the server: JSON over HTTP, each answer handed over in a later frame, with switches
// that make the server seem unreachable, slow or broken.
#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "local/backend/AnswerDamage.h"

class ServerLink final : public QObject {
  Q_OBJECT

 public:
  struct Answer {
    enum class Kind {
      /// The server answered, with any status.
      Answered,
      /// The device says that it has no connection; nothing was sent.
      Offline,
      /// No answer came: refused, timed out, or failed on purpose.
      Unreachable,
    };

    Kind kind = Kind::Unreachable;
    int httpStatus = 0;
    /// An object when the server answered in JSON.
    Json body = Json::object();
    /// Why nothing came back.
    QString transportError;
    /// The answer was damaged on its way, so that no list of secret fields can be trusted to find its secrets.
    bool isDamaged = false;

    bool Succeeded() const { return kind == Kind::Answered && httpStatus == 200; }
    /// The status text of an error answer, such as "INVALID_ARGUMENT"; empty without one.
    QString ErrorStatus() const;
    QString ErrorMessage() const;
  };

  explicit ServerLink(QUrl server, QObject* parent = nullptr);
  ~ServerLink() override;

  /// POSTs the body to the path below the server's address, with the bearer token when one is given: the ID token,
  /// or the key of the route.
  Task<Answer> PostAsync(QString path, Json body, QString bearer = {});

  /// The next `count` requests fail as if the server could not be reached.
  void FailNextCalls(int count) { _failuresToCome = count; }
  /// Every answer comes this many seconds of the app's clock later.
  void SetLatency(double seconds) { _latencySeconds = seconds; }
  /// The next `count` answers that arrive are damaged: cut short, garbled, with values of the wrong types, or with
  /// fields missing. The seed chooses how, so that a run repeats.
  void DamageNextAnswers(int count, std::uint32_t seed) { _damage.DamageNext(count, seed); }
  const QUrl& Server() const { return _server; }

  /// A copy for the journal: "sig" left out, and tokens, passwords, codes and secrets hidden, however deep, also
  /// where a link in a text carries a code.
  static Json WithoutSecrets(const Json& value);

 private:
  Task<Answer> ExchangeAsync(QString path, Json body, QString bearer);

  QNetworkAccessManager _network;
  QUrl _server;
  int _failuresToCome = 0;
  double _latencySeconds = 0;
  AnswerDamage _damage;
};
