/*
 * Turns the program's arguments into one checked CommandLine value, or throws StartupError with a
 * message for the person who started the app. Parse reads the options, refuses combinations that
 * make no sense and passes the server address to ServerUrl, which lets plain http through for this
 * computer only. Help is a fixed text, so main can print it before any application object exists.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QHostAddress>

#include "local/services/LinkHandOver.h"

namespace {

/// Plain HTTP would carry tokens in the clear, so it is for this computer only.
bool IsLoopback(const QString& host) {
  const QHostAddress address(host);
  return host.compare("localhost", Qt::CaseInsensitive) == 0 || (!address.isNull() && address.isLoopback());
}

QUrl ServerUrl(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http")) {
    throw StartupError("--server needs an address such as https://example.com or http://127.0.0.1:4000.");
  }
  if (url.scheme() == "http" && !IsLoopback(url.host())) {
    throw StartupError("--server may use plain http only on this computer; use https for " + url.host() + ".");
  }
  QUrl base = url.adjusted(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment);
  if (base.path() == "/") base.setPath({});
  return base;
}

}  // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({{"profile", "", "DIR"},
                     {"server", "", "URL"},
                     {"verbose", ""},
                     {"scenario", "", "N"},
                     {"results", "", "FILE"},
                     {QStringList{"h", "help"}, ""},
                     {"version", ""}});
  // parse returns false on an unknown option or a missing value, where process would print the
  // error and end the program itself.
  if (!parser.parse(arguments)) throw StartupError(parser.errorText() + " Try --help.");
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) throw StartupError("Only one link at a time. Try --help.");
  // The link itself stays out of the message: it may carry a code.
  if (!positional.isEmpty() && !LinkHandOver::IsAcceptable(positional.first())) {
    throw StartupError("LINK must be one address with a scheme, such as msgcenter://open, of at most " +
                       QString::number(LinkHandOver::kLongestLink) + " characters. Try --help.");
  }
  // An empty folder means the default one to Profile::Prepare, so an explicit empty value must
  // stop here.
  if (parser.isSet("profile") && parser.value("profile").isEmpty()) throw StartupError("--profile needs a folder.");

  CommandLine line{.profile = parser.value("profile"), .isVerbose = parser.isSet("verbose")};
  if (!positional.isEmpty()) line.link = positional.first();
  if (parser.isSet("server")) line.server = ServerUrl(parser.value("server"));
  if (parser.isSet("scenario") != parser.isSet("results")) throw StartupError("--scenario and --results go together.");
  if (parser.isSet("scenario")) {
    bool isNumber = false;
    line.scenario = parser.value("scenario").toInt(&isNumber);
    if (!isNumber) throw StartupError("--scenario needs a whole number.");
    line.resultsFile = parser.value("results");
    if (line.resultsFile.isEmpty()) throw StartupError("--results needs a file.");
  }
  // Help is tested last and so wins when both options are given.
  if (parser.isSet("version")) line.request = Request::Version;
  if (parser.isSet("help")) line.request = Request::Help;
  return line;
}

// Written out, because Qt's own help text needs a running application, and that needs a display.
QString CommandLine::Help() {
  return R"(Usage: keltrum-solitaire [options] [LINK]
Klondike solitaire that pays its players.

LINK is a link for the app to open, such as msgcenter://open. When the app
already runs on the same profile, the link goes to that run, which comes to
the front, and this start ends at once; otherwise the app starts with it.

Options:
  --profile DIR  Keep all data in DIR (default: your data folder).
  --server URL   Use the server at URL instead of the one inside the app
                 (http only on this computer, such as http://127.0.0.1:4000).
  --verbose      Keep the console on.
  --scenario N --results FILE
                 Run as the device lab's game loop N, writing its results to FILE.
  --version      Show the version.
  -h, --help     Show this help.)";
}
