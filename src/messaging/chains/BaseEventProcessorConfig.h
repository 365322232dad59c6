// An ordered handler chain: a configuration asset that offers each event to its handlers in turn, until one takes it.
#pragma once

#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>

#include <vector>

#include "framework/assets/LazyAssetSingleton.h"
#include "framework/logging/ULog.h"
#include "messaging/chains/SequentialEventHandler.h"

/// `TSealed` is the concrete chain: it names the resource path and the texts of the unhandled report, and declares
/// the two properties that its asset sets, `handlers` and `reportUnhandledEvent`. Main thread only.
template <class TEvent, class THandler, class TSealed>
class BaseEventProcessorConfig : public LazyAssetSingleton<TSealed>, public QQmlParserStatus {
 public:
  /// The first handler that answers true ends the walk with true; a handler that fails ends it with that failure.
  /// An event that nobody took is reported unless the asset or the caller turns that off.
  virtual Task<bool> Handle(TEvent data, EventArgsPtr args, bool ignoreErrorReportFlag) {
    for (THandler* handler : Handlers()) {
      if (co_await handler->Handle(data, args)) co_return true;
    }
    if (_reportUnhandledEvent && !ignoreErrorReportFlag) {
      ULog::LogErrorThreadSafeQueued(ProcessorDescription() + ": did not handle " + GetEventDescription(data));
    }
    co_return false;
  }

  virtual QString ProcessorDescription() const = 0;
  virtual QString GetEventDescription(const TEvent& event) const = 0;

  /// In walk order; those of another type were refused when the asset loaded.
  std::vector<THandler*> Handlers() const {
    std::vector<THandler*> live;
    for (const QPointer<THandler>& handler : _handlers) {
      if (handler) live.push_back(handler.data());
    }
    return live;
  }
  bool ReportsUnhandledEvent() const { return _reportUnhandledEvent; }

  /// For the asset.
  QQmlListProperty<QObject> HandlerList() { return {this, &_declared}; }
  void SetReportUnhandledEvent(bool isReported) { _reportUnhandledEvent = isReported; }

 protected:
  void classBegin() override {}

  void componentComplete() override {
    for (QObject* declared : std::exchange(_declared, {})) {
      if (auto* handler = dynamic_cast<THandler*>(declared)) {
        _handlers.emplace_back(handler);
      } else {
        Console::Error(ShortTypeName<TSealed>() + ": " + declared->metaObject()->className() + " handles other events");
      }
    }
    if (_handlers.empty()) Console::Error(ShortTypeName<TSealed>() + " has no handlers");
  }

  bool _reportUnhandledEvent = true;

 private:
  QList<QObject*> _declared;
  std::vector<QPointer<THandler>> _handlers;
};
