/*
 * Runs a coroutine that copies the label's laid-out vertices and then, frame after frame, writes
 * displaced character quads back to the label. SetPlaying starts and stops it, and enabling and
 * disabling go through there; OnTextChanged only raises a flag for its next turn. Animate either
 * reads the layout again or reuses its copy, and hands the copy to Deform, which asks HeightOffset
 * for three heights per visible character.
 */
#include "ui/widgets/TextAnimateCurve.h"

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector2D>

#include <cmath>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Time.h"

namespace {

constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr QVector3D kForward(0, 0, 1);
constexpr QVector3D kUp(0, 1, 0);

}  // namespace

void TextAnimateCurve::SetPlaying(bool playing) {
  if (playing) {
    if (_playing) return;
    _playing = true;
    _routine = StartRoutine(Animate());
    return;
  }
  _playing = false;
  std::exchange(_routine, {}).Stop();
}

void TextAnimateCurve::OnEnable() {
  ListenWhileEnabled(TextMesh::TextChanged, &TextAnimateCurve::OnTextChanged);
  SetPlaying(playOnEnable);
}

// Only a change of its own label makes the layout stale; another text's change says nothing about it.
void TextAnimateCurve::OnTextChanged(const QObject* text) {
  if (text == label) _cacheDirty = true;
}

Routine TextAnimateCurve::Animate() {
  std::optional<Cache> cache;
  _cacheDirty = true;
  QString oldText = label ? label->Text() : QString();
  while (label) {
    if (!label->HavePropertiesChanged() && cache && !_cacheDirty && label->Text() == oldText) {
      Deform(*cache);
      co_await Wait::NextFrame();
      continue;
    }
    label->ForceMeshUpdate();
    // Without a copy this is the first pass, which has no earlier layout to compare with, so it
    // never ends the wave.
    if (stopOnTextChanged && cache && label->Text() != oldText) co_return;
    co_await Wait::EndOfFrame();
    if (!label) co_return;
    QList<QList<QVector3D>> vertices;
    for (const auto& mesh : label->GetTextInfo().meshInfo) vertices << mesh.vertices;
    // The phase is carried over, so a new layout does not make the wave jump.
    cache = Cache{std::move(vertices), cache ? cache->timeOffset : 0};
    label->SetHavePropertiesChanged(false);
    _cacheDirty = false;
    oldText = label->Text();
    Deform(*cache);
    co_await Wait::NextFrame();
  }
}

double TextAnimateCurve::HeightOffset(double x, double xMin, double lineWidth, double timeOffset) const {
  if (Approximately(static_cast<float>(lineWidth), 0)) return 0;
  // At 30 into a width of 120 with a phase of 0.9 the sum is 1.15, which wraps to 0.15 of the
  // curve.
  return curve.Evaluate(std::fmod((x - xMin) / lineWidth + timeOffset, 1.0)) * amplitudeMultiplier;
}

void TextAnimateCurve::Deform(Cache& cache) const {
  TextMesh::TextInfo& info = label->GetTextInfo();
  const QRectF bounds = label->Bounds();
  const double lineWidth = bounds.width();
  const double xMin = bounds.left();
  bool isAnyDeformed = false;
  for (const TextMesh::CharacterInfo& character : std::as_const(info.characterInfo)) {
    if (!character.isVisible) continue;
    const auto& source = cache.cachedMeshInfo.value(character.meshIndex);
    auto& target = info.meshInfo[character.meshIndex].vertices;
    // A quad takes four vertices in a row: one starting at 8 needs 12 in both the copy and the
    // live mesh, else it is skipped.
    if (character.vertexIndex + 4 > source.size() || character.vertexIndex + 4 > target.size()) continue;

    const QPointF centre = (character.topLeft + character.bottomRight) / 2;
    const double s = (character.topRight.x() - character.topLeft.x()) * rotationSmoothFactor * 0.5;
    const double h = HeightOffset(centre.x(), xMin, lineWidth, cache.timeOffset);
    const double left = HeightOffset(centre.x() - s, xMin, lineWidth, cache.timeOffset);
    const double right = HeightOffset(centre.x() + s, xMin, lineWidth, cache.timeOffset);

    const QVector2D tangent(static_cast<float>(2 * s), static_cast<float>(right - left));
    // The slope turned by a quarter: (20, 5) gives an up of (-5, 20). When both samples coincide
    // the slope is zero and has no direction, so the character stays upright.
    const QVector3D up = tangent.lengthSquared() > kEpsilon ? QVector3D(-tangent.y(), tangent.x(), 0) : kUp;
    const QQuaternion applied = QQuaternion::slerp(QQuaternion(), QQuaternion::fromDirection(kForward, up),
                                                   static_cast<float>(1 - rotationDampeningFactor));

    // Turned about its centre, then lifted.
    QMatrix4x4 transform;
    // The matrix applies the last call first, so the centre goes to the origin before the turn and
    // back after it.
    transform.translate(0, static_cast<float>(h), 0);
    transform.translate(static_cast<float>(centre.x()), static_cast<float>(centre.y()), 0);
    transform.rotate(applied);
    transform.translate(static_cast<float>(-centre.x()), static_cast<float>(-centre.y()), 0);
    for (int v = character.vertexIndex; v < character.vertexIndex + 4; ++v) target[v] = transform.map(source[v]);
    isAnyDeformed = true;
  }
  if (isAnyDeformed) label->UpdateVertexData();
  const double frameTime = Time::Delta(useUnscaledTime ? TimeBase::Unscaled : TimeBase::Scaled);
  // Moved on after drawing, so a fresh start shows phase 0 first; the remainder keeps the phase
  // below 1 in size.
  cache.timeOffset = std::fmod(cache.timeOffset + frameTime * speed, 1.0);
}

#include "moc_TextAnimateCurve.cpp"
