/*
 * Lays the text out with `QTextLayout`, gives each visible character a quad of four vertices and
 * draws its glyph into a cell of one atlas image. A changed property marks the mesh and schedules
 * a build for the end of the frame; `ForceMeshUpdate` then runs `Build`, which ends in
 * `DrawAtlas`, and raises `TextChanged`. Between builds, code may move the vertices and ask for a
 * repaint. `updatePaintNode` remakes its nodes when the atlas has changed and otherwise only fits
 * each picture to its vertices. Visible characters, cells and nodes are matched by their order
 * alone.
 */
#include "engine/text/TextMesh.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QTextLayout>
#include <QTransform>

#include <cmath>

#include "engine/scene/Stage.h"
#include "engine/time/Scheduler.h"

namespace {

/// Room around each glyph for its style and for smoothing at the quad's edge.
constexpr double kPadding = 2;
/// Between cells of the atlas, so that smoothing never reaches a neighbour.
constexpr int kGutter = 2;
// The line width for text that does not wrap, or that has no width to wrap at yet.
constexpr double kUnbounded = 1e6;

/// Holds the atlas's texture for the nodes beneath it, which share it.
class GlyphsNode : public QSGNode {
 public:
  // Owned here because the picture nodes are told not to own it; deleting the root frees it once
  // for all of them.
  std::unique_ptr<QSGTexture> atlas;
};

QPointF ToMesh(QPointF itemPoint) {
  return {itemPoint.x(), -itemPoint.y()};
}

QPointF ToItem(const QVector3D& meshPoint) {
  return {meshPoint.x(), -meshPoint.y()};
}

/// Where the quad's corners are now, as a transform of the rectangle it was laid out in.
QTransform Placement(const QRectF& laidOut, const QList<QVector3D>& vertices, int first) {
  // The corners go in the order of a character's vertices: bottom-left, top-left, top-right,
  // bottom-right. Another order would twist the picture.
  const QPolygonF from({laidOut.bottomLeft(), laidOut.topLeft(), laidOut.topRight(), laidOut.bottomRight()});
  QPolygonF to;
  for (int i = 0; i < 4; ++i) to << ToItem(vertices.at(first + i));
  QTransform placement;
  QTransform::quadToQuad(from, to, placement);
  return placement;
}

}  // namespace

TextMesh::TextMesh(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

TextMesh::~TextMesh() = default;

void TextMesh::SetText(const QString& text) {
  // The new value is stored first and the old one compared, so setting an equal text neither
  // rebuilds nor signals.
  if (std::exchange(_text, text) == text) return;
  PropertiesChanged();
  emit textChanged();
}

void TextMesh::SetFont(const QFont& font) {
  if (std::exchange(_font, font) == font) return;
  PropertiesChanged();
  emit fontChanged();
}

void TextMesh::SetColor(const QColor& color) {
  if (std::exchange(_color, color) == color) return;
  PropertiesChanged();
  emit colorChanged();
}

void TextMesh::SetStyle(Style style) {
  if (std::exchange(_style, style) == style) return;
  PropertiesChanged();
  // The style has no signal of its own; its property names `colorChanged` as the one to notify.
  emit colorChanged();
}

void TextMesh::SetStyleColor(const QColor& color) {
  if (std::exchange(_styleColor, color) == color) return;
  PropertiesChanged();
  emit colorChanged();
}

void TextMesh::SetHorizontalAlignment(Qt::Alignment alignment) {
  if (std::exchange(_alignment, alignment) != alignment) PropertiesChanged();
}

void TextMesh::SetWraps(bool wraps) {
  if (std::exchange(_wraps, wraps) != wraps) PropertiesChanged();
}

void TextMesh::componentComplete() {
  QQuickItem::componentComplete();
  // Its glyphs are drawn for the stage's pixels, and drawn again when those change.
  if (const Stage* stage = Stage::Get()) connect(stage, &Stage::pixelRatioChanged, this, &TextMesh::PropertiesChanged);
  ForceMeshUpdate();
}

void TextMesh::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // Its own implicit width, set while it builds, is already laid out for.
  if (!_isBuilding && newGeometry.width() != _laidOutWidth) PropertiesChanged();
}

void TextMesh::PropertiesChanged() {
  // Set at once, while the mesh stays as it was until the build. Before the component is complete
  // nothing is scheduled, since `componentComplete` builds with whatever has been set by then.
  _havePropertiesChanged = true;
  if (!isComponentComplete()) return;
  _pendingBuild = Scheduler::When([] { return true; }, [this] { ForceMeshUpdate(); }, Scheduler::Phase::EndOfFrame);
}

