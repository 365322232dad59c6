/*
 * Simulates particles on the main thread and draws them as scene graph image nodes. SimulateAll
 * steps each playing system that is active in its hierarchy; Simulate ages, moves and emits
 * particles, then tests them against triggers and colliders, tells listeners and removes the dead.
 * Death is only a remaining lifetime of 0 or less until RemoveDead runs, which keeps the indices
 * of entering particles valid while listeners work. Afterwards updatePaintNode turns the particle
 * list into pictures, one for each particle, all cut from one sprite sheet.
 */
#include "engine/particles/ParticleSystem.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>
#include <numbers>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/WeakListProperty.h"
#include "engine/particles/SpriteSheet.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"

namespace {

// Holds plain pointers: the constructor adds each system and the destructor must take it out.
std::vector<ParticleSystem*>& AllSystems() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}

/// The particles' pictures, which own their one texture.
class ParticleNode final : public QSGNode {
 public:
  std::shared_ptr<const SpriteSheet> sheet;
  std::unique_ptr<QSGTexture> texture;
  std::vector<QSGImageNode*> pictures;

  // New pictures take the current texture, so it has to be set before this grows the list. Image
  // nodes do not own a texture unless told to, which lets all of them share one.
  void Resize(QQuickWindow& window, size_t count) {
    while (pictures.size() < count) {
      QSGImageNode* picture = window.createImageNode();
      picture->setTexture(texture.get());
      picture->setFiltering(QSGTexture::Linear);
      appendChildNode(picture);
      pictures.push_back(picture);
    }
    while (pictures.size() > count) {
      removeChildNode(pictures.back());
      delete pictures.back();
      pictures.pop_back();
    }
  }
};

}  // namespace

ParticleSystem::ParticleSystem(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag Qt Quick would not call updatePaintNode.
  setFlag(ItemHasContents);
  _particles.reserve(_maxParticles);
  AllSystems().push_back(this);
}

ParticleSystem::~ParticleSystem() {
  std::erase(AllSystems(), this);
}

void ParticleSystem::componentComplete() {
  QQuickItem::componentComplete();
  if (_playOnStart) Play();
}

void ParticleSystem::Play() {
  // Resuming keeps the cycle, the debt and a pending burst as they were. Otherwise a new cycle
  // starts, unless emission is still under way.
  if (_state == State::Paused) {
    _state = State::Playing;
    return;
  }
  _state = State::Playing;
  if (_isEmitting) return;
  _isEmitting = true;
  _burstIsDue = true;
  _cycleTime = 0;
  _emissionDebt = 0;
}

void ParticleSystem::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void ParticleSystem::Stop() {
  // Live particles fly on, and the state stays as it is until EndIfStopped finds nothing alive.
  _isEmitting = false;
  _burstIsDue = false;
}

void ParticleSystem::Clear() {
  _particles.clear();
  update();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
  // A stopped system is not stepped, so its new particles would hang still. Timed emission is not
  // switched on by this.
  if (_state == State::Stopped && !_particles.empty()) _state = State::Playing;
  AskForPicture();
  update();
}

void ParticleSystem::SetMaxParticles(int count) {
  _maxParticles = std::max(0, count);
  // The particles at the end of the list, the latest added, are the ones dropped.
  if (_particles.size() > static_cast<size_t>(_maxParticles)) _particles.resize(_maxParticles);
  _particles.reserve(_maxParticles);
}

int ParticleSystem::GetParticles(std::span<Particle> into) const {
  const size_t count = std::min(into.size(), _particles.size());
  std::copy_n(_particles.begin(), count, into.begin());
  return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  const size_t count = std::min(particles.size(), static_cast<size_t>(_maxParticles));
  _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
  if (_state == State::Stopped && !_particles.empty()) _state = State::Playing;
  AskForPicture();
  update();
}

int ParticleSystem::GetEnteringParticles(std::vector<Particle>& into) const {
  into.clear();
  // The order is that of the indices, and SetEnteringParticles pairs its input with them by
  // position.
  for (const int index : _entering) into.push_back(_particles[index]);
  return static_cast<int>(into.size());
}

