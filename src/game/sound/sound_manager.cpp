/*
 * Keeps the scene's sounds by name and passes the static calls on to them. `OnCreated` publishes
 * the manager through a global handle and gives each sound an audio source; while there is no
 * manager, the calls play nothing. Playing goes through `SoundToPlay`, which notes the last music
 * for `OnMusicOptionChanged`.
 */
#include "game/sound/sound_manager.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/current_game.h"
#include "rules/game/settings.h"

namespace Veldra::Core {

SoundManager* SoundManager::Instance() {
  return Engine::Global<Engine::Handle<SoundManager>>().Get();
}

Sound* SoundManager::Sound(std::string_view name) {
  auto* self = Instance();
  if (!self) return nullptr;
  if (const auto found = self->_sounds.find(name); found != self->_sounds.end()) {
    return &found->second;
  }
  Engine::Log::Error("There is no sound \"{}\".", name);
  return nullptr;
}

void SoundManager::Play(std::string_view name, int index) {
  if (auto* sound = SoundToPlay(name)) sound->Play(index);
}

void SoundManager::PlayFade(std::string_view name, int index) {
  if (auto* sound = SoundToPlay(name)) sound->PlayFade(index);
}

void SoundManager::Stop() {
  if (auto* self = Instance()) {
    for (auto& [name, sound] : self->_sounds) sound.Stop();
  }
}

void SoundManager::Stop(std::string_view name) {
  if (auto* sound = Sound(name)) sound->Stop();
}

void SoundManager::StopFade(std::string_view name, Engine::Handler<> callback) {
  if (auto* sound = Sound(name)) {
    sound->StopFade(std::move(callback));
  } else {
    callback();
  }
}

Sound* SoundManager::SoundToPlay(std::string_view name) {
  auto* sound = Sound(name);
  // Noted even while music is switched off, as `Play` checks the option only later. Music asked
  // for in silence is therefore heard once the option is switched on. The pointer stays good
  // because a map does not move its entries.
  if (sound && sound->type == SoundType::Music) Instance()->_lastMusic = sound;
  return sound;
}

void SoundManager::OnCreated() {
  Engine::Global<Engine::Handle<SoundManager>>() = this;
  for (const auto& settings : _settings) {
    // For a repeated name the first settings stay in force, and no second audio source is made.
    const auto [entry, isNew] = _sounds.try_emplace(settings.name, settings);
    if (isNew) {
      entry->second.Init(Object().Add<Engine::AudioSource>());
    } else {
      Engine::Log::Error("There are two sounds \"{}\".", settings.name);
    }
  }
  if (const auto* music = FindOption("Music")) {
    music->Value().Subscribe(CurrentUser(), {this, &SoundManager::OnMusicOptionChanged});
  }
}

void SoundManager::OnMusicOptionChanged() {
  if (!OptionIsOn("Music")) {
    Stop();
  } else if (_lastMusic) {
    // Goes on to the sound's next choice: cyclic music that was stopped in clip 0 of three returns
    // with clip 1.
    _lastMusic->PlayFade(Core::Sound::NEXT_CLIP);
  }
}

}  // namespace Veldra::Core