void TextMesh::ForceMeshUpdate() {
  _pendingBuild.Release();
  Build();
  // Cleared before the event is raised, so that a handler which sets a property leaves its mark
  // standing for the next build.
  _havePropertiesChanged = false;
  update();
  TextChanged.Raise(this);
}

// Each character gets the cell that its cursor positions give it, widened to its glyph's ink, so that kerning and
// the line's alignment hold as a plain text would draw them.
void TextMesh::Build() {
  // A line break is a line separator to the layout; the two are one character each.
  QString laidOut = _text;
  laidOut.replace('\n', QChar::LineSeparator);
  QTextLayout layout(laidOut, _font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(_wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
  layout.setTextOption(option);
  const double available = _wraps && width() > 0 ? width() : kUnbounded;
  double y = 0;
  double naturalWidth = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(available);
    line.setPosition({0, y});
    y += line.height();
    naturalWidth = std::max(naturalWidth, line.naturalTextWidth());
  }
  layout.endLayout();
  _isBuilding = true;
  setImplicitSize(std::ceil(naturalWidth), std::ceil(y));
  _isBuilding = false;
  // Read after `setImplicitSize`, because an item without a width of its own takes the implicit
  // one: a natural width of 41.3 makes it 42, and alignment works within 42.
  const double boxWidth = width() > 0 ? width() : naturalWidth;
  _laidOutWidth = width();

  const QFontMetricsF metrics(_font);
  TextInfo info;
  // Added even for an empty text, so that index 0 exists for the loop below and for readers.
  info.meshInfo.append(MeshInfo());
  QList<QRectF> quads;
  QList<QPointF> origins;
  QStringList glyphs;
  QRectF bounds;
  for (int i = 0; i < _text.size(); ++i) {
    CharacterInfo character{.character = _text[i]};
    const QTextLine line = layout.lineForTextPosition(i);
    // A character outside the basic plane takes two UTF-16 units. The first carries the whole
    // glyph; the second gets an invisible entry, so that `characterInfo` keeps one entry for each
    // unit of the text.
    const QString glyph = _text.mid(i, _text[i].isHighSurrogate() ? 2 : 1);
    const QRectF ink = metrics.boundingRect(glyph);
    character.isVisible = line.isValid() && !_text[i].isSpace() && !_text[i].isLowSurrogate() && !ink.isEmpty();
    if (character.isVisible) {
      // Laid out from the left; each line is then aligned within the box.
      const double room = boxWidth - line.naturalTextWidth();
      const double shift = (_alignment & Qt::AlignHCenter) ? room / 2 : (_alignment & Qt::AlignRight) ? room : 0;
      const QPointF origin(line.cursorToX(i) + shift, line.y() + line.ascent());
      const QRectF quad = ink.translated(origin).adjusted(-kPadding, -kPadding, kPadding, kPadding);
      // Four vertices for each visible character, so the third one starts at 8, however many
      // spaces come before it.
      character.vertexIndex = static_cast<int>(info.meshInfo[0].vertices.size());
      character.topLeft = ToMesh(quad.topLeft());
      character.topRight = ToMesh(quad.topRight());
      character.bottomLeft = ToMesh(quad.bottomLeft());
      character.bottomRight = ToMesh(quad.bottomRight());
      for (const QPointF corner :
           {character.bottomLeft, character.topLeft, character.topRight, character.bottomRight}) {
        info.meshInfo[0].vertices << QVector3D(corner);
      }
      bounds = bounds.isNull() ? quad : bounds.united(quad);
      quads << quad;
      origins << origin;
      glyphs << glyph;
    }
    info.characterInfo << character;
  }
  _info = std::move(info);
  // With y pointing up, the rectangle starts at its lower edge: item y from 2 to 20 becomes y =
  // -20 with height 18, which ends at -2.
  _bounds = bounds.isNull() ? QRectF() : QRectF(ToMesh(bounds.bottomLeft()), bounds.size());
  DrawAtlas(quads, origins, glyphs);
}

void TextMesh::DrawAtlas(const QList<QRectF>& quads, const QList<QPointF>& origins, const QStringList& glyphs) {
  const double scale = Stage::Get() ? Stage::Get()->PixelRatio() : 1;
  _cells.clear();
  int atlasWidth = kGutter;
  int atlasHeight = 0;
  for (const QRectF& quad : quads) {
    const QSize cell(static_cast<int>(std::ceil(quad.width() * scale)),
                     static_cast<int>(std::ceil(quad.height() * scale)));
    // The cells stand in one row. At a scale of 2, quads 10.5 wide take 21 pixels each: the first
    // starts at 2, the second at 2 + 21 + 2 = 25.
    _cells << QRectF(atlasWidth, kGutter, cell.width(), cell.height());
    atlasWidth += cell.width() + kGutter;
    atlasHeight = std::max(atlasHeight, cell.height() + 2 * kGutter);
  }
  // At least one pixel each way, since a text without visible characters gives a height of 0 and a
  // painter cannot draw on a null image.
  _atlas = QImage(std::max(atlasWidth, 1), std::max(atlasHeight, 1), QImage::Format_ARGB32_Premultiplied);
  _atlas.fill(Qt::transparent);
  _atlasChanged = true;

  QPainter painter(&_atlas);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(_font);
  const auto draw = [&](const QPointF& at, const QString& glyph, const QColor& colour) {
    painter.setPen(colour);
    painter.drawText(at, glyph);
  };
  for (qsizetype i = 0; i < quads.size(); ++i) {
    painter.save();
    painter.translate(_cells[i].topLeft());
    painter.scale(scale, scale);
    // The baseline's start within the cell, in unscaled units. Ink whose top-left is (1, -9) from
    // the baseline gives (2 - 1, 2 + 9) = (1, 11).
    const QPointF at = origins[i] - quads[i].topLeft();
    switch (_style) {
      case Style::Outline:
        // Four copies, each one unit off, make the outline. They stay within the padding of 2, and
        // the glyph itself is drawn over them afterwards.
        for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
          draw(at + offset, glyphs[i], _styleColor);
        }
        break;
      case Style::Raised: draw(at + QPointF(0, 1), glyphs[i], _styleColor); break;
      case Style::Sunken: draw(at - QPointF(0, 1), glyphs[i], _styleColor); break;
      case Style::Normal: break;
    }
    draw(at, glyphs[i], _color);
    painter.restore();
  }
}

