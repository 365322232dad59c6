/*
 * Plays an ad mediation SDK: it journals the app's calls, moves ad units between Idle, Loading,
 * Ready and Showing, and raises the outcomes through LaterFrames. InitializeSdk leads to
 * FinishStart, by way of the consent dialog when no consent is on file, and loads fail before
 * that. LoadAd and the banner calls meet in RequestLoad; StartLoad picks the creative, and
 * FinishLoad or FailLoad announces the outcome. ShowAd takes a ready creative out of its unit, and
 * BeginShowing holds it in _showing until CloseAd. The quality object reports blocked creatives
 * through DropBlocked.
 */
#include "local/ads/LocalAdMediation.h"

#include <QDir>
#include <QFileInfo>

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "local/ads/AdScreens.h"
#include "local/device/DeviceFiles.h"
#include "local/device/DevicePanel.h"

namespace {

// Remember drops the oldest line beyond this number, so the debugger lists the newest ten.
constexpr size_t kRecordsKept = 10;
constexpr auto kRevenuePrecision = "estimated";

/// The networks behind the simulated waterfall, and what each pays an impression, by format.
struct Network {
  const char* name;
  double rewarded;
  double interstitial;
  double banner;
};
constexpr Network kNetworks[] = {
    {"Pebble Ads", 0.018, 0.009, 0.0006},
    {"Lumen Exchange", 0.015, 0.011, 0.0004},
    {"Harbor Media", 0.021, 0.007, 0.0005},
};
const char* const kTaglines[] = {"Play free today", "A new puzzle every day", "Relax with a classic"};
constexpr int kStyles = 3;

QString ConsentFileOf(const QString& profile) {
  return profile + "/ads/consent.json";
}

// mkpath makes the missing parent folders and also succeeds when they are there already, so this
// works for a new profile as well as a used one.
void WriteConsent(const QString& file) {
  QDir().mkpath(QFileInfo(file).path());
  DeviceFiles::Write(file, {{"agreed", true}});
}

// An absent waterfall is written as null rather than left out, so entries have the same keys
// either way.
Json ToJson(const std::optional<AdMediation::WaterfallInfo>& waterfall) {
  if (!waterfall) return nullptr;
  return {{"name", waterfall->name}, {"latencyMillis", waterfall->latencyMillis}};
}

Json ToJson(const AdMediation::AdInfo& ad) {
  return {{"adUnitId", ad.adUnitId},
          {"networkName", ad.networkName},
          {"creativeIdentifier", ad.creativeIdentifier},
          {"revenue", ad.revenue},
          {"revenuePrecision", ad.revenuePrecision},
          {"waterfall", ToJson(ad.waterfallInfo)}};
}

Json ToJson(const AdMediation::ErrorInfo& error) {
  return {{"code", error.code}, {"message", error.message}, {"waterfall", ToJson(error.waterfallInfo)}};
}

}  // namespace

LocalAdMediation::LocalAdMediation(Journal& journal, SimulatedDevice& device, LocalAdQuality& quality,
                                   const LocalAdNetworkSettings& networkSettings, const QString& profile, QUrl server)
    : _journal(journal),
      _device(device),
      _quality(quality),
      _networkSettings(networkSettings),
      _consentFile(ConsentFileOf(profile)),
      _server(std::move(server)) {
  // The quality object reaches back through these two hooks: one withdraws a blocked creative, the
  // other brings up the screens, which need both objects.
  _quality.onBlocked = [this](const AdQuality::IncidentData& incident) { DropBlocked(incident); };
  _quality.attachScreens = [this] { AttachScreens(); };
  connect(&_device, &SimulatedDevice::changed, this, &LocalAdMediation::FollowDevice);
  // Settings() includes the network settings' lines, so a change there has to refresh what the
  // debugger shows.
  connect(&networkSettings, &LocalAdNetworkSettings::changed, this, &LocalAdMediation::changed);
}

// The hooks capture this, so they are emptied before the mediation goes. The quality object must
// still be alive at this point.
LocalAdMediation::~LocalAdMediation() {
  _quality.onBlocked = {};
  _quality.attachScreens = {};
}

// Writes the same file that InitializeSdk reads, so it has to run before that call to keep the
// dialog away.
void LocalAdMediation::RememberConsent(const QString& profile) {
  WriteConsent(ConsentFileOf(profile));
}

