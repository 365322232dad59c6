#include "app/CommandLine.h"

#include <QCommandLineParser>

CommandLine CommandLine::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.addOptions({{"profile", "", "DIR"},
                     {"verbose", ""},
                     {"scenario", "", "N"},
                     {"results", "", "FILE"},
                     {QStringList{"h", "help"}, ""},
                     {"version", ""}});
  if (!parser.parse(arguments)) throw StartupError(parser.errorText() + " Try --help.");
  if (const auto extra = parser.positionalArguments(); !extra.isEmpty()) {
    throw StartupError("Unexpected argument '" + extra.first() + "'. Try --help.");
  }
  if (parser.isSet("profile") && parser.value("profile").isEmpty()) throw StartupError("--profile needs a folder.");

  CommandLine line{.profile = parser.value("profile"), .isVerbose = parser.isSet("verbose")};
  if (parser.isSet("scenario") != parser.isSet("results")) throw StartupError("--scenario and --results go together.");
  if (parser.isSet("scenario")) {
    bool isNumber = false;
    line.scenario = parser.value("scenario").toInt(&isNumber);
    if (!isNumber) throw StartupError("--scenario needs a whole number.");
    line.resultsFile = parser.value("results");
    if (line.resultsFile.isEmpty()) throw StartupError("--results needs a file.");
  }
  if (parser.isSet("version")) line.request = Request::Version;
  if (parser.isSet("help")) line.request = Request::Help;
  return line;
}

// Written out, because Qt's own help text needs a running application, and that needs a display.
QString CommandLine::Help() {
  return R"(Usage: keltrum-solitaire [options]
Klondike solitaire that pays its players.

Options:
  --profile DIR  Keep all data in DIR (default: your data folder).
  --verbose      Keep the console on.
  --scenario N --results FILE
                 Run as the device lab's game loop N, writing its results to FILE.
  --version      Show the version.
  -h, --help     Show this help.)";
}