void ParticleSystem::SetEnteringParticles(const std::vector<Particle>& particles) {
  for (size_t k = 0; k < _entering.size(); ++k) {
    Particle& particle = _particles[_entering[k]];
    if (k < particles.size()) {
      particle = particles[k];
    } else {
      // Particles left out of the input die: with three entering and two given back, the third is
      // removed later in the step. Erasing it here would shift the other indices.
      particle.remainingLifetime = 0;
    }
  }
}

int ParticleSystem::GetCollisionEvents(const ParticleCollider& collider,
                                       std::vector<ParticleCollisionEvent>& into) const {
  into.clear();
  // Events exist only while TellOfCollisions is telling its listeners; at other times the result
  // is empty.
  std::ranges::copy_if(_collisions, std::back_inserter(into),
                       [&](const ParticleCollisionEvent& event) { return event.collider == &collider; });
  return static_cast<int>(into.size());
}

void ParticleSystem::SetSource(const QUrl& source, int frames) {
  _source = source;
  _frames = std::max(1, frames);
  update();
}

QQmlListProperty<ParticleCollider> ParticleSystem::Triggers() {
  return WeakListProperty(this, _triggers);
}

QQmlListProperty<ParticleCollider> ParticleSystem::Colliders() {
  return WeakListProperty(this, _colliders);
}

void ParticleSystem::SimulateAll() {
  // Reused, as steps may make or destroy systems.
  static std::vector<QPointer<ParticleSystem>> running;
  running.clear();
  // Systems are gathered before any is stepped, as a step may change the list being walked. The
  // guarded pointers turn null for systems destroyed meanwhile.
  for (ParticleSystem* system : AllSystems()) {
    if (system->IsPlaying() && SceneObject::IsActiveInHierarchy(system)) running.emplace_back(system);
  }
  for (const QPointer<ParticleSystem>& system : running) {
    // Asked again, because a listener of an earlier system may have paused this one.
    if (!system || !system->IsPlaying()) continue;
    const double frame = Time::Delta(system->_useUnscaledTime ? TimeBase::Unscaled : TimeBase::Scaled);
    // After a stall or a pause, particles jump no further than tweens do.
    const double seconds = std::clamp(frame, 0.0, Time::kLongestStep) * system->_simulationSpeed;
    Console::Guarded([&] { system->Simulate(seconds); });
  }
}

void ParticleSystem::Simulate(double seconds) {
  // Ageing comes first, so the dead are not moved. Emission follows movement, so a new particle
  // starts at its birthplace with its full lifetime. Colliders then catch up with what they follow
  // before being tested.
  Age(seconds);
  RemoveDead();
  Move(seconds);
  EmitByTime(seconds);
  for (const auto* list : {&_triggers, &_colliders}) {
    for (const QPointer<ParticleCollider>& collider : *list) {
      if (collider) collider->Follow();
    }
  }
  TellOfTriggers();
  TellOfCollisions();
  RemoveDead();
  EndIfStopped();
  AskForPicture();
  // One more picture once the last particle has gone.
  if (!_particles.empty() || !_drawnEmpty) update();
  _drawnEmpty = _particles.empty();
}

void ParticleSystem::Age(double seconds) {
  for (Particle& particle : _particles) particle.remainingLifetime -= seconds;
}

void ParticleSystem::Move(double seconds) {
  // Exponential damping does not depend on the frame rate: two steps of 0.1 s keep as much speed
  // as one of 0.2 s. A damping of 1 keeps about 37% after a second.
  const double kept = std::exp(-_damping * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity + _gravity * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.angularVelocity * seconds;
    particle.frame += _frameRate * seconds;
  }
}