// The start and its consent.

void LocalAdMediation::SetVerboseLogging(bool isEnabled) {
  _isVerbose = isEnabled;
  RecordCall("SetVerboseLogging", {{"isEnabled", isEnabled}});
}

void LocalAdMediation::SetHasUserConsent(bool hasConsented) {
  _hasUserConsent = hasConsented;
  RecordCall("SetHasUserConsent", {{"hasConsented", hasConsented}});
}

void LocalAdMediation::SetUserId(const QString& userId) {
  _userId = userId;
  RecordCall("SetUserId", {{"userId", userId}});
}

// The ids are only journaled; a unit comes into being when it is first loaded or shown. The call
// is recorded before the checks, so repeated and throwing calls are in the journal too.
void LocalAdMediation::InitializeSdk(const QStringList& adUnitIds) {
  Json units = Json::array();
  for (const auto& id : adUnitIds) units.push_back(id);
  RecordCall("InitializeSdk", {{"adUnitIds", units}});
  if (_isStarting || _isStarted) return Console::Warning("the simulated mediation is started already");
  if (knobs.startThrows) throw std::runtime_error("the simulated mediation was told not to start");
  // Set after the throw, so a start that threw can be tried again. A silent SDK stays in this
  // state, and further calls only get the warning.
  _isStarting = true;
  if (knobs.silent) return;
  // A stored value that is no object, or has no "agreed", counts as no consent and leads to the
  // dialog.
  if (const Json consent = DeviceFiles::Read(_consentFile); consent.is_object() && consent.value("agreed", false)) {
    return _later.Post(kStartSeconds, [this] { FinishStart(); });
  }
  // The start now waits for the player: _isStarting stays true until AgreeToConsent posts
  // FinishStart.
  _later.Post(0, [this] {
    AttachScreens();
    _isConsentOpen = true;
    emit changed();
  });
}

void LocalAdMediation::AgreeToConsent() {
  // The exchange lets only the first answer through, so a second tap cannot finish the start
  // twice.
  if (!std::exchange(_isConsentOpen, false)) return;
  _journal.Record("ad_consent", {{"agreed", true}});
  // A consent that cannot be written is logged and the start goes on, as the file matters only to
  // later runs.
  try {
    WriteConsent(_consentFile);
  } catch (const Error& error) {
    Console::Error("the simulated mediation cannot keep the consent: " + error.Message());
  }
  emit changed();
  _later.Post(kStartSeconds, [this] { FinishStart(); });
}

void LocalAdMediation::OpenPage(const QString& path) {
  DevicePanel::Attach(_device);
  // A relative path is resolved against the server's address, while a complete URL stays as it is.
  _device.InAppBrowser().Open(_server.resolved(QUrl(path)), {}, true);
}

// The knob is read here, not in InitializeSdk, so it can still be changed while the start is
// pending. A failed start leaves both flags false, which allows another InitializeSdk. The flags
// are settled before the event goes out, so a handler can load ads at once.
void LocalAdMediation::FinishStart() {
  _isStarting = false;
  _isStarted = !knobs.startFails;
  _journal.Record("ad_notice",
                  {{"sdk", "mediation"}, {"notice", "SdkInitialized"}, {"isSuccessfullyInitialized", _isStarted}});
  Remember(_isStarted ? "Started" : "Start failed");
  SdkInitialized.Raise({.isSuccessfullyInitialized = _isStarted});
}

// Loads.

void LocalAdMediation::LoadAd(FullScreenFormat format, const QString& adUnitId) {
  RecordCall("LoadAd", {{"format", NameOf(KindOf(format))}, {"adUnitId", adUnitId}});
  RequestLoad(KindOf(format), adUnitId);
}

// Looks the unit up without creating it, so asking about an unknown id gives false and adds
// nothing to the debugger's list.
bool LocalAdMediation::IsAdReady(FullScreenFormat format, const QString& adUnitId) const {
  const Unit* unit = FindUnit(KindOf(format), adUnitId);
  return unit && unit->state == Unit::State::Ready && unit->creative;
}

