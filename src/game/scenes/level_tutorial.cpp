/*
 * Builds the three tutorial steps, their captions and the animated signs they show, and ends with
 * the `Tutorial` that runs over them. Steps go under one parent and captions under another, so the
 * captions can lie above things that the dimmer covers. The signs are passed as builder functions,
 * not as finished objects. Captions and dimmer start inactive.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/animation/tracks.h"
#include "game/scenes/screens.h"
#include "game/tutorial/tutorial_steps.h"

namespace Veldra::Scenes {
namespace {

namespace Steps = Core::Tutorial::TutorialSteps;
namespace Tracks = Engine::Tracks;
using Engine::AnimationController;
using Engine::Axis;

/// A hand that taps at its object's pivot.
void BuildPointingHand(SceneObject& sign) {
  // The sign has no size, so its position is the very point being tapped. The loop starts and ends
  // at -18 and so repeats without a jump.
  sign.Place(Anchor::CENTER, {});
  auto& hand = AddIcon(sign, "hand", 112, Engine::WHITE).Object();
  hand.SetAnchoredPosition({12, -96});
  sign.Add<AnimationController>().SetDefault(
      {.tracks = {Tracks::Move(hand, Axis::Vertical, {{0, -18}, {0.45F, 4}, {0.9F, -18}})},
       .loop = true});
}

/// Two fingertips that move apart.
void BuildPinch(SceneObject& sign) {
  sign.Place(Anchor::CENTER, {240, 76}).SetRotation(30);
  Disc(sign, Theme::SCRIM);
  Engine::AnimationClip spread{.loop = true};
  // `side` mirrors the motion: the left finger goes from -30 to -82, the right from 30 to 82. With
  // a radius of 28 they reach 110, inside the backing's half width of 120. Both share one clip,
  // which keeps them in step.
  for (const float side : {-1.0F, 1.0F}) {
    auto& finger = sign.AddChild("Finger").Place(Anchor::CENTER, {56, 56});
    Disc(finger, Theme::PAPER);
    spread.tracks.push_back(
        Tracks::Move(finger, Axis::Horizontal, {{0.2F, 30 * side}, {1, 82 * side}}));
    // Fingers fade in before they move and are gone by 1.4, which hides the jump back to the
    // start.
    spread.tracks.push_back(Tracks::Alpha(finger, {{0, 0}, {0.2F, 1}, {1.1F, 1}, {1.4F, 0}}));
  }
  sign.Add<AnimationController>().SetDefault(std::move(spread));
}

void BuildHalo(SceneObject& halo) {
  halo.Place(Anchor::CENTER, {140, 140});
  Disc(halo, Theme::SUN.WithAlpha(0.4F));
  halo.Add<AnimationController>().SetDefault(
      {.tracks = {Tracks::Scale(halo, {{0, 0.9F}, {0.5F, 1.2F}, {1, 0.9F}})}, .loop = true});
}

// `Step` must have a `caption` field. The term serves both as the caption object's name and as its
// text key.
template <class Step>
Step& AddStep(SceneObject& lessons, SceneObject& captionArea, const std::string& term) {
  auto& caption = captionArea.AddChild(term);
  Disc(caption, Theme::PAPER);
  Label(caption.AddChild("Text").Fill(Insets::Sides(28, 8)), term, Theme::BODY_TEXT, Theme::INK);
  caption.Add<AnimationController>().SetDefault(
      {{Tracks::Scale(caption, {{0, 1}, {0.14F, 1.05F}, {0.3F, 1}})}});
  caption.SetActive(false);

  auto& step = lessons.AddChild("Step").Add<Step>();
  step.caption = &caption;
  return step;
}

}  // namespace

Core::Tutorial::Tutorial& AddTutorial(SceneObject& parent, SceneObject& captionArea,
                                      Button& hintButton) {
  // Added before the steps, as it must lie beneath whatever they show.
  auto& dimmer = parent.AddChild("Dimmer");
  auto& fade = dimmer.Add<Image>(Theme::SCRIM);
  // It comes straight after the player's first find, and lets that have its moment.
  dimmer.Add<AnimationController>().SetDefault({{Tracks::Alpha(dimmer, {{0.6F, 0}, {1, 1}})}});
  dimmer.SetActive(false);

  auto& find = AddStep<Steps::FoundFirstStep>(parent, captionArea, "tutorial.find");
  find.tapPrefab = BuildPointingHand;
  find.hintButton = &hintButton;

  auto& hint = AddStep<Steps::UseHintStep>(parent, captionArea, "tutorial.hint");
  hint.tapPrefab = BuildPointingHand;
  hint.highlightPrefab = BuildHalo;
  hint.hintButton = &hintButton;
  // Only this step gets the dimmer's image; the other two leave the screen undimmed.
  hint.fade = &fade;

  auto& zoom = AddStep<Steps::ZoomStep>(parent, captionArea, "tutorial.zoom");
  zoom.zoomPrefab = BuildPinch;
  zoom.hintButton = &hintButton;

  // The list gives the order of the lessons: find, hint, zoom.
  return parent.Add<Core::Tutorial::Tutorial>(
      std::vector<Engine::Handle<Core::Tutorial::TutorialStep>>{&find, &hint, &zoom});
}

}  // namespace Veldra::Scenes
