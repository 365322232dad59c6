// Builds the more-games window from the feed: the wide banner, then the small ones in pairs, which pop in group by
// group whenever the window opens.
#pragma once

#include <QQmlComponent>

#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class CrossPromotionCheck;
class CrossPromotionFile;

/// The button that opens the window stays hidden until the window is built; it is built once a dashboard.
class ZorvoGamesHandler : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(AbstractButton* moreZorvoGamesButton MEMBER moreZorvoGamesButton)
  Q_PROPERTY(QQuickItem* zorvoGamesContainer MEMBER zorvoGamesContainer)
  Q_PROPERTY(QQmlComponent* mainBannerGroupTemplate MEMBER mainBannerGroupTemplate)
  Q_PROPERTY(QQmlComponent* topBannerTemplate MEMBER topBannerTemplate)
  Q_PROPERTY(QQmlComponent* smallBannerGroupTemplate MEMBER smallBannerGroupTemplate)
  Q_PROPERTY(QQmlComponent* smallBannerTemplate MEMBER smallBannerTemplate)

 public:
  static constexpr double kBUTTON_POP_INITIAL_DELAY = 0.15;
  static constexpr double kBUTTON_POP_DELAY = 0.08;
  static constexpr double kBUTTON_POP_IN = 0.7;
  static constexpr double kBUTTON_POP_OUT = 1.08;
  static constexpr double kBUTTON_POP_TIME = 0.15;
  static constexpr float kPixelsPerUnit = 100;

  QPointer<AbstractButton> moreZorvoGamesButton;
  QPointer<QQuickItem> zorvoGamesContainer;
  QQmlComponent* mainBannerGroupTemplate = nullptr;
  QQmlComponent* topBannerTemplate = nullptr;
  QQmlComponent* smallBannerGroupTemplate = nullptr;
  QQmlComponent* smallBannerTemplate = nullptr;

  /// Later calls do nothing.
  void Initialize();
  /// Hides every banner and lets the groups pop in one after another.
  void PopButtons();

 protected:
  void OnCreate() override;

 private:
  Routine Build();
  Routine CreateTopBanner();
  Routine CreateSmallBanners();
  /// A failed picture leaves its banner without one, and is logged.
  static void Configure(QQuickItem* bannerObject, const class WaitForTextureDownload& texture,
                        const CrossPromotionFile& file);
  static Routine Pop(QPointer<QQuickItem> banner, double delay);

  QPointer<CrossPromotionCheck> _crossPromotionCheck;
  QList<QList<QPointer<QQuickItem>>> _bannerTransformsList;
  bool _initializing = false;
};
