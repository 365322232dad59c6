// Sizes an item to the part of another element that a scroll view shows, and tells which share of it that is.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include <optional>

#include "ui/layout/SelfLayoutController.h"

/// The scroll view is the rectangle that clips the proxy: a `Flickable`, say. Wire the view's movement to
/// `OnScrollRectScroll`.
class MatchVisibleSizeInScrollView : public SelfLayoutController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* scrollRectContainingProxy MEMBER scrollRectContainingProxy)
  Q_PROPERTY(QQuickItem* proxyElement MEMBER proxyElement)
  Q_PROPERTY(bool syncProxyActiveState MEMBER syncProxyActiveState)
  Q_PROPERTY(double minWidth MEMBER minWidth)
  Q_PROPERTY(double minHeight MEMBER minHeight)
  Q_PROPERTY(double maxWidth MEMBER maxWidth)
  Q_PROPERTY(double maxHeight MEMBER maxHeight)
  Q_PROPERTY(bool limitMaxWidth MEMBER limitMaxWidth)
  Q_PROPERTY(bool limitMaxHeight MEMBER limitMaxHeight)
  Q_PROPERTY(double additionalWidth MEMBER additionalWidth)
  Q_PROPERTY(double additionalHeight MEMBER additionalHeight)
  Q_PROPERTY(bool matchHorizontal MEMBER matchHorizontal)
  Q_PROPERTY(bool matchVertical MEMBER matchVertical)

 public:
  QPointer<QQuickItem> scrollRectContainingProxy;
  QPointer<QQuickItem> proxyElement;
  bool syncProxyActiveState = true;
  double minWidth = 0;
  double minHeight = 0;
  double maxWidth = 0;
  double maxHeight = 0;
  bool limitMaxWidth = false;
  bool limitMaxHeight = false;
  double additionalWidth = 0;
  double additionalHeight = 0;
  bool matchHorizontal = false;
  bool matchVertical = false;

  /// The proxy's visible part, in the proxy's own space.
  QRectF VisibleRect() const;

  /// The size along one axis: the visible length, at least `least`, plus `extra`, at most `most` when given.
  static double MatchedSize(double visible, double least, double extra, std::optional<double> most);
  /// The visible share of `whole`, from 0 to 1; an empty or unmeasurable whole shows nothing.
  static double Proportion(double visible, double whole);

  Q_INVOKABLE void OnScrollRectScroll(QPointF position);

 signals:
  void horizontalProportionChanged(double proportion);
  void verticalProportionChanged(double proportion);

 protected:
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanMatch() const { return proxyElement && scrollRectContainingProxy; }
};
