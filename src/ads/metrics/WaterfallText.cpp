/*
 * Builds the log text of a waterfall from the top down: `Lines` writes the headings, `AddResponse`
 * appends the block of one network, and `CredentialLine` writes the mask where a credential's
 * value would stand. The arrows grow longer with the depth of an entry.
 */
#include "ads/metrics/WaterfallText.h"

#include "engine/core/Text.h"

namespace WaterfallText {
namespace {

QString CredentialLine(const QString& key, const AdMediation::CredentialValue& value) {
  if (std::holds_alternative<QString>(value)) return Format("----->{0} = {1}", key, QString(kMasked));
  // A map of credentials stays on one line, as the SDK's own dump has it.
  QString line = "----->Dictionary";
  // The values inside a map are masked one by one too; a new way of printing them must keep to
  // `kMasked`.
  for (const auto& [innerKey, innerValue] : std::get<1>(value)) {
    line += Format("----->{0} = {1}", innerKey, QString(kMasked));
  }
  return line;
}

void AddResponse(QStringList& lines, const AdMediation::NetworkResponse& response) {
  lines << "--->MediatedNetwork: " + response.mediatedNetwork;
  lines << Format("---->AdLoadState: {0}, latency {1}", response.adLoadState, response.latencyMillis);
  if (!response.credentials.isEmpty()) {
    lines << "---->Credentials";
    for (const auto& [key, value] : response.credentials) lines << CredentialLine(key, value);
  }
  if (const auto& error = response.error) {
    lines << Format("---->ERROR code: {0}; {1}", error->code, error->message);
    if (!error->adLoadFailureInfo.isEmpty()) lines << "----->LoadFailureInfo: " + error->adLoadFailureInfo;
    lines << Format("----->Code: {0}; {1}", error->mediatedNetworkErrorCode, error->mediatedNetworkErrorMessage);
  }
}

}  // namespace

QStringList Lines(const std::optional<AdMediation::WaterfallInfo>& waterfall) {
  if (!waterfall) return {"->Last Waterfall: <no last known waterfall info>"};
  QStringList lines{
      "->Last Waterfall:",
      Format("-->Name: {0}; TestName {1}; Latency {2}", waterfall->name, waterfall->testName, waterfall->latencyMillis),
      "-->Network Responses"};
  // The loop below adds nothing for an empty list, so this notice is what follows the heading.
  if (waterfall->networkResponses.isEmpty()) {
    lines << "--->No information about waterfall network responses available!";
  }
  for (const auto& response : waterfall->networkResponses) AddResponse(lines, response);
  return lines;
}

}  // namespace WaterfallText
