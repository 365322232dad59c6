/*
 * Finds the sound named by a deep link or a page message in the handler's list and plays its clip.
 * Both overloads end with true even when nothing was played, so a missing or unknown name is seen
 * in the log alone.
 */
#include "messaging/notification_center/PlaySoundHandler.h"

#include "framework/logging/ULogPrefixer.h"
#include "shell/sound/SoundEffects.h"

namespace {

const ULogPrefixer& Log() {
  static const ULogPrefixer log = ULogPrefixer::Get<PlaySoundHandler>();
  return log;
}

}  // namespace

Task<bool> PlaySoundHandler::HandleAction(DeepLinkInfo link, EventArgsPtr) {
  if (const auto sound = link.TryGetValue("sound")) {
    Play(*sound);
  } else {
    Log().LogError("couldn't play sound because no sound name was provided");
  }
  co_return true;
}

Task<bool> PlaySoundHandler::HandleAction(QString, Json message, std::shared_ptr<const NotificationCenterArgs>) {
  const auto sound = message.find("sound");
  if (sound != message.end() && sound->is_string()) {
    Play(QString::fromStdString(sound->get<std::string>()));
  } else {
    Log().LogError("couldn't play sound because no sound name was provided or the format was wrong");
  }
  co_return true;
}

void PlaySoundHandler::Play(const QString& name) const {
  // The first match wins whatever its letter case, and null entries in the list are skipped.
  const auto entry = std::ranges::find_if(_availableSounds, [&](const SoundEntry* sound) {
    return sound && sound->clipName.compare(name, Qt::CaseInsensitive) == 0;
  });
  // An entry without a clip counts as not found, and so does an empty name that matched an unnamed
  // entry.
  if (entry == _availableSounds.end() || (*entry)->clipName.isEmpty() || (*entry)->clip.isEmpty()) {
    return Log().LogError("could not play " + name + " because it was not found");
  }
  // Checked after the lookup, so an unknown name is logged even while muted.
  if (SoundEffects::IsMuted()) return;
  if (SoundEffects* player = SoundEffects::Instance()) {
    Log().LogVerbose("playing " + name);
    player->PlaySound((*entry)->clip);
  } else {
    Log().LogVerbose("not playing " + name + " because SoundEffects doesn't exist");
  }
}

#include "moc_PlaySoundHandler.cpp"
