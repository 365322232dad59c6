/*
 * Reads a version record from a JSON resource and orders dotted version texts by number. Parts are
 * compared from the left up to the first difference, and those after it are neither read nor
 * checked.
 */
#include "framework/environment/Version.h"

#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"

namespace {

constexpr int kComparedParts = 3;

int PartOf(const QString& version, int index) {
  const QStringList parts = version.split('.');
  if (index >= parts.size()) throw ArgumentOutOfRangeError(Format("The version '{0}' is too short", version));
  bool isNumber = false;
  const int number = parts[index].toInt(&isNumber);
  if (!isNumber) throw FormatError(Format("'{0}' in the version '{1}' is not a number", parts[index], version));
  return number;
}

int ComparePart(int first, int second) {
  if (first == second) {
    Console::Log("Version.comparePart() Equal");
    return 0;
  }
  Console::Log(first > second ? "Version.comparePart() First bigger" : "Version.comparePart() Second bigger");
  return first > second ? 1 : -1;
}

}  // namespace

std::optional<Version> Version::Load(const QString& resourcePath) {
  const auto text = Resources::LoadText(resourcePath);
  if (!text) return std::nullopt;
  const Json record = Json::parse(text->toStdString());
  return Version{record.value("buildNumber", 0), record.value("SDKversion", QString())};
}

int Version::Compare(const QString& ver1, const QString& ver2) {
  Console::Log(Format("Version.Compare() {0} {1}", ver1, ver2));
  for (int index = 0; index < kComparedParts; ++index) {
    // Numbers, not text, decide: "1.10.0" against "1.9.5" gives 1 at the second part. "2.0"
    // against "1.4.2" also gives 1, since its missing third part is not reached.
    if (const int order = ComparePart(PartOf(ver1, index), PartOf(ver2, index))) return order;
  }
  return 0;
}