// One transform and one picture node for each visible character, all drawn from the one atlas.
QSGNode* TextMesh::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  auto* root = static_cast<GlyphsNode*>(old);
  // New cells make the old nodes' source rectangles and texture stale, so the whole tree goes.
  // Moved vertices alone leave the flag unset, and the nodes are kept.
  if (root && _atlasChanged) {
    delete root;
    root = nullptr;
  }
  if (_cells.isEmpty()) {
    delete root;
    return nullptr;
  }
  if (!root) {
    _atlasChanged = false;
    root = new GlyphsNode;
    root->atlas.reset(window()->createTextureFromImage(_atlas));
    for (const QRectF& cell : _cells) {
      auto* placement = new QSGTransformNode;
      QSGImageNode* picture = window()->createImageNode();
      picture->setTexture(root->atlas.get());
      picture->setOwnsTexture(false);
      picture->setFiltering(QSGTexture::Linear);
      picture->setSourceRect(cell);
      placement->appendChildNode(picture);
      root->appendChildNode(placement);
    }
  }
  qsizetype cell = 0;
  const QList<QVector3D>& vertices = _info.meshInfo.value(0).vertices;
  for (const CharacterInfo& character : std::as_const(_info.characterInfo)) {
    if (!character.isVisible) continue;
    // The corners in `characterInfo` keep the place from the layout, turned back to y pointing
    // down, while the vertices say where the quad is now. Code that animates must move only the
    // vertices.
    const QRectF laidOut(QPointF(character.topLeft.x(), -character.topLeft.y()),
                         QPointF(character.bottomRight.x(), -character.bottomRight.y()));
    // The nth visible character takes the nth child, so `isVisible` and the order of
    // `characterInfo` must stay as `Build` left them.
    auto* placement = static_cast<QSGTransformNode*>(root->childAtIndex(static_cast<int>(cell++)));
    // The matrix carries the laid-out rectangle to the moved corners. Adding 5 to the y of all
    // four vertices lifts the picture by 5 units; moving them unequally turns, stretches or skews
    // it.
    placement->setMatrix(QMatrix4x4(Placement(laidOut, vertices, character.vertexIndex)));
    static_cast<QSGImageNode*>(placement->firstChild())->setRect(laidOut);
    placement->markDirty(QSGNode::DirtyMatrix);
  }
  return root;
}

#include "moc_TextMesh.cpp"
