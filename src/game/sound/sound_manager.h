#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/sound/sound.h"

namespace Veldra::Core {

/// The names of the sounds that the game plays.
namespace Sounds {
inline constexpr const char* GAME_AMBIENT = "GameAmbient";
inline constexpr const char* START_MENU_AMBIENT = "StartMenuAmbient";
inline constexpr const char* FOUND_DIFFERENCE = "FoundDifference";
inline constexpr const char* MISS = "Fail";
inline constexpr const char* HINT = "Hint";
inline constexpr const char* TICK = "Tick";
inline constexpr const char* TIME_IS_UP = "TimeIsUp";
inline constexpr const char* LEVEL_COMPLETE = "LevelComplete";
inline constexpr const char* BUTTON_TAP = "ButtonTap";
}  // namespace Sounds

/// Plays the scene's sounds by name. Switching the music off stops every sound, and switching it on
/// brings the last music back. Sound never breaks play: an unknown name is logged, and without a
/// manager nothing is heard.
class SoundManager : public Engine::Component {
 public:
  explicit SoundManager(std::vector<SoundSettings> sounds) : _settings(std::move(sounds)) {}

  /// The running scene's, or null.
  static SoundManager* Instance();

  static Core::Sound* Sound(std::string_view name);
  static void Play(std::string_view name, int index = Core::Sound::NEXT_CLIP);
  static void PlayFade(std::string_view name, int index = Core::Sound::NEXT_CLIP);
  static void Stop();
  static void Stop(std::string_view name);
  /// The callback runs even if there is no such sound.
  static void StopFade(std::string_view name, Engine::Handler<> callback = {});

 private:
  /// As `Sound`, and remembers music for when it is switched on again.
  static Core::Sound* SoundToPlay(std::string_view name);
  void OnCreated() override;
  void OnMusicOptionChanged();

  std::vector<SoundSettings> _settings;
  std::map<std::string, Core::Sound, std::less<>> _sounds;
  Core::Sound* _lastMusic = nullptr;
};

}  // namespace Veldra::Core
