/*
 * Lends each voice a `QSoundEffect` from the idle pool, or a new one, and takes it back when the
 * voice is destroyed. Voices refer to the speaker and its effects, so they must be destroyed
 * before it.
 */
#include "engine/audio/SystemSpeaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QScopeGuard>
#include <QSoundEffect>

namespace {

// The message handler is process-wide, so the guard puts the previous one back on return.
bool HasOutputDevice() {
  // Qt warns when no sound server answers, but a silent machine is no fault.
  const auto handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const auto restore = qScopeGuard([handler] { qInstallMessageHandler(handler); });
  return !QMediaDevices::defaultAudioOutput().isNull();
}

}  // namespace

class SystemSpeaker::EffectVoice final : public Speaker::Voice {
 public:
  EffectVoice(SystemSpeaker& speaker, QSoundEffect& effect) : _speaker(speaker), _effect(effect) {}
  Q_DISABLE_COPY_MOVE(EffectVoice)

  ~EffectVoice() override {
    _effect.stop();
    _speaker._idle.insert(_effect.source(), &_effect);
  }

  void SetVolume(double volume) override { _effect.setVolume(static_cast<float>(volume)); }
  // A clip still loading counts as playing; otherwise `AudioSource` could discard a new one-shot
  // before it was heard.
  bool IsPlaying() const override { return _effect.isPlaying() || _effect.status() == QSoundEffect::Loading; }

 private:
  SystemSpeaker& _speaker;
  QSoundEffect& _effect;
};

std::unique_ptr<Speaker::Voice> SystemSpeaker::Play(const AudioClip& clip, double volume, bool loop) {
  // Asked at the first sound, and the answer is kept, even when it is no.
  if (!_hasDevice) _hasDevice = HasOutputDevice();
  if (!*_hasDevice) return nullptr;

  QSoundEffect* effect = TakeEffect(clip);
  auto voice = std::make_unique<EffectVoice>(*this, *effect);
  voice->SetVolume(volume);
  // Set on every play, because a reused effect keeps the loop count of its last use.
  effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  effect->play();
  return voice;
}

QSoundEffect* SystemSpeaker::TakeEffect(const AudioClip& clip) {
  // `take` removes the effect from the pool, so two live voices never share one.
  if (_idle.contains(clip)) return _idle.take(clip);
  auto* effect = new QSoundEffect(this);
  effect->setSource(clip);
  return effect;
}
