// The web pages of the maker and the reward platform: terms, privacy and help, and the store page of each app.
#pragma once

class QHttpServer;
class ServerSettings;

namespace WebPages {

/// Adds the routes "/pages/NAME" and "/store/BUNDLE_ID", which answer GET with a small HTML page. An unknown page or
/// app is a page that says so, with the status 404.
void Route(QHttpServer& http, const ServerSettings& settings);

}  // namespace WebPages
