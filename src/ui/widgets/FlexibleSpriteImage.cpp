#include "ui/widgets/FlexibleSpriteImage.h"

#include "engine/Application.h"
#include "engine/scene/SceneObject.h"

namespace {

/// `Image.Ready`.
constexpr int kImageReady = 1;

}  // namespace

bool FlexibleSpriteImage::IsConfiguredIncorrectly(QString& errorMessage) const {
  errorMessage = Application::Build().isDebug ? ProblemWithSprite() : QString();
  return !errorMessage.isEmpty();
}

QString FlexibleSpriteImage::ProblemWithSprite() const {
  const QQuickItem* image = Item();
  if (image->property("source").toUrl().isEmpty()) return "Sprite is not assigned.";
  if (image->property("status").toInt() != kImageReady) return "Sprite has no texture assigned.";
  if (image->implicitWidth() <= 0 || image->implicitHeight() <= 0) return "Sprite has no valid texture rectangle.";
  return {};
}

void FlexibleSpriteImage::OnEnable() {
  QQuickItem* image = Item();
  const auto resize = [this] { Resize(); };
  // Any change of its size, the flexible side's too: that side is this component's, and goes back to its value.
  _connections << connect(image, &QQuickItem::widthChanged, this, resize)
               << connect(image, &QQuickItem::heightChanged, this, resize)
               << connect(image, &QQuickItem::parentChanged, this, resize)
               << connect(image, &QQuickItem::implicitWidthChanged, this, resize)
               << connect(image, &QQuickItem::implicitHeightChanged, this, resize);
  Resize();
}

void FlexibleSpriteImage::OnDisable() {
  for (const auto& connection : std::exchange(_connections, {})) disconnect(connection);
  // The size stays as it is, now free for others to set. Rows, columns and layouts follow their items' sizes by
  // themselves, so none of them needs telling to place its items again.
}

void FlexibleSpriteImage::Resize() {
  if (!IsActiveAndEnabled()) return;
  // Without a picture to measure there is no ratio to keep, in any build.
  if (!ProblemWithSprite().isEmpty()) return;
  QQuickItem* image = Item();
  const QSizeF sprite(image->implicitWidth(), image->implicitHeight());
  if (_flexibleAxis == Axis::Vertical) {
    image->setHeight(std::max(0.0, sprite.height() * (image->width() / sprite.width())));
  } else {
    image->setWidth(std::max(0.0, sprite.width() * (image->height() / sprite.height())));
  }
}

#include "moc_FlexibleSpriteImage.cpp"