// Every load request comes through here. The unit is created first, so the debugger lists it even
// when the SDK is silent or not started. A request for a unit that is Loading gets no answer of
// its own, as the pending one serves both; a request during Showing is dropped, so the app has to
// ask again after the ad has closed.
void LocalAdMediation::RequestLoad(Kind kind, const QString& adUnitId) {
  Unit& unit = UnitFor(kind, adUnitId);
  if (knobs.silent) return;
  if (!_isStarted) {
    return _later.Post(
        0, [this, kind, adUnitId] { FailLoad(kind, adUnitId, ErrorOf(kNotStarted, "The SDK has not started", 0)); });
  }
  // One load at a time for each unit. A full-screen ad that is held already is announced again; a banner load always
  // brings a new creative, while the one on screen stays until it arrives.
  if (unit.state == Unit::State::Loading || unit.state == Unit::State::Showing) return;
  // The held creative is announced as it is: the load count, its id and the unit's state do not
  // change.
  if (kind != Kind::Banner && unit.state == Unit::State::Ready && unit.creative) {
    return _later.Post(0, [this, kind, adUnitId, creative = *unit.creative] { FinishLoad(kind, adUnitId, creative); });
  }
  StartLoad(unit);
}

// Empties the unit and settles the outcome after the delay. The posted work captures the unit's
// kind and id instead of the reference, because _units may grow in the meantime and move its
// elements.
void LocalAdMediation::StartLoad(Unit& unit) {
  unit.state = Unit::State::Loading;
  unit.creative.reset();
  ++unit.loads;
  emit changed();
  const double seconds = knobs.slowLoads ? kSlowLoadSeconds : kLoadSeconds;
  if (knobs.noFill) {
    // The delay doubles as the reported latency: 0.6 seconds becomes 600 milliseconds, and a slow
    // load's 12 seconds become 12000.
    return _later.Post(seconds, [this, kind = unit.kind, id = unit.id, millis = qint64(seconds * 1000)] {
      FailLoad(kind, id, ErrorOf(kNoFill, "No fill", millis));
    });
  }
  const Creative creative = NextCreative(unit.kind, seconds);
  // Indexed by Kind, so the order here must stay that of the enum: Rewarded, Interstitial, Banner.
  static constexpr AdQuality::AdFormat kQualityFormats[] = {
      AdQuality::AdFormat::Rewarded, AdQuality::AdFormat::Interstitial, AdQuality::AdFormat::Banner};
  _quality.Analyse(kQualityFormats[static_cast<int>(unit.kind)], unit.id, creative.network, creative.id, seconds);
  _later.Post(seconds, [this, kind = unit.kind, id = unit.id, creative] {
    Unit& loaded = UnitFor(kind, id);
    // Only a unit that is still Loading takes the result; if it has left that state since, nothing
    // is stored or announced.
    if (loaded.state != Unit::State::Loading) return;
    // A creative blocked on its way is announced, as the mediation knows nothing of the block, but not kept.
    const bool isBlocked = _blockedCreatives.contains(creative.id);
    loaded.state = isBlocked ? Unit::State::Idle : Unit::State::Ready;
    loaded.creative = isBlocked ? std::nullopt : std::optional(creative);
    loaded.problem = isBlocked ? "creative blocked" : "";
    FinishLoad(kind, id, creative);
  });
}

// One counter serves all formats, so ids do not repeat within a run, and network, tagline and
// style turn together. The fourth creative has count 3, and 3 % 3 is 0: Pebble Ads, "Play free
// today" and style 0 again. As a banner it is "sim-banner-4" and pays 0.0006.
LocalAdMediation::Creative LocalAdMediation::NextCreative(Kind kind, double loadSeconds) {
  const int count = _creativeCount++;
  const Network& network = kNetworks[count % std::size(kNetworks)];
  const double revenue = kind == Kind::Rewarded       ? network.rewarded
                         : kind == Kind::Interstitial ? network.interstitial
                                                      : network.banner;
  // The creatives advertise the maker's other apps, whose store pages the device's browser shows.
  Creative creative{.network = network.name,
                    .id = Format("sim-{0}-{1}", NameOf(kind).toLower(), count + 1),
                    .title = "Simulated sponsor",
                    .tagline = kTaglines[count % std::size(kTaglines)],
                    .style = count % kStyles,
                    .revenue = revenue,
                    .latencyMillis = qRound64(loadSeconds * 1000)};
  // The check also keeps the remainder below from dividing by zero. Without sister apps the link
  // stays empty, and a click opens no page.
  if (const auto& apps = _device.SisterApps(); !apps.empty()) {
    const SisterApp& app = *apps[count % apps.size()];
    creative.title = app.Name();
    creative.link = "market://details?id=" + app.BundleId();
  }
  return creative;
}

