// Where a format's controller stands in loading its ad; the names are written to crash reports as they stand.
#pragma once

#include <QString>

enum class ControllerState {
  /// No ad held and no load running.
  Idle,
  /// A load request is outstanding.
  LoadingAd,
  /// An ad is loaded and may be shown.
  Ready,
  /// Waiting out the back-off before the next load attempt.
  ExpBackoffDelay,
  /// A banner is on screen for its display interval.
  DisplayInterval,
};

inline QString NameOf(ControllerState state) {
  switch (state) {
    case ControllerState::Idle: return "Idle";
    case ControllerState::LoadingAd: return "LoadingAd";
    case ControllerState::Ready: return "Ready";
    case ControllerState::ExpBackoffDelay: return "ExpBackoffDelay";
    case ControllerState::DisplayInterval: return "DisplayInterval";
  }
  return QString::number(static_cast<int>(state));
}