void ParticleSystem::EmitByTime(double seconds) {
  if (!_isEmitting) return;
  if (std::exchange(_burstIsDue, false)) {
    for (int i = 0; i < _burst; ++i) EmitOne();
  }
  // A single cycle emits only for what is left of it: at 0.99 s of 1 s, a step of 0.05 s counts as
  // 0.01 s.
  const double emitting = _looping ? seconds : std::clamp(_duration - _cycleTime, 0.0, seconds);
  // Fractions carry over: at 10 a second and steps of 0.016 s the debt grows by 0.16, so the
  // seventh step emits one and keeps 0.12.
  for (_emissionDebt += _rate * emitting; _emissionDebt >= 1; _emissionDebt -= 1) EmitOne();
  _cycleTime += seconds;
  if (_cycleTime < _duration) return;
  // The overshoot is kept, so 5.02 s of a 5 s cycle becomes 0.02 s, and the burst comes in the
  // next step. A looping system with no duration skips this, which avoids a remainder by 0, and
  // gets only its first burst.
  if (_looping && _duration > 0) {
    _cycleTime = std::fmod(_cycleTime, _duration);
    _burstIsDue = true;
  } else if (!_looping) {
    _isEmitting = false;
  }
}

void ParticleSystem::EmitOne() {
  // At the limit the particle is skipped, not postponed, since EmitByTime still takes it off the
  // debt.
  if (_particles.size() >= static_cast<size_t>(_maxParticles)) return;
  // Heading 0 points up and angles run clockwise, as y grows downwards: 90 gives (1, 0). A spread
  // of 30 means up to 15 to either side.
  const double heading = (_direction + Random::Range(-_spread / 2, _spread / 2)) * std::numbers::pi / 180;
  const double speed = Random::Range(_minSpeed, _maxSpeed);
  const double lifetime = Random::Range(_minLifetime, _maxLifetime);
  _particles.push_back({
      .position = {Random::Range(0.0, width()), Random::Range(0.0, height())},
      .velocity = QPointF(std::sin(heading), -std::cos(heading)) * speed,
      .rotation = Random::Range(_minRotation, _maxRotation),
      .angularVelocity = Random::Range(_minSpin, _maxSpin),
      .size = Random::Range(_minSize, _maxSize),
      .startLifetime = lifetime,
      .remainingLifetime = lifetime,
      .frame = _randomStartFrame ? Random::Range(0.0, static_cast<double>(_frames)) : 0,
      .colour = Random::Range(0, static_cast<int>(std::max<qsizetype>(1, _colours.size()))),
  });
}

void ParticleSystem::Survey(const QList<QPointer<ParticleCollider>>& colliders) {
  // Transforms are worked out once per pass, not for each particle. Destroyed colliders and those
  // that cannot be mapped are left out.
  _areas.clear();
  for (const QPointer<ParticleCollider>& collider : colliders) {
    bool isMapped = false;
    const QTransform toCollider = collider ? itemTransform(collider, &isMapped) : QTransform();
    if (isMapped) _areas.emplace_back(collider, toCollider);
  }
}

const ParticleCollider* ParticleSystem::AreaAt(QPointF point) const {
  // Where areas overlap, the first in the list wins, so a particle collides with one collider at
  // most.
  for (const auto& [collider, toCollider] : _areas) {
    if (collider->Contains(toCollider.map(point))) return collider;
  }
  return nullptr;
}

void ParticleSystem::TellOfTriggers() {
  _entering.clear();
  Survey(_triggers);
  if (_areas.empty()) return;
  for (size_t i = 0; i < _particles.size(); ++i) {
    Particle& particle = _particles[i];
    // All triggers count as one area: a particle passing from one straight into another that
    // overlaps it does not enter again.
    const bool inside = AreaAt(particle.position) != nullptr;
    if (inside && !particle.isInsideTrigger) _entering.push_back(static_cast<int>(i));
    particle.isInsideTrigger = inside;
  }
  if (!_entering.empty()) TriggerEntered.Raise();
  // The indices hold for this moment only, so they are dropped before particles are removed.
  _entering.clear();
}

