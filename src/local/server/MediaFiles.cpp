/*
 * Answers GET requests for media from Qt resources linked into the program, and spoils an answer
 * on purpose where the settings name a fault for its path. A request's URL is first reduced to a
 * path below the resource root, and that path is both the key of the fault and the name of the
 * file. The file is read whole before anything is sent, so its size is known for every kind of
 * answer.
 */
#include "local/server/MediaFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>

#include "local/server/ServerSettings.h"

/// A static library's resources are registered by hand, outside any namespace.
static bool RegisterMedia() {
  // The linker may drop an object of a static library that nothing refers to, and the resources
  // with it. This call is that reference.
  Q_INIT_RESOURCE(media);
  return true;
}

namespace {

constexpr auto kRoot = ":/server/media";
constexpr auto kRoutePrefix = "/media/";

enum class Fault { None, Missing, Corrupt, Stall };

Fault FaultOf(const ServerSettings& settings, const QString& path) {
  const auto& all = settings.All();
  // On a const JSON object, operator[] must not be given a missing key, so contains has to come
  // first.
  if (!all.contains("media") || !all["media"].is_object()) return Fault::None;
  const auto& faults = all["media"].value("faults", ServerSettings::Json::object());
  const auto found = faults.find(path.toStdString());
  if (found == faults.end() || !found->is_string()) return Fault::None;
  const auto& fault = found->get_ref<const std::string&>();
  if (fault == "missing") return Fault::Missing;
  if (fault == "corrupt") return Fault::Corrupt;
  if (fault == "stall") return Fault::Stall;
  return Fault::None;
}

QByteArray ContentTypeOf(const QString& path) {
  static const QHash<QString, QByteArray> kTypes = {
      {"png", "image/png"},         {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},       {"webm", "video/webm"},
      {"mp4", "video/mp4"},         {"svg", "image/svg+xml"},
      {"json", "application/json"}, {"txt", "text/plain; charset=utf-8"},
  };
  // "a/B.PNG" gives "png". A path without a dot gives the whole path, which matches no key and
  // falls to the default.
  return kTypes.value(path.section('.', -1).toLower(), "application/octet-stream");
}

/// The file's path below the media folder, or none for a path that would leave it.
std::optional<QString> FileOf(const QHttpServerRequest& request) {
  const QString decoded = request.url().path(QUrl::FullyDecoded);
  if (!decoded.startsWith(kRoutePrefix) || decoded.contains('\\') || decoded.contains(QChar(0))) return std::nullopt;
  const QString relative = decoded.mid(qsizetype(std::strlen(kRoutePrefix)));
  const QString resolved = QDir::cleanPath(QString(kRoot) + '/' + relative);
  // cleanPath has resolved every "..", so "/media/../x.png" arrives as ":/server/x.png" and is
  // refused. The slash in the prefix also refuses the bare root and a sibling such as
  // ":/server/media2".
  if (!resolved.startsWith(QString(kRoot) + '/')) return std::nullopt;
  return resolved.mid(qsizetype(std::strlen(kRoot)) + 1);
}

void NotFound(QHttpServerResponder& responder) {
  responder.write(QByteArray("no such file"), "text/plain; charset=utf-8", QHttpServerResponder::StatusCode::NotFound);
}

void Answer(const ServerSettings& settings, const QHttpServerRequest& request, QHttpServerResponder& responder) {
  const auto path = FileOf(request);
  const Fault fault = path ? FaultOf(settings, *path) : Fault::None;
  QFile file(path ? QString(kRoot) + '/' + *path : QString());
  if (!path || fault == Fault::Missing || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
    return NotFound(responder);
  }
  QByteArray body = file.readAll();
  const QByteArray type = ContentTypeOf(*path);
  switch (fault) {
    case Fault::Corrupt:
      // Every byte but the first, so that no kind of file survives it.
      for (qsizetype i = 1; i < body.size(); ++i) body[i] = static_cast<char>(~body[i]);
      break;
    case Fault::Stall:
      responder.writeStatusLine();
      // The length promised is that of the whole body: of 9 bytes 4 are sent, and the client waits
      // for the other 5.
      responder.writeHeaders({{"Content-Type", type}, {"Content-Length", QByteArray::number(body.size())}});
      responder.writeBody(body.left(body.size() / 2));
      return;
    case Fault::None:
    case Fault::Missing: break;
  }
  responder.write(body, type);
}

}  // namespace

namespace MediaFiles {

void Route(QHttpServer& http, const ServerSettings& settings) {
  [[maybe_unused]] static const bool registered = RegisterMedia();
  // The handler keeps a reference, so the settings must outlive the HTTP server.
  http.route("/media/<arg>", QHttpServerRequest::Method::Get,
             [&settings](const QUrl&, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
               Answer(settings, request, responder);
             });
}

}  // namespace MediaFiles
