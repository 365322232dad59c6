// The engine's text renderer: a text drawn as one quad per character, whose corners code can read and move.
#pragma once

#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QVector3D>

#include "engine/core/Event.h"
#include "engine/core/Registration.h"

/// Positions are in mesh space: the item's units with y pointing up, from the item's top-left corner, so that a
/// positive offset lifts. A changed property rebuilds the mesh at the end of the frame, as drawing would; the rebuild
/// puts every vertex back where the layout has it and raises `TextChanged`.
class TextMesh : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QFont font READ Font WRITE SetFont NOTIFY fontChanged)
  Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
  Q_PROPERTY(Style style READ GetStyle WRITE SetStyle NOTIFY colorChanged)
  Q_PROPERTY(QColor styleColor READ StyleColor WRITE SetStyleColor NOTIFY colorChanged)
  /// `Qt.AlignLeft`, `Qt.AlignHCenter` or `Qt.AlignRight`, within the item's width.
  Q_PROPERTY(Qt::Alignment horizontalAlignment READ HorizontalAlignment WRITE SetHorizontalAlignment)
  /// Lines break at the item's width; otherwise only at line breaks.
  Q_PROPERTY(bool wrap READ Wraps WRITE SetWraps)

 public:
  enum class Style { Normal, Outline, Raised, Sunken };
  Q_ENUM(Style)

  struct CharacterInfo {
    QChar character;
    /// Whitespace has no quad.
    bool isVisible = false;
    QPointF topLeft, topRight, bottomLeft, bottomRight;
    int meshIndex = 0;
    /// The first of its four vertices: bottom-left, top-left, top-right, bottom-right.
    int vertexIndex = 0;
  };
  struct MeshInfo {
    QList<QVector3D> vertices;
  };
  struct TextInfo {
    QList<CharacterInfo> characterInfo;
    /// One for each material; a text in one font has one.
    QList<MeshInfo> meshInfo;
  };

  /// Raised with the text whose mesh was rebuilt.
  static inline Event<const QObject*> TextChanged;

  explicit TextMesh(QQuickItem* parent = nullptr);
  ~TextMesh() override;

  QString Text() const { return _text; }
  void SetText(const QString& text);
  QFont Font() const { return _font; }
  void SetFont(const QFont& font);
  QColor Color() const { return _color; }
  void SetColor(const QColor& color);
  Style GetStyle() const { return _style; }
  void SetStyle(Style style);
  QColor StyleColor() const { return _styleColor; }
  void SetStyleColor(const QColor& color);
  Qt::Alignment HorizontalAlignment() const { return _alignment; }
  void SetHorizontalAlignment(Qt::Alignment alignment);
  bool Wraps() const { return _wraps; }
  void SetWraps(bool wraps);

  /// A property has changed since the mesh was last built.
  bool HavePropertiesChanged() const { return _havePropertiesChanged; }
  void SetHavePropertiesChanged(bool changed) { _havePropertiesChanged = changed; }
  /// Rebuilds the mesh now.
  void ForceMeshUpdate();
  const TextInfo& GetTextInfo() const { return _info; }
  /// The vertices to move; `UpdateVertexData` draws them as they are.
  TextInfo& GetTextInfo() { return _info; }
  void UpdateVertexData() { update(); }
  /// Of the visible characters as laid out, in mesh space.
  QRectF Bounds() const { return _bounds; }

 signals:
  void textChanged();
  void fontChanged();
  void colorChanged();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  void PropertiesChanged();
  void Build();
  void DrawAtlas(const QList<QRectF>& quads, const QList<QPointF>& origins, const QStringList& glyphs);

  QString _text;
  QFont _font;
  QColor _color = Qt::black;
  Style _style = Style::Normal;
  QColor _styleColor = Qt::black;
  Qt::Alignment _alignment = Qt::AlignLeft;
  bool _wraps = false;

  bool _havePropertiesChanged = false;
  Registration _pendingBuild;
  TextInfo _info;
  QRectF _bounds;
  /// Each visible character's picture, in a cell of its own, at the stage's pixel ratio.
  QImage _atlas;
  QList<QRectF> _cells;
  bool _atlasChanged = false;
  /// The width that the last layout was made for.
  double _laidOutWidth = 0;
  bool _isBuilding = false;
};
