/*
 * Shows and hides an item by moving, scaling and fading it between a preset's look and its resting
 * place. Show and Hide first call Prepare, which does its setup once, and then Travel, which
 * tweens or arrives at once. The progress in _shown runs from 0, hidden, to 1, in place, and
 * outlives each tween, so a view reversed halfway turns back from where it is.
 */
#include "engine/views/UIView.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Find.h"
#include "engine/scene/MatrixTransform.h"
#include "engine/views/UIMessages.h"

namespace {

ViewPreset PresetAt(const QString& path) {
  // Splits at the first slash only: "A/B/C" gives "A" and "B/C".
  return path.isEmpty() ? ViewPreset() : ViewPreset::Named(path.section('/', 0, 0), path.section('/', 1));
}

}  // namespace

UIView* UIView::Named(const QString& name) {
  const auto views = Find::AllOfType<UIView>(Find::Inactive::Include);
  const auto found = std::ranges::find(views, name, &UIView::Name);
  return found == views.end() ? nullptr : *found;
}

void UIView::Show(bool instantly) {
  Prepare();
  // An instant call still goes through while the view is showing, and cuts that travel short.
  if (_visibility == Visibility::Visible || (_visibility == Visibility::Showing && !instantly)) return;
  SceneObject::SetActive(Item(), true);
  Travel(ShowPreset, Visibility::Visible, instantly);
}

void UIView::Hide(bool instantly) {
  Prepare();
  if (_visibility == Visibility::NotVisible || (_visibility == Visibility::Hiding && !instantly)) return;
  Travel(HidePreset, Visibility::NotVisible, instantly);
}

void UIView::Prepare() {
  if (_transform) return;
  _transform = new MatrixTransform(Item());
  ShowPreset = PresetAt(_showPresetName);
  HidePreset = PresetAt(_hidePresetName);
  // Not only while enabled: a hidden view is inactive, and must still hear the message that shows it.
  UIMessages::Received.Subscribe(this, &UIView::OnMessage);
  // Hide calls Prepare again, which returns at once because _transform is already set.
  if (_startsHidden || !SceneObject::IsActiveSelf(Item())) Hide(true);
}

void UIView::OnMessage(const QString& message) {
  if (_showOn.contains(message)) Show();
  if (_hideOn.contains(message)) Hide();
}

void UIView::Travel(const ViewPreset& preset, Visibility destination, bool instantly) {
  _travel.Kill();
  if (instantly || preset.seconds <= 0) return Arrive(destination);

  const bool isShowing = destination == Visibility::Visible;
  Place(preset, _shown);
  _travel = Tweens::Value(this, _shown, isShowing ? 1.0 : 0.0, preset.seconds,
                          [this, preset](double shown) { Place(preset, shown); })
                .Ease(preset.ease)
                .Unscaled()
                .OnComplete([this, destination] { Arrive(destination); });
  SetVisibility(isShowing ? Visibility::Showing : Visibility::Hiding);
}

void UIView::Place(const ViewPreset& preset, double shown) {
  _shown = shown;
  const QPointF centre = Item()->boundingRect().center();
  // The offset counts in item sizes: at -1, a width of 200 and shown 0.25, the shift is -150.
  const QPointF shift =
      QPointF(preset.offset.x() * Item()->width(), preset.offset.y() * Item()->height()) * (1 - shown);
  const double scale = std::lerp(preset.scale, 1, shown);
  // Moving the centre to the origin and back makes the item scale about its centre, not its
  // corner.
  _transform->Set(QTransform::fromTranslate(centre.x() + shift.x(), centre.y() + shift.y())
                      .scale(scale, scale)
                      .translate(-centre.x(), -centre.y()));
  Item()->setOpacity(std::lerp(preset.opacity, 1, shown));
}

void UIView::Arrive(Visibility destination) {
  const bool isVisible = destination == Visibility::Visible;
  // Ends at opacity 0 or 1 whatever the travelled preset's opacity was, so a hidden view that
  // stays active is still not seen.
  Place({.opacity = 0}, isVisible ? 1 : 0);
  // Done before SetVisibility, so listeners to the signal find the item already inactive.
  if (!isVisible && DeactivateWhenHidden) SceneObject::SetActive(Item(), false);
  SetVisibility(destination);
}

void UIView::SetVisibility(Visibility visibility) {
  _visibility = visibility;
  Item()->setEnabled(visibility == Visibility::Visible);
  emit visibilityChanged();
}

#include "moc_UIView.cpp"
