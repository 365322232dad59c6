// The app on an empty scene with the simulated ad SDKs, and a listener that writes down each of their notifications
// as one line, in the order they arrive.
#pragma once

#include "engine/Application.h"
#include "engine/core/Text.h"
#include "support/Driver.h"

// Base of the ad tests. Its constructor starts the app and subscribes to both SDKs, so whatever
// they report from then on is added to `heard`. A test usually calls StartBoth, acts on
// `mediation` or `quality`, lets time pass, and compares the lines through `heard`, Heard or
// Notices.
class AdStandIns : public testing::Test {
 protected:
  static constexpr auto kRewarded = "rw-unit";
  static constexpr auto kInterstitial = "in-unit";
  static constexpr auto kBanner = "bn-unit";

  explicit AdStandIns(Driver::Options options = {.ads = true}) : app(options) {
    app.Start(Driver::kEmptyScene);
    Listen();
  }

  /// Starts the mediation, whose consent the player gave in an earlier run, and the ad quality for all three units.
  void StartBoth() {
    quality.Initialize({.apiKey = "quality-key-5f2e9",
                        .watchedAds = {{AdQuality::AdFormat::Rewarded, kRewarded},
                                       {AdQuality::AdFormat::Interstitial, kInterstitial},
                                       {AdQuality::AdFormat::Banner, kBanner}}});
    mediation.InitializeSdk({kRewarded, kInterstitial, kBanner});
    // ASSERT_TRUE returns from the function it stands in, which is why this helper and
    // LoadRewarded return void.
    ASSERT_TRUE(app.WaitUntil([&] { return mediation.IsInitialized() && quality.IsStarted(); }, 2));
    // Drops the start's own line, "SdkInitialized true", so that a test's list begins with its
    // first action.
    heard.clear();
  }

  /// Loads the rewarded ad and waits until it is ready.
  void LoadRewarded() {
    // The lines of this load stay in `heard`, so a test that compares the whole list clears it
    // afterwards.
    mediation.LoadAd(AdMediation::FullScreenFormat::Rewarded, kRewarded);
    ASSERT_TRUE(app.WaitUntil([&] { return mediation.IsAdReady(AdMediation::FullScreenFormat::Rewarded, kRewarded); }));
    // And its verdict with it.
    app.Advance(LocalAdQuality::kPromptSeconds);
  }

  /// Whether one of the journal's entries holds all these fields.
  static bool HasEntry(const std::vector<Json>& entries, const Json& fields) {
    return std::ranges::any_of(entries, [&](const Json& entry) {
      // Further fields in the entry are ignored, but a nested object or array has to be equal as a
      // whole. The key is looked up first because reading a missing key from a const Json is
      // undefined.
      return std::ranges::all_of(fields.items(), [&](const auto& field) {
        return entry.contains(field.key()) && entry[field.key()] == field.value();
      });
    });
  }

  /// The first line heard that starts with `prefix`, or empty.
  QString Heard(const QString& prefix) const {
    // A short prefix covers several notices: "Ad" finds AdAnalyzed, AdBlocked and AdIncident
    // alike.
    const auto found = std::ranges::find_if(heard, [&](const QString& line) { return line.startsWith(prefix); });
    return found == heard.end() ? QString() : *found;
  }
  /// The notices heard, without their details.
  QStringList Notices() const {
    QStringList notices;
    // Keeps the first two words: "Loaded Rewarded rw-unit Pebble Ads ..." becomes "Loaded
    // Rewarded".
    for (const auto& line : heard) notices << line.section(' ', 0, 1);
    return notices;
  }

  // Has to stay ahead of the two references, since members are initialised in the order they are
  // declared and the app must exist before the SDKs are fetched.
  Driver app;
  // A cast to a reference throws if the app was given some other implementation, so a test cannot
  // run against the wrong one unnoticed.
  LocalAdMediation& mediation = dynamic_cast<LocalAdMediation&>(AdMediation::Get());
  LocalAdQuality& quality = dynamic_cast<LocalAdQuality&>(AdQuality::Get());
  QStringList heard;

