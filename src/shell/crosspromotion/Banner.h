// A picture of another game of the maker in the more-games window, with a button that plays or downloads it.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/input/AbstractButton.h"
#include "engine/scene/Component.h"

class Banner : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* bannerImg MEMBER bannerImg)
  Q_PROPERTY(AbstractButton* bannerBtn MEMBER bannerBtn)
  Q_PROPERTY(QQuickItem* bannerBtnLabel MEMBER bannerBtnLabel)

 public:
  static constexpr auto kMoreGamesWindow = "More Zorvo Games";

  QPointer<QQuickItem> bannerImg;
  QPointer<AbstractButton> bannerBtn;
  QPointer<QQuickItem> bannerBtnLabel;

  /// A banner of this very game only closes the window.
  void CreateBanner(const Sprite& sprite, const QString& bundleId, const QString& landingUrl);
  Q_INVOKABLE void ToggleMoreGamesWindow();

 private:
  /// Held so that the picture stays decoded while the banner shows it.
  Sprite _sprite;
};