// The caller has settled the unit's state by now, so a handler of Loaded sees the right answer
// from IsAdReady.
void LocalAdMediation::FinishLoad(Kind kind, const QString& adUnitId, const Creative& creative) {
  const AdInfo info = InfoOf(adUnitId, creative);
  RecordNotice("Loaded", kind, &info);
  if (kind == Kind::Banner) {
    // The new creative goes up before Loaded is raised, but its RevenuePaid is posted, so the app
    // hears of the load first.
    if (_banner.isShown) DisplayBanner(creative);
    return banner.Loaded.Raise(adUnitId, info);
  }
  CallbacksOf(kind == Kind::Rewarded ? FullScreenFormat::Rewarded : FullScreenFormat::Interstitial)
      .Loaded.Raise(adUnitId, info);
}

void LocalAdMediation::FailLoad(Kind kind, const QString& adUnitId, const ErrorInfo& error) {
  Unit& unit = UnitFor(kind, adUnitId);
  // The unit is Idle before the notification goes out, so a handler may ask for the next load at
  // once; a unit still Loading would ignore it.
  unit.state = Unit::State::Idle;
  unit.problem = error.message;
  RecordNotice("LoadFailed", kind, nullptr, &error);
  if (kind == Kind::Banner) return banner.LoadFailed.Raise(adUnitId, error);
  CallbacksOf(kind == Kind::Rewarded ? FullScreenFormat::Rewarded : FullScreenFormat::Interstitial)
      .LoadFailed.Raise(adUnitId, error);
}

void LocalAdMediation::DropBlocked(const AdQuality::IncidentData& incident) {
  // A blocked creative is never shown: the SDK lets go of it, whether it has arrived or is still on its way.
  for (Unit& unit : _units) {
    if (unit.id != incident.adUnitId) continue;
    if (unit.creative && unit.creative->id == incident.creativeId) {
      unit.creative.reset();
      unit.state = Unit::State::Idle;
      unit.problem = "creative blocked";
    }
  }
  // Only the creative goes: the banner still counts as shown and keeps its strip, and the next one
  // to load fills it.
  if (_banner.creative && _banner.creative->id == incident.creativeId) _banner.creative.reset();
  // A unit that is Loading holds no creative to match above, so the id is remembered. The end of
  // the load and DisplayBanner look it up.
  _blockedCreatives.insert(incident.creativeId);
  emit changed();
}

// Full-screen ads.

void LocalAdMediation::ShowAd(FullScreenFormat format, const QString& adUnitId, const std::optional<QString>& placement,
                              const std::optional<QString>& customData) {
  const Kind kind = KindOf(format);
  // Custom data is the app's own; only its presence is kept.
  RecordCall("ShowAd", {{"format", NameOf(kind)},
                        {"adUnitId", adUnitId},
                        {"placement", placement ? Json(*placement) : Json(nullptr)},
                        {"hasCustomData", customData.has_value()}});
  if (knobs.silent) return;
  Unit& unit = UnitFor(kind, adUnitId);
  // Reports a failed show in a later frame. The creative is passed along when one was taken, so
  // the info names its network; with none, the info carries only the unit's id.
  const auto fail = [this, format, adUnitId](int code, const QString& message, const std::optional<Creative>& shown) {
    _later.Post(0, [this, format, adUnitId, code, message, shown] {
      const AdInfo info = InfoOf(adUnitId, shown);
      const ErrorInfo error = ErrorOf(code, message, 0);
      RecordNotice("DisplayFailed", KindOf(format), &info, &error);
      CallbacksOf(format).DisplayFailed.Raise(adUnitId, error, info);
    });
  };
  if (_showing) return fail(kNotReady, "Another ad is showing", std::nullopt);
  if (unit.state != Unit::State::Ready || !unit.creative) return fail(kNotReady, "No ad is ready", std::nullopt);
  // Copied and then taken out of the unit: a creative is good for one show, whether that works or
  // not, and the next show needs a new load.
  const Creative creative = *unit.creative;
  unit.creative.reset();
  if (knobs.displayFails) {
    unit.state = Unit::State::Idle;
    unit.problem = "display failed";
    emit changed();
    return fail(kDisplayFailed, "The simulated ad could not be displayed", creative);
  }
  // Set now rather than in BeginShowing, so a second ShowAd for this unit finds it not ready and a
  // load request is ignored in between.
  unit.state = Unit::State::Showing;
  _later.Post(0, [this, kind, adUnitId, creative] { BeginShowing(kind, adUnitId, creative); });
}

