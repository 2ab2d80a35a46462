#pragma once

#include "content/levels/levels.h"
#include "rules/actions/user_action_context.h"

namespace Game::Data::Pictures {

/// What every event of play reports. Each kind of context lists its keys itself, in its own order.
class PlayContext : public Actions::UserActionContext {
 public:
  using UserActionContext::UserActionContext;

  /// How long the level's countdown has run, in whole seconds.
  int LevelTime() const { return _levelTime; }
  void SetLevelTime(int seconds) { _levelTime = seconds; }

 protected:
  int _levelTime = 0;
};

/// What the start and the end of a level report.
class LevelContext : public PlayContext {
 public:
  using PlayContext::PlayContext;

  Pictures::Level* Level() const { return _level; }
  void SetLevel(Pictures::Level* level) { _level = level; }

 protected:
  Pictures::Level* _level = nullptr;
};

/// What either end of a level reports: the help that the player took.
class LevelEndContext : public LevelContext {
 public:
  using LevelContext::LevelContext;

  int HintsUseCount() const { return _hintsUseCount; }
  void SetHintsUseCount(int count) { _hintsUseCount = count; }

  int AddTimeCount() const { return _addTimeCount; }
  void SetAddTimeCount(int count) { _addTimeCount = count; }

 protected:
  int _hintsUseCount = 0;
  int _addTimeCount = 0;
};

/// What a tap on a picture reports.
class TapContext : public PlayContext {
 public:
  using PlayContext::PlayContext;

  // In thousandths of the picture's width and height.
  int TouchX() const { return _touchX; }
  void SetTouchX(int touchX) { _touchX = touchX; }
  int TouchY() const { return _touchY; }
  void SetTouchY(int touchY) { _touchY = touchY; }

  /// By how many per cent the picture is enlarged.
  int Zoom() const { return _zoom; }
  void SetZoom(int zoom) { _zoom = zoom; }

  /// 1 for the top picture, 0 for the bottom one.
  int Screen() const { return _screen; }
  void SetScreen(int screen) { _screen = screen; }

 protected:
  int _touchX = 0;
  int _touchY = 0;
  int _zoom = 0;
  int _screen = 0;
};

/// The context of `StartLevelAction`.
class StartLevelContext : public Generated<StartLevelContext, LevelContext> {
 public:
  static constexpr std::string_view CLASS_ID = "start_level_context";
  static void Describe(Fields<StartLevelContext>& fields) {
    fields.Key("level", &StartLevelContext::_level)
        .Key("level_time", &StartLevelContext::_levelTime);
  }
  using Generated::Generated;
};

/// The context of `FinishLevelAction`.
class FinishLevelContext : public Generated<FinishLevelContext, LevelEndContext> {
 public:
  static constexpr std::string_view CLASS_ID = "finish_level_context";
  static void Describe(Fields<FinishLevelContext>& fields) {
    fields.Key("level", &FinishLevelContext::_level)
        .Key("hints_use_count", &FinishLevelContext::_hintsUseCount)
        .Key("add_time_count", &FinishLevelContext::_addTimeCount)
        .Key("level_time", &FinishLevelContext::_levelTime);
  }
  using Generated::Generated;
};

/// The context of `FailLevelAction`.
class FailLevelContext : public Generated<FailLevelContext, LevelEndContext> {
 public:
  static constexpr std::string_view CLASS_ID = "fail_level_context";
  static void Describe(Fields<FailLevelContext>& fields) {
    fields.Key("level", &FailLevelContext::_level)
        .Key("force", &FailLevelContext::_force)
        .Key("hints_use_count", &FailLevelContext::_hintsUseCount)
        .Key("add_time_count", &FailLevelContext::_addTimeCount)
        .Key("level_time", &FailLevelContext::_levelTime);
  }
  using Generated::Generated;

  /// 1 when the player leaves for the menu, 0 when the level is reloaded.
  int Force() const { return _force; }
  void SetForce(int force) { _force = force; }

 private:
  int _force = 0;
};

/// The context of `DifferenceFoundAction`.
class DifferenceFoundContext : public Generated<DifferenceFoundContext, TapContext> {
 public:
  static constexpr std::string_view CLASS_ID = "difference_found_context";
  static void Describe(Fields<DifferenceFoundContext>& fields) {
    fields.Key("difference_index", &DifferenceFoundContext::_differenceIndex)
        .Key("touch_x", &DifferenceFoundContext::_touchX)
        .Key("touch_y", &DifferenceFoundContext::_touchY)
        .Key("zoom", &DifferenceFoundContext::_zoom)
        .Key("screen", &DifferenceFoundContext::_screen)
        .Key("level_time", &DifferenceFoundContext::_levelTime);
  }
  using Generated::Generated;

  /// The difference's number less one.
  int DifferenceIndex() const { return _differenceIndex; }
  void SetDifferenceIndex(int index) { _differenceIndex = index; }

 private:
  int _differenceIndex = 0;
};

/// The context of `DifferenceFailAction`.
class DifferenceFailContext : public Generated<DifferenceFailContext, TapContext> {
 public:
  static constexpr std::string_view CLASS_ID = "difference_fail_context";
  static void Describe(Fields<DifferenceFailContext>& fields) {
    fields.Key("touch_x", &DifferenceFailContext::_touchX)
        .Key("touch_y", &DifferenceFailContext::_touchY)
        .Key("zoom", &DifferenceFailContext::_zoom)
        .Key("screen", &DifferenceFailContext::_screen)
        .Key("level_time", &DifferenceFailContext::_levelTime);
  }
  using Generated::Generated;
};

/// The context of `ActivateLevelsPackAction`.
class ActivateLevelsPackContext
    : public Generated<ActivateLevelsPackContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "activate_levels_pack_context";
  using Generated::Generated;
};

/// The context of `ResetNewBonusMarkerAction`.
class ResetNewBonusMarkerContext
    : public Generated<ResetNewBonusMarkerContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "reset_new_bonus_marker_context";
  using Generated::Generated;
};

/// The context of `UpdateLastInteractionTimeToCurrentAction`.
class UpdateLastInteractionTimeToCurrentContext
    : public Generated<UpdateLastInteractionTimeToCurrentContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "update_last_interaction_time_to_current_context";
  using Generated::Generated;
};

}  // namespace Game::Data::Pictures
