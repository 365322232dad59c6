// A milestone of the player's progress that is sent to the attribution service once per installation: the base of the
// trackers, each of which watches one kind of progress and fires the first time its condition holds.
#pragma once

#include <QVariantList>

#include "engine/scene/Component.h"
#include "framework/logging/ULogPrefixer.h"
#include "framework/preferences/ObjectExtensions.h"

/// Authored in QML on the milestone handler's object or below it:
/// `SignInTracker { description: "First sign-in"; eventTokens: [{gameName: "...", eventToken: "..."}] }`.
class DownFunnelEvent : public Component {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QString description MEMBER description)
  /// One {gameName, eventToken} pair for each game of the maker.
  Q_PROPERTY(QVariantList eventTokens MEMBER eventTokens)

 public:
  /// This game's token; null when the table has none for it.
  const QString& EventToken() const { return _eventToken; }
  bool HaveTokenForCurrentGame() const { return !_eventToken.isEmpty(); }
  const QString& Description() const { return description; }

  /// Once, from the milestone handler, when the backend is ready: loads the stored state and starts watching, or
  /// switches the tracker off when it has no token for this game or has fired already.
  virtual void OnEventHandlerInitialized() = 0;
  virtual bool HasTriggered() const = 0;

  /// After the milestone fired, with it.
  Event<DownFunnelEvent&> OnTriggered;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  /// Hands the token to the milestone handler. An override records and stores the fired state first.
  virtual void Trigger();

  /// The preference that holds the tracker's state: its type's name, "_" and the token.
  const QString& PrefsKey() const { return _prefsKey; }
  const ULogPrefixer& Log() const { return _log; }

  /// False, with the state untouched, for nothing stored, and when the stored text is unreadable (logged).
  bool LoadState(StoredRecord auto& state, const QString& source) const {
    try {
      return ObjectExtensions::LoadStructFromPrefs(state, _prefsKey);
    } catch (...) {
      Log().Log(std::current_exception(), source);
      return false;
    }
  }
  void SaveState(const StoredRecord auto& state) const { ObjectExtensions::SaveToPrefs(state, _prefsKey); }

  QString description;
  QVariantList eventTokens;

 private:
  QString _eventToken;
  QString _prefsKey;
  /// Named after the preference once the tracker is made.
  ULogPrefixer _log = ULogPrefixer::Get<DownFunnelEvent>();
};