 private:
  // Ends in the waterfall's name and its latency in milliseconds, as in "Simulated default
  // waterfall/600", or in "-/0" for an ad without a waterfall.
  static QString Describe(const AdMediation::AdInfo& ad) {
    return Format("{0} {1} {2} {3} {4} {5}/{6}", ad.adUnitId, ad.networkName, ad.creativeIdentifier, ad.revenue,
                  ad.revenuePrecision, ad.waterfallInfo ? ad.waterfallInfo->name : "-",
                  ad.waterfallInfo ? ad.waterfallInfo->latencyMillis : 0);
  }
  // Gives, for example, "error 204 No fill 600", where the last number is the latency, or 0
  // without a waterfall.
  static QString Describe(const AdMediation::ErrorInfo& error) {
    return Format("error {0} {1} {2}", error.code, error.message,
                  error.waterfallInfo ? error.waterfallInfo->latencyMillis : 0);
  }

  void Hear(const QString& line) { heard << line; }

  // Subscribes to the four events that all three formats have. It is a template so that it accepts
  // whatever type holds them.
  template <class Callbacks>
  void ListenTo(Callbacks& callbacks, const QString& format) {
    const Owner owner(&_listener);
    // The handlers run long after this call has returned. Capturing with [=] copies `format`,
    // although it came in as a reference.
    callbacks.Loaded.Subscribe(owner, [=, this](const QString&, const AdMediation::AdInfo& ad) {
      Hear("Loaded " + format + " " + Describe(ad));
    });
    callbacks.LoadFailed.Subscribe(owner, [=, this](const QString& unit, const AdMediation::ErrorInfo& error) {
      Hear("LoadFailed " + format + " " + unit + " " + Describe(error));
    });
    callbacks.Clicked.Subscribe(owner, [=, this](const QString&, const AdMediation::AdInfo& ad) {
      Hear("Clicked " + format + " " + Describe(ad));
    });
    callbacks.RevenuePaid.Subscribe(owner, [=, this](const QString&, const AdMediation::AdInfo& ad) {
      Hear("RevenuePaid " + format + " " + Describe(ad));
    });
  }

  void Listen() {
    const Owner owner(&_listener);
    mediation.SdkInitialized.Subscribe(owner, [this](const AdMediation::SdkConfiguration& configuration) {
      Hear(configuration.isSuccessfullyInitialized ? "SdkInitialized true" : "SdkInitialized false");
    });
    ListenTo(mediation.rewarded, "Rewarded");
    ListenTo(mediation.interstitial, "Interstitial");
    ListenTo(mediation.banner, "Banner");
    // These four events are heard for the two full-screen formats. Interstitials are included for
    // ReceivedReward too, so a reward sent for one would show up in `heard`.
    for (auto* callbacks : {&mediation.rewarded, &mediation.interstitial}) {
      const QString format = callbacks == &mediation.rewarded ? "Rewarded" : "Interstitial";
      callbacks->Displayed.Subscribe(owner, [=, this](const QString&, const AdMediation::AdInfo& ad) {
        Hear("Displayed " + format + " " + Describe(ad));
      });
      callbacks->Hidden.Subscribe(owner, [=, this](const QString&, const AdMediation::AdInfo& ad) {
        Hear("Hidden " + format + " " + Describe(ad));
      });
      callbacks->DisplayFailed.Subscribe(
          owner, [=, this](const QString&, const AdMediation::ErrorInfo& error, const AdMediation::AdInfo& ad) {
            Hear("DisplayFailed " + format + " " + Describe(error) + " " + Describe(ad));
          });
      callbacks->ReceivedReward.Subscribe(
          owner, [=, this](const QString&, const AdMediation::Reward& reward, const AdMediation::AdInfo& ad) {
            Hear(Format("ReceivedReward {0} {1} {2}", format, reward.amount, Describe(ad)));
          });
    }
    for (auto* event : {&quality.AdAnalyzed, &quality.AdBlocked, &quality.AdIncident}) {
      // The three events share one type and one handler, so the name is chosen by address.
      const QString name = event == &quality.AdAnalyzed  ? "AdAnalyzed"
                           : event == &quality.AdBlocked ? "AdBlocked"
                                                         : "AdIncident";
      // The last word says whether the verdict asks for another ad, as in "AdBlocked Rewarded
      // sim-rewarded-1 Blocked new".
      event->Subscribe(owner, [=, this](const AdQuality::IncidentData& incident) {
        Hear(Format("{0} {1} {2} {3} {4}", name, AdQuality::NameOf(incident.adFormat), incident.creativeId,
                    AdQuality::NameOf(incident.analyzeResult), incident.shouldLoadNewAd ? "new" : "same"));
      });
    }
  }

  // Owner of the subscriptions. As the last member it is destroyed first, while `heard`, which the
  // handlers write to, still exists.
  QObject _listener;
};
