// Shows and hides its object with animation presets, on request or on UI messages. It is named after its object.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/views/ViewPreset.h"

class MatrixTransform;

/// A view takes input only while it is fully visible.
class UIView : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// As "Category/Name"; without one the change is instant.
  Q_PROPERTY(QString showPreset MEMBER _showPresetName)
  Q_PROPERTY(QString hidePreset MEMBER _hidePresetName)
  /// The UI messages that show and hide it.
  Q_PROPERTY(QStringList showOn MEMBER _showOn)
  Q_PROPERTY(QStringList hideOn MEMBER _hideOn)
  Q_PROPERTY(bool startsHidden MEMBER _startsHidden)
  Q_PROPERTY(bool deactivateWhenHidden MEMBER DeactivateWhenHidden)
  Q_PROPERTY(Visibility visibility READ GetVisibility NOTIFY visibilityChanged)

 public:
  enum class Visibility { Visible, NotVisible, Hiding, Showing };
  Q_ENUM(Visibility)

  ViewPreset ShowPreset;
  ViewPreset HidePreset;
  bool DeactivateWhenHidden = true;

  /// In any scene, shown or not.
  static UIView* Named(const QString& name);

  Visibility GetVisibility() const { return _visibility; }
  Q_INVOKABLE void Show(bool instantly = false);
  Q_INVOKABLE void Hide(bool instantly = false);

 signals:
  void visibilityChanged();

 protected:
  void OnCreate() override { Prepare(); }

 private:
  /// Once. A controller's create hook may show or hide the view before the view's own has run.
  void Prepare();
  void OnMessage(const QString& message);
  void Travel(const ViewPreset& preset, Visibility destination, bool instantly);
  void Place(const ViewPreset& preset, double shown);
  void Arrive(Visibility destination);
  void SetVisibility(Visibility visibility);

  QString _showPresetName;
  QString _hidePresetName;
  QStringList _showOn;
  QStringList _hideOn;
  bool _startsHidden = false;

  Visibility _visibility = Visibility::Visible;
  double _shown = 1;
  QPointer<MatrixTransform> _transform;
  Tween _travel;
};
