// The web pages of the maker and the reward platform: terms, privacy and help, and the store page of each app.
#pragma once

#include <QHttpServerResponse>
#include <QString>

class QHttpServer;
class ServerSettings;

namespace WebPages {

/// Adds the routes "/pages/NAME" and "/store/BUNDLE_ID", which answer GET with a small HTML page. An unknown page or
/// app is a page that says so, with the status 404.
void Route(QHttpServer& http, const ServerSettings& settings);

/// The page "/pages/NAME" answers with, with `note` below its text when one is given.
QHttpServerResponse RespondWith(const QString& name, const QString& note = {});
/// Whether "/pages/NAME" is a page of its own, not one that says there is none.
bool IsPage(const QString& name);

/// A page of the server's other routes in the same look: the title as its heading, then `bodyHtml`.
QHttpServerResponse Respond(const QString& title, const QString& bodyHtml,
                            QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok);

}  // namespace WebPages