void ParticleSystem::TellOfCollisions() {
  _collisions.clear();
  Survey(_colliders);
  for (Particle& particle : _particles) {
    // A particle that a trigger listener has just killed can no longer collide.
    const ParticleCollider* collider = particle.remainingLifetime > 0 ? AreaAt(particle.position) : nullptr;
    if (!collider) continue;
    _collisions.push_back({.collider = collider, .intersection = particle.position, .velocity = particle.velocity});
    particle.remainingLifetime = 0;
  }
  if (_collisions.empty()) return;
  // NOLINTNEXTLINE(modernize-loop-convert): a listener may change the colliders.
  for (qsizetype i = 0; i < _colliders.size(); ++i) {
    // A guarded copy, as listeners may change the list or destroy the collider; hence the second
    // check after the first event. Each listed collider is told once, however many particles hit
    // it.
    const QPointer<ParticleCollider> collider = _colliders[i];
    const bool wasHit = std::ranges::any_of(
        _collisions, [&](const ParticleCollisionEvent& event) { return event.collider == collider; });
    if (!collider || !wasHit) continue;
    ParticlesCollided.Raise(*collider);
    if (collider) collider->ParticlesCollided.Raise(*this);
  }
  _collisions.clear();
}

void ParticleSystem::RemoveDead() {
  std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EndIfStopped() {
  if (_state != State::Playing || IsAlive()) return;
  // Set before listeners are told, so that one may start the system again without its state being
  // overwritten.
  _state = State::Stopped;
  Stopped.Raise();
  if (_stopAction == StopAction::Destroy) SceneObject::Destroy(this);
}

void ParticleSystem::AskForPicture() {
  // The result is dropped: this only asks for the sheet ahead of drawing, and updatePaintNode
  // copes with having none yet.
  if (!_particles.empty() && !_source.isEmpty()) Sheet();
}

std::shared_ptr<const SpriteSheet> ParticleSystem::Sheet() {
  const bool turns = _minRotation != 0 || _maxRotation != 0 || _minSpin != 0 || _maxSpin != 0;
  const double pixelRatio = Stage::Get() ? Stage::Get()->PixelRatio() : 1;
  return SpriteSheet::Get({.source = _source,
                           .frames = std::max(1, _frames),
                           .turns = turns ? kTurns : 1,
                           .colours = _colours,
                           .framePixels = static_cast<int>(std::ceil(std::max(1.0, _maxSize) * pixelRatio))});
}

QSGNode* ParticleSystem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/) {
  auto* node = static_cast<ParticleNode*>(oldNode);
  const auto sheet = _particles.empty() || _source.isEmpty() ? nullptr : Sheet();
  if (!sheet) {
    // The node is kept without pictures, ready for the next particles.
    if (node) node->Resize(*window(), 0);
    return node;
  }
  if (!node) node = new ParticleNode;
  if (node->sheet != sheet) {
    node->sheet = sheet;
    node->texture.reset(window()->createTextureFromImage(sheet->Image()));
    // The old texture is gone by now, so existing pictures must be pointed at the new one before
    // anything is drawn.
    for (QSGImageNode* picture : node->pictures) picture->setTexture(node->texture.get());
  }
  node->Resize(*window(), _particles.size());

  const int turns = sheet->GetLayout().turns;
  for (size_t i = 0; i < _particles.size(); ++i) {
    const Particle& particle = _particles[i];
    // With a shrink time of 0.5 s, a particle with 0.2 s left is drawn at 0.4 of its size. A time
    // of 0 turns shrinking off.
    const double shrink = _shrinkTime > 0 ? std::clamp(particle.remainingLifetime / _shrinkTime, 0.0, 1.0) : 1;
    const QSizeF size = sheet->DrawnSize(particle.size * shrink);
    // Rounds to the nearest drawn turn: with 16 turns, 100 degrees gives 4.44 and so turn 4.
    // Neither this nor the frame is wrapped here, though both may run past the last cell.
    const int turn = static_cast<int>(std::lround(particle.rotation / 360 * turns));
    node->pictures[i]->setRect({particle.position - QPointF(size.width() / 2, size.height() / 2), size});
    node->pictures[i]->setSourceRect(sheet->Cell(static_cast<int>(std::floor(particle.frame)), turn, particle.colour));
  }
  return node;
}

#include "moc_ParticleSystem.cpp"
