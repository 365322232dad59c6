#include "ui/widgets/LightningBolt.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include <numbers>

#include "engine/core/Random.h"
#include "engine/motion/Tweens.h"

namespace {

/// A segment is a turned rectangle: a transform node over a rectangle node, so that every renderer draws it.
void Draw(QSGNode& layer, QQuickWindow& window, const QList<QPointF>& points, double width, const QColor& color) {
  for (qsizetype i = 0; i + 1 < points.size(); ++i) {
    const QLineF segment(points[i], points[i + 1]);
    QMatrix4x4 matrix;
    matrix.translate(static_cast<float>(segment.x1()), static_cast<float>(segment.y1()));
    matrix.rotate(static_cast<float>(-segment.angle()), 0, 0, 1);
    auto* turn = new QSGTransformNode;
    turn->setMatrix(matrix);
    QSGRectangleNode* piece = window.createRectangleNode();
    // A little longer than the segment, so that the joints close.
    piece->setRect(QRectF(-width / 2, -width / 2, segment.length() + width, width));
    piece->setColor(color);
    turn->appendChildNode(piece);
    layer.appendChildNode(turn);
  }
}

}  // namespace

LightningBolt::LightningBolt(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &LightningBolt::shapeChanged, this, &LightningBolt::Flicker);
  for (const auto changed :
       {&LightningBolt::lookChanged, &LightningBolt::colorChanged, &LightningBolt::glowColorChanged}) {
    connect(this, changed, this, &QQuickItem::update);
  }
}

void LightningBolt::SetStartObject(QQuickItem* start) {
  if (std::exchange(_start, start) != start) emit shapeChanged();
}

void LightningBolt::SetEndObject(QQuickItem* end) {
  if (std::exchange(_end, end) != end) emit shapeChanged();
}

void LightningBolt::Flicker() {
  _points.clear();
  if (_start) {
    const QPointF from = CentreOf(_start);
    const QPointF to = _end ? CentreOf(_end) : QPointF(width() / 2, height() / 2);
    const QLineF line(from, to);
    const QPointF across = line.length() > 0 ? QPointF(-line.dy(), line.dx()) / line.length() : QPointF();
    const int segments = std::max(_segments, 1);
    _points << from;
    for (int i = 1; i < segments; ++i) {
      const double along = static_cast<double>(i) / segments;
      // Fixed at both ends, widest in the middle.
      const double stray = Random::Range(-_jaggedness, _jaggedness) * std::sin(along * std::numbers::pi);
      _points << line.pointAt(along) + across * stray;
    }
    _points << to;
  }
  update();
}

QSGNode* LightningBolt::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // Made anew, root and all, with each shape: the software renderer misplaces turned nodes that change or are added
  // under a node it has drawn before. A bolt has a few dozen nodes and changes a few times a second. Qt leaves the
  // deletion of a replaced node to its item.
  delete old;
  auto* root = new QSGNode;
  auto* glow = new QSGNode;
  auto* core = new QSGNode;
  root->appendChildNode(glow);
  root->appendChildNode(core);
  Draw(*glow, *window(), _points, _glowWidth, _glowColor);
  Draw(*core, *window(), _points, _lineWidth, _color);
  return root;
}

void LightningBolt::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemVisibleHasChanged || change == ItemSceneChange) FollowVisibility();
}

void LightningBolt::FollowVisibility() {
  _flickers.Kill();
  if (!isVisible() || !window()) return;
  Flicker();
  // On the app's clock, unscaled, so that it flickers on while the game is paused.
  _flickers = Tweens::Every(this, _flickerInterval, std::max(_flickerInterval, 0.01), [this] { Flicker(); }).Unscaled();
}

QPointF LightningBolt::CentreOf(const QQuickItem* item) const {
  return mapFromItem(item, QPointF(item->width() / 2, item->height() / 2));
}

#include "moc_LightningBolt.cpp"