// Raises Displayed and RevenuePaid first, then starts the countdown and covers the app last, so
// both notifications are out before the device is told to cover it.
void LocalAdMediation::BeginShowing(Kind kind, const QString& adUnitId, const Creative& creative) {
  FullScreenCallbacks& callbacks =
      CallbacksOf(kind == Kind::Rewarded ? FullScreenFormat::Rewarded : FullScreenFormat::Interstitial);
  const AdInfo info = InfoOf(adUnitId, creative);
  RecordNotice("Displayed", kind, &info);
  callbacks.Displayed.Raise(adUnitId, info);
  RecordNotice("RevenuePaid", kind, &info);
  callbacks.RevenuePaid.Raise(adUnitId, info);

  AttachScreens();
  _showing = Showing{.kind = kind, .unitId = adUnitId, .creative = creative};
  const int seconds = kind == Kind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
  _secondsLeft = seconds;
  // QML's animations run while the app is paused, and follow the engine's clock.
  _countdown = std::make_unique<QVariantAnimation>();
  _countdown->setStartValue(seconds * 1000);
  _countdown->setEndValue(0);
  _countdown->setDuration(seconds * 1000);
  connect(_countdown.get(), &QVariantAnimation::valueChanged, this, [this](const QVariant& millis) {
    // Rounds up to whole seconds, so zero appears only at the very end: 5999 gives 6998 / 1000 =
    // 6, 5000 gives 5, 1 gives 1 and 0 gives 0.
    const int left = (millis.toInt() + 999) / 1000;
    // The animation ticks far more often than once a second; the signal goes out only when the
    // whole number changes.
    if (std::exchange(_secondsLeft, left) != left) emit countdownChanged();
  });
  // An ad closed early destroys the animation, which does not emit finished, so EndCountdown does
  // not run and no reward is earned.
  connect(_countdown.get(), &QAbstractAnimation::finished, this, [this] { EndCountdown(); });
  _countdown->start();
  emit changed();
  _device.Cover();
}

// The ad stays up after this until CloseAd. An interstitial only refreshes the screens, while a
// rewarded ad earns its reward here.
void LocalAdMediation::EndCountdown() {
  _secondsLeft = 0;
  emit countdownChanged();
  if (!_showing || _showing->kind != Kind::Rewarded) return emit changed();
  _showing->hasEarnedReward = true;
  emit changed();
  // The app hears of it when it runs again.
  _later.Post(0, [this, adUnitId = _showing->unitId, creative = _showing->creative] {
    const AdInfo info = InfoOf(adUnitId, creative);
    RecordNotice("ReceivedReward", Kind::Rewarded, &info);
    rewarded.ReceivedReward.Raise(adUnitId, {.label = "coins", .amount = 1}, info);
  });
}

void LocalAdMediation::CloseAd() {
  if (!_showing) return;
  // Moved out before _showing is emptied, because the journal and the posted Hidden still need it.
  // A second call then returns at the top.
  const Showing closed = std::move(*_showing);
  _showing.reset();
  // With the countdown gone, FollowDevice has nothing left to pause or resume.
  _countdown.reset();
  // Idle again before Hidden is raised, so a handler of Hidden can load the next ad straight away.
  UnitFor(closed.kind, closed.unitId).state = Unit::State::Idle;
  _journal.Record("ad_closed", {{"format", NameOf(closed.kind)}, {"earnedReward", closed.hasEarnedReward}});
  emit changed();
  _device.Uncover();
  _later.Post(0, [this, closed] {
    const AdInfo info = InfoOf(closed.unitId, closed.creative);
    RecordNotice("Hidden", closed.kind, &info);
    CallbacksOf(closed.kind == Kind::Rewarded ? FullScreenFormat::Rewarded : FullScreenFormat::Interstitial)
        .Hidden.Raise(closed.unitId, info);
  });
}

