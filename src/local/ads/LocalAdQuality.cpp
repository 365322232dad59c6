/*
 * Plays an ad-quality service in two delayed stages. Initialize keeps the watched units and, after
 * a short wait, marks the service started; from then on Analyse turns a load of a watched unit
 * into an incident, which Deliver announces after the delay that the timing knob gives. Both waits
 * go through _later, so the events are raised outside the call that caused them. The journal gets
 * each call and notice, and changed refreshes the properties bound to the state.
 */
#include "local/ads/LocalAdQuality.h"

#include "engine/core/Text.h"

namespace {

constexpr size_t kVerdictsKept = 8;

// Builds the array by hand so that an incident without reasons is journaled with [] and not with
// null.
Json Texts(const QStringList& texts) {
  Json values = Json::array();
  for (const auto& text : texts) values.push_back(text);
  return values;
}

Json ToJson(const AdQuality::IncidentData& incident) {
  return {{"adUnitId", incident.adUnitId},
          {"adNetwork", incident.adNetwork},
          {"creativeId", incident.creativeId},
          {"adFormat", AdQuality::NameOf(incident.adFormat)},
          {"shouldLoadNewAd", incident.shouldLoadNewAd},
          {"blockReasons", Texts(incident.blockReasons)},
          {"reportReasons", Texts(incident.reportReasons)},
          {"analyzeResult", AdQuality::NameOf(incident.analyzeResult)}};
}

}  // namespace

LocalAdQuality::LocalAdQuality(Journal& journal) : _journal(journal) {}

void LocalAdQuality::Initialize(const Configuration& configuration) {
  // The key is a secret of the app's: only whether one came is kept.
  Json units = Json::array();
  for (const auto& watched : configuration.watchedAds) {
    units.push_back({{"format", NameOf(watched.format)}, {"adUnitId", watched.adUnitId}});
  }
  // Recorded ahead of the check below, so a repeated call still shows in the journal although it
  // changes nothing.
  _journal.Record("ad_call", {{"sdk", "quality"},
                              {"call", "Initialize"},
                              {"hasApiKey", !configuration.apiKey.isEmpty()},
                              {"watched", units},
                              {"isDebug", configuration.isDebug},
                              {"mediation", configuration.mediation}});
  // The first configuration wins: a second call, during the start or after it, neither replaces
  // the watched units nor posts another start.
  if (_isStarting || _isStarted) return;
  _isStarting = true;
  _configuration = configuration;
  _configuration.apiKey.clear();
  emit changed();
  // With this knob _isStarting stays true for good: StateText keeps saying "Starting", Analyse
  // gives no verdicts, and a later Initialize returns early even if the knob has been turned off
  // since.
  if (knobs.silent) return;
  _later.Post(kStartSeconds, [this] {
    _isStarting = false;
    _isStarted = true;
    emit changed();
    const QString message = Format("simulated ad quality watching {0} ad units", _configuration.watchedAds.size());
    _journal.Record("ad_notice", {{"sdk", "quality"}, {"notice", "InitializationComplete"}, {"message", message}});
    InitializationComplete.Raise(message);
  });
}

bool LocalAdQuality::IsWatched(AdFormat format, const QString& adUnitId) const {
  return std::ranges::any_of(_configuration.watchedAds, [&](const WatchedAd& watched) {
    return watched.format == format && watched.adUnitId == adUnitId;
  });
}

void LocalAdQuality::Analyse(AdFormat format, const QString& adUnitId, const QString& network,
                             const QString& creativeId, double secondsToLoadNotice) {
  // A load that comes before the start has finished is dropped, not queued, so it never gets a
  // verdict.
  if (!_isStarted || !IsWatched(format, adUnitId)) return;
  const auto delay = VerdictDelay(knobs.timing, secondsToLoadNotice);
  if (!delay) return;
  // The incident is built now and captured by value, so turning the verdict knob during the delay
  // affects later loads only.
  _later.Post(*delay, [this, incident = IncidentFor(knobs.verdict, format, adUnitId, network, creativeId)] {
    Deliver(incident);
  });
}

