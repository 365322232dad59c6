// An ad-quality SDK whose verdicts a test gives, before, after or instead of the load's own notification, and which
// records how it was started.
#pragma once

#include <QStringList>

#include "platform/AdQuality.h"

class FakeAdQuality final : public AdQuality {
 public:
  std::optional<Configuration> started;
  int dashboardsShown = 0;

  FakeAdQuality() { Install(this); }
  ~FakeAdQuality() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeAdQuality)

  /// A verdict on the format's current creative; `adUnitId` may be left to the test's one.
  static IncidentData Verdict(AdFormat format, const QString& adUnitId, AnalysisResult result,
                              bool shouldLoadNewAd = false) {
    return {.adUnitId = adUnitId,
            .adNetwork = "SimulatedNetwork",
            .creativeId = "creative",
            .adFormat = format,
            .shouldLoadNewAd = shouldLoadNewAd,
            .analyzeResult = result};
  }

  void Analyze(const IncidentData& incident) { AdAnalyzed.Raise(incident); }
  void Block(const IncidentData& incident) { AdBlocked.Raise(incident); }
  void Report(const IncidentData& incident) { AdIncident.Raise(incident); }

  void Initialize(const Configuration& configuration) override {
    started = configuration;
    InitializationComplete.Raise("simulated ad quality started");
  }
  void ShowIntegrationDashboard() override { ++dashboardsShown; }
};