void LocalAdMediation::ClickAd() {
  if (!_showing) return;
  // Clicked is raised for each tap, with or without a link. The ad is copied, as it may be closed
  // before the frame comes.
  _later.Post(0, [this, shown = *_showing] {
    const AdInfo info = InfoOf(shown.unitId, shown.creative);
    RecordNotice("Clicked", shown.kind, &info);
    CallbacksOf(shown.kind == Kind::Rewarded ? FullScreenFormat::Rewarded : FullScreenFormat::Interstitial)
        .Clicked.Raise(shown.unitId, info);
  });
  if (!_showing->creative.link.isEmpty()) OpenInDeviceBrowser(_showing->creative.link);
}

void LocalAdMediation::GoHomeFromAd() {
  DevicePanel::Attach(_device);
  _device.GoHome();
}

void LocalAdMediation::OpenInDeviceBrowser(const QString& link) {
  DevicePanel::Attach(_device);
  _device.OpenInBrowser(QUrl(link));
}

void LocalAdMediation::FollowDevice() {
  // The ad waits while the player is away from it.
  if (!_countdown) return;
  if (_device.IsHome()) return _countdown->pause();
  // Qt resumes only a paused animation, and one that has run out is stopped and must stay so. An
  // ad left with 4 seconds to go continues from 4.
  if (_countdown->state() == QAbstractAnimation::Paused) _countdown->resume();
}

// The banner.

void LocalAdMediation::CreateBanner(const QString& adUnitId, BannerPosition) {
  RecordCall("CreateBanner", {{"adUnitId", adUnitId}, {"position", "BottomCenter"}});
  // ShowBanner and HideBanner act only on this unit. The load starts at once, while the banner is
  // still hidden, so a creative may be ready when it is shown.
  _banner.unitId = adUnitId;
  RequestLoad(Kind::Banner, adUnitId);
}

void LocalAdMediation::SetBannerBackgroundColor(const QString& adUnitId, const QColor& color) {
  // HexArgb puts the alpha first, so opaque black is journaled as "#ff000000".
  RecordCall("SetBannerBackgroundColor", {{"adUnitId", adUnitId}, {"color", color.name(QColor::HexArgb)}});
  _banner.background = color;
  emit changed();
}

void LocalAdMediation::SetBannerCustomData(const QString& adUnitId, const QString& customData) {
  // The data itself stays out of the journal. Unlike in ShowAd, an empty string counts as no data.
  RecordCall("SetBannerCustomData", {{"adUnitId", adUnitId}, {"hasCustomData", !customData.isEmpty()}});
}

void LocalAdMediation::LoadBanner(const QString& adUnitId) {
  RecordCall("LoadBanner", {{"adUnitId", adUnitId}});
  RequestLoad(Kind::Banner, adUnitId);
}

void LocalAdMediation::StopBannerAutoRefresh(const QString& adUnitId) {
  RecordCall("StopBannerAutoRefresh", {{"adUnitId", adUnitId}});
  _banner.autoRefreshes = false;
}

void LocalAdMediation::ShowBanner(const QString& adUnitId) {
  RecordCall("ShowBanner", {{"adUnitId", adUnitId}});
  // A second show must not get past this line: KeepBannerStrip would save the already reduced area
  // as the original, and hiding could not give the first strip back.
  if (_banner.isShown || adUnitId != _banner.unitId) return;
  AttachScreens();
  _banner.isShown = true;
  KeepBannerStrip(true);
  // A creative that has arrived goes up now; otherwise FinishLoad puts it up on arrival, as
  // isShown is set.
  if (const Unit* unit = FindUnit(Kind::Banner, adUnitId); unit && unit->creative) DisplayBanner(*unit->creative);
  emit changed();
}

void LocalAdMediation::HideBanner(const QString& adUnitId) {
  RecordCall("HideBanner", {{"adUnitId", adUnitId}});
  if (!_banner.isShown || adUnitId != _banner.unitId) return;
  _banner.isShown = false;
  // The unit keeps its own copy, so the next ShowBanner puts the same creative up again, and
  // DisplayBanner pays for it as a new impression.
  _banner.creative.reset();
  KeepBannerStrip(false);
  emit changed();
}