// Counts from now, not from the load's notice. With a notice due in 1 second, AfterLoad gives 1.3,
// BeforeLoad 0.6 and Late 13. With one due in 0.25, BeforeLoad would give -0.15, so it is held at
// 0 and the verdict is due at once. No value means that no verdict is posted.
std::optional<double> LocalAdQuality::VerdictDelay(Timing timing, double secondsToLoadNotice) {
  switch (timing) {
    case Timing::AfterLoad: return secondsToLoadNotice + kPromptSeconds;
    case Timing::BeforeLoad: return std::max(0.0, secondsToLoadNotice - kLeadSeconds);
    case Timing::Late: return secondsToLoadNotice + kLateSeconds;
    case Timing::Missing: return std::nullopt;
  }
  return std::nullopt;
}

AdQuality::IncidentData LocalAdQuality::IncidentFor(Verdict verdict, AdFormat format, const QString& adUnitId,
                                                    const QString& network, const QString& creativeId) const {
  IncidentData incident{.adUnitId = adUnitId, .adNetwork = network, .creativeId = creativeId, .adFormat = format};
  switch (verdict) {
    case Verdict::Clean: incident.analyzeResult = AnalysisResult::Clean; break;
    case Verdict::Blocked:
      incident.analyzeResult = AnalysisResult::Blocked;
      incident.shouldLoadNewAd = true;
      incident.blockReasons = {"Simulated misleading creative", "Simulated auto-redirect"};
      break;
    case Verdict::Reported:
      incident.analyzeResult = AnalysisResult::Reported;
      incident.reportReasons = {"Simulated loud audio"};
      break;
  }
  return incident;
}

// Raises one or two events for a verdict: Clean gives AdAnalyzed alone, Reported gives AdAnalyzed
// and then AdIncident, Blocked gives AdBlocked and then AdIncident.
void LocalAdQuality::Deliver(const IncidentData& incident) {
  const bool isBlocked = incident.analyzeResult == AnalysisResult::Blocked;
  Remember(Format("{0} · {1} · {2} · {3}", NameOf(incident.analyzeResult), NameOf(incident.adFormat),
                  incident.adNetwork, incident.creativeId));
  const auto record = [&](const char* notice) {
    _journal.Record("ad_notice", {{"sdk", "quality"}, {"notice", notice}, {"incident", ToJson(incident)}});
  };
  if (isBlocked) {
    // The mediation hears first, so it can drop the creative before the app's AdBlocked handlers
    // run and perhaps ask for another ad.
    if (onBlocked) onBlocked(incident);
    record("AdBlocked");
    AdBlocked.Raise(incident);
  } else {
    record("AdAnalyzed");
    AdAnalyzed.Raise(incident);
  }
  if (incident.analyzeResult == AnalysisResult::Clean) return;
  record("AdIncident");
  AdIncident.Raise(incident);
}

void LocalAdQuality::ShowIntegrationDashboard() {
  _journal.Record("ad_call", {{"sdk", "quality"}, {"call", "ShowIntegrationDashboard"}});
  if (attachScreens) attachScreens();
  _isDashboardOpen = true;
  emit changed();
}

void LocalAdQuality::CloseDashboard() {
  _isDashboardOpen = false;
  emit changed();
}

QString LocalAdQuality::StateText() const {
  if (_isStarted) return "Started";
  return _isStarting ? "Starting" : "Not started";
}

QStringList LocalAdQuality::WatchedUnits() const {
  QStringList units;
  for (const auto& watched : _configuration.watchedAds) units << NameOf(watched.format) + " · " + watched.adUnitId;
  return units;
}

// Newest first: the ninth verdict pushes out the oldest, so the panel's list stays at eight lines.
void LocalAdQuality::Remember(const QString& line) {
  _verdicts.push_front(line);
  if (_verdicts.size() > kVerdictsKept) _verdicts.pop_back();
  emit changed();
}

#include "moc_LocalAdQuality.cpp"
