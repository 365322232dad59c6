// A mediation SDK whose loads a test answers: in a later frame on its own, after a delay, with no fill, or held until
// the test answers them by hand. It records every call and plays the shown ad's notifications on request.
#pragma once

#include <QStringList>

#include <deque>
#include <map>

#include "engine/core/Registration.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "platform/AdMediation.h"

// Every load call passes through Request, which queues the ad unit id under its unit and, unless
// the script holds the load, schedules a callback that runs the same Fill or Fail a test can call
// by hand. A filled full-screen ad waits in _ready until ShowAd moves it to _shown, and Display,
// Reward, Close and FailDisplay send what _shown holds, so they belong after ShowAd. A banner
// skips _ready and becomes _shown as soon as it is filled.
class FakeAdMediation final : public AdMediation {
 public:
  enum class Unit { Interstitial, Rewarded, Banner };
  enum class Answer {
    /// An ad, after `loadSeconds`.
    Fill,
    /// A load failure, after `loadSeconds`.
    NoFill,
    /// Nothing until the test calls `Fill` or `Fail`.
    Hold,
  };
  struct Script {
    Answer answer = Answer::Fill;
    /// 0 answers in the next frame.
    double loadSeconds = 0;
    QString networkName = "Simulated Network";
  };

  static constexpr int kNoFillCode = 204;

  // Each unit needs an entry, because Request and NextAd read with at, which throws on a missing
  // key. The answer and delay are read when a load is requested, so changing them affects later
  // loads only; networkName is read when the ad is made.
  std::map<Unit, Script> scripts{{Unit::Interstitial, {}}, {Unit::Rewarded, {}}, {Unit::Banner, {}}};
  /// "LoadAd Rewarded r-1", "ShowBanner b-1" and so on, in order.
  QStringList calls;
  bool bannerShown = false;

  FakeAdMediation() { Install(this); }
  ~FakeAdMediation() override { Install(nullptr); }
  Q_DISABLE_COPY_MOVE(FakeAdMediation)

  /// Loads requested and not yet answered.
  int Pending(Unit unit) const { return static_cast<int>(_pending.at(unit).size()); }
  // Matches by prefix, so "LoadAd Rewarded" counts the loads of every rewarded ad unit, and
  // "LoadAd Rewarded r-1" would also count r-10.
  int Count(const QString& callPrefix) const {
    return static_cast<int>(
        std::ranges::count_if(calls, [&](const QString& call) { return call.startsWith(callPrefix); }));
  }

  /// Answers the oldest pending load of the unit now.
  void Fill(Unit unit) {
    // Comes first because it throws when nothing is pending, before an ad is numbered or stored.
    const QString adUnitId = TakePending(unit);
    const AdInfo ad = NextAd(unit, adUnitId);
    if (unit == Unit::Banner) {
      banner.Loaded.Raise(adUnitId, ad);
      return;
    }
    // Stored before the event is raised, so that a Loaded handler can already find the ad ready
    // and show it. A second fill replaces an ad not yet shown.
    _ready[unit] = ad;
    CallbacksOf(FormatOf(unit)).Loaded.Raise(adUnitId, ad);
  }
  void Fail(Unit unit, const ErrorInfo& error = NoFillError()) {
    const QString adUnitId = TakePending(unit);
    (unit == Unit::Banner ? banner.LoadFailed : CallbacksOf(FormatOf(unit)).LoadFailed).Raise(adUnitId, error);
  }

  /// The notifications of a shown full-screen ad, as the player watches, is rewarded, closes it, or it breaks.
  void Display(Unit unit) { CallbacksOf(FormatOf(unit)).Displayed.Raise(_shown.adUnitId, _shown); }
  void Reward() { rewarded.ReceivedReward.Raise(_shown.adUnitId, {"coins", 1}, _shown); }
  // Leaves _shown as it is, so a test can raise the reward before or after the close.
  void Close(Unit unit) { CallbacksOf(FormatOf(unit)).Hidden.Raise(_shown.adUnitId, _shown); }
  void FailDisplay(Unit unit, const ErrorInfo& error) {
    CallbacksOf(FormatOf(unit)).DisplayFailed.Raise(_shown.adUnitId, error, _shown);
  }
  /// The ad last handed to `ShowAd`, or loaded as a banner.
  const AdInfo& Shown() const { return _shown; }

  static ErrorInfo NoFillError() { return {.code = kNoFillCode, .message = "No fill"}; }

  void SetVerboseLogging(bool isEnabled) override { Record("SetVerboseLogging", isEnabled ? "True" : "False"); }
  void SetHasUserConsent(bool hasConsented) override { Record("SetHasUserConsent", hasConsented ? "True" : "False"); }
  void SetUserId(const QString& userId) override { Record("SetUserId", userId); }
  void InitializeSdk(const QStringList& adUnitIds) override {
    Record("InitializeSdk", adUnitIds.join(','));
    _isInitialized = true;
  }
  bool IsInitialized() const override { return _isInitialized; }
  void ShowMediationDebugger() override { Record("ShowMediationDebugger", {}); }

