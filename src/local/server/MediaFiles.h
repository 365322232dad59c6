// The pictures and videos that answers of the server name, served under "/media/".
#pragma once

class QHttpServer;
class ServerSettings;

namespace MediaFiles {

/// Adds "/media/PATH", which answers GET with the built-in file PATH and its content type, and 404 for a file that
/// is missing or a path that leaves the folder. The settings' "media/faults" may name a path "missing" (404),
/// "corrupt" (the body with its bytes changed, of the same length) or "stall" (the headers and half of the body,
/// then nothing more).
void Route(QHttpServer& http, const ServerSettings& settings);

}  // namespace MediaFiles
