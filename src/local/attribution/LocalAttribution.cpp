/*
 * Simulates an attribution service whose answers come after a real-time wait. Calls run on the
 * main thread, wait in AnswerLater or Deliver, and then post the app's callback to _thread.
 * InitSdk must come first for events to be delivered, and its configuration supplies the callbacks
 * for events and links. The knobs decide the outcomes, and the journal records starts, switches,
 * events, tracking questions and links.
 */
#include "local/attribution/LocalAttribution.h"

#include <QUuid>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"
#include "local/services/StoredIdentifier.h"

namespace {

/// Events and links reach the service only once the SDK has started, and it keeps its configuration from then on.
const LocalAttribution::Config& Started(const std::optional<LocalAttribution::Config>& config) {
  // Guards the dereference. TrackEvent and InitSdk see to it that a configuration is there before
  // Deliver or DeliverDeferredLink asks for its callbacks, and it is not cleared afterwards.
  if (!config) throw InvalidOperationError("the simulated attribution SDK has not started");
  return *config;
}

QString NewDeviceId() {
  // Id128 gives 32 hexadecimal digits without braces or hyphens.
  return QUuid::createUuid().toString(QUuid::Id128);
}

const char* NameOf(Attribution::Environment environment) {
  return environment == Attribution::Environment::Production ? "production" : "sandbox";
}

const char* NameOf(Attribution::LogLevel level) {
  return level == Attribution::LogLevel::Error ? "error" : "verbose";
}

}  // namespace

LocalAttribution::LocalAttribution(Journal& journal, const QString& profile)
    : _journal(journal), _deviceId(StoredIdentifier::LoadOrMake(profile + "/device/attribution-id", NewDeviceId)) {
  // The newest instance becomes the current one. The destructor clears the pointer only if it
  // still names the dying object, so destroying an older instance leaves a newer one in place.
  _current = this;
}

LocalAttribution::~LocalAttribution() {
  if (_current == this) _current = nullptr;
}

void LocalAttribution::InitSdk(const Config& config) {
  // A second start is reported and ignored, so the first configuration and its callbacks stay in
  // force.
  if (_config) return Console::Error("The simulated attribution SDK has started already");
  _config = config;
  // The app token and the device's GUID stay out of the journal, as every other secret does.
  Record("attribution_started", {{"environment", NameOf(config.environment)},
                                 {"logLevel", NameOf(config.logLevel)},
                                 {"sendsInBackground", config.isSendingInBackground},
                                 {"hasAppToken", !config.appToken.isEmpty()},
                                 {"facebookAppId", config.facebookAppId},
                                 {"hasExternalDeviceId", !config.externalDeviceId.isEmpty()},
                                 {"attConsentWaitingSeconds", config.attConsentWaitingIntervalSeconds}});
  emit changed();
  if (knobs.deferredLink) DeliverDeferredLink();
}

void LocalAttribution::Disable() {
  _isOn = false;
  Record("attribution_switched", {{"on", false}});
  emit changed();
}

void LocalAttribution::Enable() {
  _isOn = true;
  Record("attribution_switched", {{"on", true}});
  emit changed();
}

void LocalAttribution::IsEnabled(std::function<void(bool)> answer) {
  // The state is captured at the call: a switch made during the wait does not change this answer.
  AnswerLater([answer = std::move(answer), isOn = _isOn] { answer(isOn); });
}

void LocalAttribution::GetAdid(std::function<void(QString)> answer) {
  // Before the start, or with the knob set, the app still gets an answer, but an empty one.
  const QString id = knobs.hasNoDeviceId || !_config ? QString() : _deviceId;
  AnswerLater([answer = std::move(answer), id] { answer(id); });
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  // Events tracked before the start or while switched off are dropped for good; Enable does not
  // send them afterwards.
  if (!_config || !_isOn) {
    Record("attribution_event_dropped", {{"token", event.eventToken}, {"started", IsStarted()}, {"on", _isOn}});
    return;
  }
  Deliver(event, 1);
}