void LocalAdMediation::DisplayBanner(const Creative& creative) {
  if (_blockedCreatives.contains(creative.id)) return;
  // The creative on screen already is not put up again, so it is not paid twice.
  if (_banner.creative && _banner.creative->id == creative.id) return;
  _banner.creative = creative;
  emit changed();
  // An impression is paid when a new creative comes on screen.
  _later.Post(0, [this, unitId = _banner.unitId, creative] {
    const AdInfo info = InfoOf(unitId, creative);
    RecordNotice("RevenuePaid", Kind::Banner, &info);
    banner.RevenuePaid.Raise(unitId, info);
  });
}

// Calls have to alternate, true and then false, because the area saved by the first is what the
// second restores. A safe area 800 high becomes 750 while the banner shows. Without a stage
// nothing is changed.
void LocalAdMediation::KeepBannerStrip(bool isKept) {
  // The screens lay out in the safe area, so taking the strip from it keeps every control clear of the banner.
  Stage* stage = Stage::Get();
  if (!stage) return;
  if (isKept) {
    _banner.safeAreaBefore = stage->SafeArea();
    stage->SetSafeArea(_banner.safeAreaBefore.adjusted(0, 0, 0, -kBannerHeight));
  } else {
    stage->SetSafeArea(_banner.safeAreaBefore);
  }
}

void LocalAdMediation::ClickBanner() {
  // The strip may be shown while it still waits for a creative, and a tap on it then does nothing.
  if (!_banner.isShown || !_banner.creative) return;
  _later.Post(0, [this, unitId = _banner.unitId, creative = *_banner.creative] {
    const AdInfo info = InfoOf(unitId, creative);
    RecordNotice("Clicked", Kind::Banner, &info);
    banner.Clicked.Raise(unitId, info);
  });
  if (!_banner.creative->link.isEmpty()) OpenInDeviceBrowser(_banner.creative->link);
}

// The debugger.

void LocalAdMediation::ShowMediationDebugger() {
  // Needs no started SDK, and opens within the call instead of a later frame.
  RecordCall("ShowMediationDebugger", Json::object());
  AttachScreens();
  _isDebuggerOpen = true;
  emit changed();
}

void LocalAdMediation::CloseDebugger() {
  _isDebuggerOpen = false;
  emit changed();
}

QVariantList LocalAdMediation::Units() const {
  // Indexed by Unit::State, so the order must follow that enum.
  static const char* const kStates[] = {"Idle", "Loading", "Ready", "Showing"};
  QVariantList units;
  for (const Unit& unit : _units) {
    // After one good load the detail reads like "1 loads · Pebble Ads · sim-rewarded-1"; a problem
    // comes last and is cleared by the next load that succeeds.
    QString detail = Format("{0} loads", unit.loads);
    if (unit.creative) detail += " · " + unit.creative->network + " · " + unit.creative->id;
    if (!unit.problem.isEmpty()) detail += " · " + unit.problem;
    units << QVariantMap{{"format", NameOf(unit.kind)},
                         {"id", unit.id},
                         {"state", kStates[static_cast<int>(unit.state)]},
                         {"detail", detail}};
  }
  return units;
}

QStringList LocalAdMediation::Settings() const {
  // Tells a consent that was never set from one that was refused.
  const auto shown = [](const std::optional<bool>& value) {
    return !value ? QString("not set") : *value ? QString("yes") : QString("no");
  };
  QStringList lines{QString("SDK: ") + (_isStarted    ? "started"
                                        : _isStarting ? "starting"
                                                      : "not started"),
                    "User id: " + (_userId.isEmpty() ? QString("not set") : _userId),
                    "User consent: " + shown(_hasUserConsent),
                    QString("Verbose logging: ") + (_isVerbose ? "on" : "off"),
                    QString("Banner auto-refresh: ") + (_banner.autoRefreshes ? "on" : "off")};
  return lines + _networkSettings.Lines();
}

QVariantMap LocalAdMediation::Ad() const {
  // The empty map stands for no ad, so a reader has to allow for missing keys.
  if (!_showing) return {};
  const Creative& shown = _showing->creative;
  return {{"format", NameOf(_showing->kind)}, {"network", shown.network}, {"title", shown.title},
          {"tagline", shown.tagline},         {"style", shown.style},     {"canClick", !shown.link.isEmpty()}};
}