  void LoadAd(FullScreenFormat format, const QString& adUnitId) override {
    Record("LoadAd", Name(format) + " " + adUnitId);
    Request(UnitOf(format), adUnitId);
  }
  // Readiness is kept per format, so the ad unit id plays no part in the answer.
  bool IsAdReady(FullScreenFormat format, const QString& /*adUnitId*/) const override {
    return _ready.contains(UnitOf(format));
  }
  void ShowAd(FullScreenFormat format, const QString& adUnitId, const std::optional<QString>& placement,
              const std::optional<QString>& customData) override {
    Record("ShowAd",
           Name(format) + " " + adUnitId + " " + placement.value_or("<none>") + " " + customData.value_or("<none>"));
    // Extracting removes the ad, so each fill can be shown once. With none ready, the call is
    // still recorded and _shown keeps its earlier value.
    if (const auto ready = _ready.extract(UnitOf(format))) _shown = ready.mapped();
  }

  void CreateBanner(const QString& adUnitId, BannerPosition /*position*/) override {
    Record("CreateBanner", adUnitId);
    // Creating a banner already requests a load, so under Hold a CreateBanner followed by
    // LoadBanner leaves two pending.
    Request(Unit::Banner, adUnitId);
  }
  void SetBannerBackgroundColor(const QString& adUnitId, const QColor& color) override {
    // HexArgb puts alpha first: opaque black is recorded as #ff000000.
    Record("SetBannerBackgroundColor", adUnitId + " " + color.name(QColor::HexArgb));
  }
  void SetBannerCustomData(const QString& adUnitId, const QString& customData) override {
    Record("SetBannerCustomData", adUnitId + " " + customData);
  }
  void ShowBanner(const QString& adUnitId) override {
    Record("ShowBanner", adUnitId);
    bannerShown = true;
  }
  void HideBanner(const QString& adUnitId) override {
    Record("HideBanner", adUnitId);
    bannerShown = false;
  }
  void LoadBanner(const QString& adUnitId) override {
    Record("LoadBanner", adUnitId);
    Request(Unit::Banner, adUnitId);
  }
  void StopBannerAutoRefresh(const QString& adUnitId) override { Record("StopBannerAutoRefresh", adUnitId); }

 private:
  // Banner has no full-screen format and would come out as Interstitial, so Fill and Fail deal
  // with it before they get here.
  static FullScreenFormat FormatOf(Unit unit) {
    return unit == Unit::Rewarded ? FullScreenFormat::Rewarded : FullScreenFormat::Interstitial;
  }
  static Unit UnitOf(FullScreenFormat format) {
    return format == FullScreenFormat::Rewarded ? Unit::Rewarded : Unit::Interstitial;
  }
  static QString Name(FullScreenFormat format) {
    return format == FullScreenFormat::Rewarded ? "Rewarded" : "Interstitial";
  }

  void Record(const QString& call, const QString& arguments) {
    calls << (arguments.isEmpty() ? call : call + " " + arguments);
  }

  void Request(Unit unit, const QString& adUnitId) {
    _pending[unit].push_back(adUnitId);
    const Script& script = scripts.at(unit);
    if (script.answer == Answer::Hold) return;
    const bool fills = script.answer == Answer::Fill;
    // The callback carries the unit and not the ad unit id, so it answers whichever load is then
    // the oldest.
    _answers.push_back(Scheduler::When(Time::After(script.loadSeconds, TimeBase::Real), [this, unit, fills] {
      // A test may have answered the load by hand in the meantime, and TakePending would then
      // throw inside the callback.
      if (Pending(unit) == 0) return;
      fills ? Fill(unit) : Fail(unit);
    }));
  }

  QString TakePending(Unit unit) {
    auto& pending = _pending[unit];
    if (pending.empty()) throw std::logic_error("no load of that unit is pending");
    QString adUnitId = pending.front();
    pending.pop_front();
    return adUnitId;
  }

  AdInfo NextAd(Unit unit, const QString& adUnitId) {
    ++_adsMade;
    AdInfo ad{.adUnitId = adUnitId,
              .networkName = scripts.at(unit).networkName,
              .creativeIdentifier = "creative-" + QString::number(_adsMade),
              .revenue = 0.01,
              .revenuePrecision = "exact",
              .waterfallInfo = WaterfallInfo{.name = "Default Waterfall", .latencyMillis = 120}};
    // Banners never pass through ShowAd, so this is where their ad becomes the shown one.
    if (unit == Unit::Banner) _shown = ad;
    return ad;
  }

  // Filled with all units up front, since Pending is const and reads with at; it gives 0 before
  // the first request.
  std::map<Unit, std::deque<QString>> _pending{{Unit::Interstitial, {}}, {Unit::Rewarded, {}}, {Unit::Banner, {}}};
  std::map<Unit, AdInfo> _ready;
  AdInfo _shown;
  int _adsMade = 0;
  bool _isInitialized = false;
  // Declared last, so these are destroyed before the queues and maps that their callbacks use.
  std::vector<Registration> _answers;
};
