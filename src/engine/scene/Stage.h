// The phone's screen: 540 x 960 logical pixels, on which all scenes are drawn.
#pragma once

#include <QQmlEngine>
#include <QQuickItem>

class Stage : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double pixelRatio READ PixelRatio NOTIFY pixelRatioChanged)
  Q_PROPERTY(QRectF safeArea READ SafeArea NOTIFY safeAreaChanged)

 public:
  static constexpr QSizeF kSize{540, 960};

  explicit Stage(QQuickItem* parent);

  static Stage* Get();
  static Stage* create(QQmlEngine*, QJSEngine*);

  /// Device pixels to rasterise for each logical pixel.
  double PixelRatio() const { return _pixelRatio; }
  /// The part of the screen that no notch or system bar covers.
  QRectF SafeArea() const { return _safeArea; }
  void SetSafeArea(const QRectF& safeArea);

  /// Scales and centres the stage in a window of that size.
  void FitInto(QSizeF window, double devicePixelRatio);

 signals:
  void pixelRatioChanged();
  void safeAreaChanged();

 private:
  double _pixelRatio = 1;
  QRectF _safeArea{{}, kSize};
};
