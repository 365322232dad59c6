// A colour that changes along 0..1, given by colour keys and alpha keys, as designers set a gradient in QML.
#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVector4D>
#include <QtQml/qqmlregistration.h>

/// `ColorGradient { colorKeys: [{time: 0, color: "red"}, {time: 1, color: "blue"}]; alphaKeys: [{time: 0, alpha: 1}]
/// }`. Before the first key and after the last the value stays level. Without colour keys it is white, without alpha
/// keys opaque.
class ColorGradient : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Mode mode READ GetMode WRITE SetMode NOTIFY changed)
  Q_PROPERTY(QVariantList colorKeys READ ColorKeys WRITE SetColorKeys NOTIFY changed)
  Q_PROPERTY(QVariantList alphaKeys READ AlphaKeys WRITE SetAlphaKeys NOTIFY changed)

 public:
  /// `Fixed` takes, for each time, the first key at or after it, so that each key's value reaches back to the one
  /// before.
  enum class Mode { Blend, Fixed };
  Q_ENUM(Mode)

  struct ColorKey {
    double time;
    QVector3D rgb;
  };
  struct AlphaKey {
    double time;
    double alpha;
  };

  explicit ColorGradient(QObject* parent = nullptr) : QObject(parent) {}

  Mode GetMode() const { return _mode; }
  void SetMode(Mode mode);
  void SetKeys(QList<ColorKey> colorKeys, QList<AlphaKey> alphaKeys);

  /// Red, green, blue and alpha, each from 0 to 1, mixed in floating point rather than in a colour's 16 bits.
  QVector4D Evaluate(double time) const;

  QVariantList ColorKeys() const;
  void SetColorKeys(const QVariantList& keys);
  QVariantList AlphaKeys() const;
  void SetAlphaKeys(const QVariantList& keys);

 signals:
  void changed();

 private:
  Mode _mode = Mode::Blend;
  QList<ColorKey> _colorKeys;
  QList<AlphaKey> _alphaKeys;
};
