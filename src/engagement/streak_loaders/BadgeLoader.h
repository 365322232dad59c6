// Keeps the one badge of a streak tier inside a container, loading the tier's badge from the theme one load at a
// time.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <functional>

#include "data/models/StreakLevel.h"
#include "engine/scene/Component.h"
#include "engine/tasks/AsyncLock.h"
#include "engine/tasks/Task.h"
#include "framework/assets/InstantiationHandle.h"

class BadgeDisplay;
class StreakTheme;

class BadgeLoader : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* badgeContainer MEMBER badgeContainer)
  /// The app's theme when none is set.
  Q_PROPERTY(StreakTheme* theme MEMBER theme)
  Q_PROPERTY(bool flashOnNewLevel MEMBER flashOnNewLevel)

 public:
  using BadgeSetup = std::function<void(BadgeDisplay& badge, const StreakLevel& level)>;

  /// The badge of the level's tier, made anew unless it is the one shown. Without `setup` the default one runs.
  /// Fails for a badge that does not load, and ends cancelled when the loader goes.
  Task<QPointer<BadgeDisplay>> LoadAsync(StreakLevel forLevel, BadgeSetup setup = {});
  /// The same, with its failures logged.
  void LoadFireAndForget(StreakLevel level, BadgeSetup onBadgeLoaded = {});
  /// Null while there is none.
  BadgeDisplay* GetBadgeInstance() const;
  /// Not highlighted, with the tier's bonus and no tokens; hidden for tier 0, else flashing when so set.
  void DefaultBadgeSetup(BadgeDisplay& badge, const StreakLevel& level);

  QPointer<QQuickItem> badgeContainer;
  QPointer<StreakTheme> theme;
  bool flashOnNewLevel = true;

 protected:
  void OnDestroy() override;

 private:
  Task<QPointer<BadgeDisplay>> LoadWhileHeld(StreakLevel forLevel, BadgeSetup setup);
  /// Releases the badge and forgets its tier, so that the next request for any tier loads again.
  void ReleaseBadge();
  StreakTheme* Theme() const;

  AsyncLock _loadSemaphore;
  InstantiationHandle<BadgeDisplay> _badgeDisplayHandle;
  int _currentLevel = -1;
};