void LocalAttribution::RequestAppTrackingAuthorization(std::function<void(int)> answer) {
  const int status = knobs.trackingStatus;
  Record("attribution_tracking_question", {{"status", status}});
  AnswerLater([answer = std::move(answer), status] { answer(status); });
}

// _pending counts the waits under way. It falls just before the callback is posted, so zero does
// not mean that the callback has already run on the other thread.
Task<> LocalAttribution::AnswerLater(std::function<void()> answer) {
  ++_pending;
  co_await Wait::Seconds(knobs.answerSeconds, TimeBase::Real);
  --_pending;
  _thread.Post(std::move(answer));
}

// Makes one attempt and, for a retried failure, starts the next. With the default knobs the first
// attempt settles after 0.4 seconds and the second 10 seconds after that. The event is taken by
// value because the coroutine outlives the caller's reference.
Task<> LocalAttribution::Deliver(AttributionEvent event, int attempt) {
  ++_pending;
  co_await Wait::Seconds(attempt == 1 ? knobs.answerSeconds : knobs.retrySeconds, TimeBase::Real);
  --_pending;
  // Read after the wait, so Disable silences an attempt already under way and ends its retries,
  // and a knob turned to Succeeds lets the next retry through.
  const Outcome outcome = _isOn ? knobs.outcome : Outcome::Silent;
  const QString timestamp = Time::UtcNow().toString(Qt::ISODateWithMs);
  Record("attribution_event", {{"token", event.eventToken}, {"attempt", attempt}, {"outcome", TextOf(outcome)}});
  switch (outcome) {
    case Outcome::Silent: co_return;
    case Outcome::Succeeds: {
      _confirmed << event.eventToken;
      const EventSuccess success{event.eventToken, "Event tracked", _deviceId, {}, timestamp};
      // The callback and its data are copied into the closure here, so the other thread reads no
      // member of this object.
      _thread.Post([callback = Started(_config).eventSuccessCallback, success] { callback(success); });
      co_return;
    }
    case Outcome::FailsAndRetries:
    case Outcome::FailsForGood: {
      const bool willRetry = outcome == Outcome::FailsAndRetries;
      const EventFailure failure{
          event.eventToken, "The simulated service refused the event", _deviceId, {}, timestamp, Json::object(),
          willRetry};
      _thread.Post([callback = Started(_config).eventFailureCallback, failure] { callback(failure); });
      // There is no limit on attempts: retries go on until the outcome changes or the SDK is
      // switched off.
      if (willRetry) Deliver(event, attempt + 1);
      co_return;
    }
  }
}

void LocalAttribution::DeliverDeferredLink() {
  // Taking the link out of the knobs means that it is delivered once at most.
  const auto link = std::exchange(knobs.deferredLink, std::nullopt);
  if (!link) return;
  Record("attribution_deferred_link", {{"link", *link}});
  AnswerLater([callback = Started(_config).deferredDeepLinkCallback, link = *link] { callback(link); });
}

QString LocalAttribution::TextOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Succeeds: return "Succeed";
    case Outcome::FailsAndRetries: return "Fail, retried";
    case Outcome::FailsForGood: return "Fail, not retried";
    case Outcome::Silent: return "No answer";
  }
  return {};
}

QString LocalAttribution::OutcomeText() const {
  return TextOf(knobs.outcome);
}

QString LocalAttribution::StateText() const {
  if (!_config) return "Not started";
  return _isOn ? QString("On, ") + NameOf(_config->environment) : QString("Switched off");
}

void LocalAttribution::NextOutcome() {
  // Steps through the outcomes in their declared order and wraps: Silent is 3, and (3 + 1) % 4 is
  // 0, Succeeds. kOutcomeCount must therefore match the enum.
  knobs.outcome = static_cast<Outcome>((static_cast<int>(knobs.outcome) + 1) % kOutcomeCount);
  emit changed();
}

void LocalAttribution::ToggleDeviceId() {
  knobs.hasNoDeviceId = !knobs.hasNoDeviceId;
  emit changed();
}

#include "moc_LocalAttribution.cpp"