QVariantMap LocalAdMediation::BannerAd() const {
  if (!_banner.creative) return {};
  return {{"network", _banner.creative->network},
          {"title", _banner.creative->title},
          {"tagline", _banner.creative->tagline},
          {"style", _banner.creative->style}};
}

// Records.

LocalAdMediation::Kind LocalAdMediation::KindOf(FullScreenFormat format) {
  return format == FullScreenFormat::Rewarded ? Kind::Rewarded : Kind::Interstitial;
}

QString LocalAdMediation::NameOf(Kind kind) {
  switch (kind) {
    case Kind::Rewarded: return "Rewarded";
    case Kind::Interstitial: return "Interstitial";
    case Kind::Banner: return "Banner";
  }
  return {};
}

// Finds the unit or adds it. Format and id together make the key, so one id used for two formats
// gives two units. The reference holds only until another unit is added, since the vector may then
// move its elements.
LocalAdMediation::Unit& LocalAdMediation::UnitFor(Kind kind, const QString& adUnitId) {
  for (Unit& unit : _units) {
    if (unit.kind == kind && unit.id == adUnitId) return unit;
  }
  emit changed();
  return _units.emplace_back(Unit{.kind = kind, .id = adUnitId});
}

const LocalAdMediation::Unit* LocalAdMediation::FindUnit(Kind kind, const QString& adUnitId) const {
  const auto found =
      std::ranges::find_if(_units, [&](const Unit& unit) { return unit.kind == kind && unit.id == adUnitId; });
  return found == _units.end() ? nullptr : &*found;
}

// Without a creative only the unit's id is filled in, and the waterfall stays absent.
AdMediation::AdInfo LocalAdMediation::InfoOf(const QString& adUnitId, const std::optional<Creative>& creative) const {
  AdInfo info{.adUnitId = adUnitId};
  if (!creative) return info;
  info.networkName = creative->network;
  info.creativeIdentifier = creative->id;
  info.revenue = creative->revenue;
  info.revenuePrecision = kRevenuePrecision;
  info.waterfallInfo = WaterfallInfo{.name = "Simulated default waterfall", .latencyMillis = creative->latencyMillis};
  return info;
}

AdMediation::ErrorInfo LocalAdMediation::ErrorOf(int code, const QString& message, qint64 latencyMillis) const {
  ErrorInfo error{.code = code, .message = message};
  // Zero latency marks a failure that came before any network was asked, such as a load before the
  // start, so no waterfall is attached.
  if (latencyMillis > 0)
    error.waterfallInfo = WaterfallInfo{.name = "Simulated default waterfall", .latencyMillis = latencyMillis};
  return error;
}

void LocalAdMediation::RecordCall(const char* call, Json fields) {
  Json entry{{"sdk", "mediation"}, {"call", call}};
  // Merges the call's own fields over the two common ones; a field named "sdk" or "call" would
  // replace them.
  entry.update(fields);
  _journal.Record("ad_call", entry);
}

void LocalAdMediation::RecordNotice(const char* notice, Kind kind, const AdInfo* ad, const ErrorInfo* error) {
  Json entry{{"sdk", "mediation"}, {"notice", notice}, {"format", NameOf(kind)}};
  if (ad) entry["ad"] = ToJson(*ad);
  if (error) entry["error"] = ToJson(*error);
  _journal.Record("ad_notice", entry);
  // The debugger's line, for example "Loaded · Rewarded · Pebble Ads · sim-rewarded-1" or
  // "LoadFailed · Rewarded · error 204 No fill".
  QString line = QString(notice) + " · " + NameOf(kind);
  if (ad && !ad->networkName.isEmpty()) line += " · " + ad->networkName + " · " + ad->creativeIdentifier;
  if (error) line += Format(" · error {0} {1}", error->code, error->message);
  Remember(line);
}

void LocalAdMediation::Remember(const QString& line) {
  // Newest first. One line comes in at a time, so dropping one is enough to keep the limit.
  _records.push_front(line);
  if (_records.size() > kRecordsKept) _records.pop_back();
  emit changed();
}

void LocalAdMediation::AttachScreens() {
  AdScreens::Attach(*this, _quality);
}

#include "moc_LocalAdMediation.cpp"
