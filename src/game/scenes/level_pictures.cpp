/*
 * Builds the playing field of a level: two pictures one above the other, the progress row and the
 * hint markers. AddPictures and AddProgressRow fill in the handles of the GameView and also give
 * it builder functions, which furnish an object each time the game needs a difference, a progress
 * slot or a passing effect. The animations are started by trigger names, several of them constants
 * of the components, so a builder and its component must use the same ones. The rims listen to the
 * view's events by themselves.
 */
#include <utility>

#include "engine/animation/tracks.h"
#include "engine/graphics/resources.h"
#include "engine/particles/particle_effect.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "game/level/game_view.h"
#include "game/scenes/screens.h"
#include "game/widgets/hud.h"
#include "game/widgets/placement.h"

namespace Veldra::Scenes {
namespace {

namespace Tracks = Engine::Tracks;
using Core::Gameplay::DifferenceView;
using Core::Gameplay::GameView;
using Core::Gameplay::PictureView;
using Engine::AnimationClip;
using Engine::AnimationController;
using Engine::ParticleEffect;
using Engine::ParticleSettings;
using Engine::Vec2;

constexpr Vec2 PICTURE{696, 464};
constexpr float GAP = 14;

// Grows from a fifth of the size past the full size, to 1.25 at 0.18 seconds, and settles at 0.34.
AnimationClip PopIn(SceneObject& object) {
  return {{Tracks::Scale(object, {{0, 0.2F}, {0.18F, 1.25F}, {0.34F, 1}})}};
}

// Starts at full size, unlike PopIn, because the mark is already on show.
AnimationClip Salute(SceneObject& object) {
  return {{Tracks::Scale(object, {{0, 1}, {0.14F, 1.4F}, {0.42F, 1}})}};
}

/// Adds a ring that spreads and fades, as on water.
AnimationClip WithWave(AnimationClip clip, Image& wave) {
  constexpr float SECONDS = 0.5F;
  // The tracks join the clip that was passed in, so the ring and the mark start on one trigger. A
  // wave of 84 spreads from about 50 to about 202.
  clip.tracks.push_back(Tracks::Scale(
      wave.Object(), {{0, 0.6F}, {SECONDS, 2.4F, Engine::ScaleFunction::QuadraticEaseOut}}));
  clip.tracks.push_back(
      Tracks::Tint(wave, Theme::PAPER.WithAlpha(0), Theme::PAPER, {{0, 1}, {SECONDS, 0}}));
  return clip;
}

/// A coloured ring with a pale rim, so that it shows on any picture.
SceneObject& AddRing(SceneObject& parent, float diameter, Color color) {
  auto& ring = parent.AddChild("Ring").Place(Anchor::CENTER, {diameter, diameter});
  Disc(ring, Theme::PAPER).SetBorder(11);
  // The pale border is 11 wide. The band starts 2.5 inside it and is 6 wide, which leaves 2.5 of
  // pale rim on either side.
  Disc(ring.AddChild("Band").Fill(Insets::All(2.5F)), color).SetBorder(6);
  return ring;
}

SceneObject& AddBadge(SceneObject& parent, const std::string& icon, float size, Color color) {
  auto& badge = parent.AddChild("Badge").Place(Anchor::CENTER, {size, size});
  Disc(badge, color);
  AddIcon(badge, icon, size * 0.6F, Engine::WHITE);
  return badge;
}

void BuildDifference(SceneObject& object) {
  object.Add<Button>().DisableFeedback();
  auto& view = object.Add<DifferenceView>();
  view.image = &object.AddChild("Patch").Place(Anchor::CENTER, {}).Add<Image>();
  // Invisible, but it still takes touches, so the tap area need not match the patch that is drawn.
  view.hitbox = &object.AddChild("Hitbox")
                     .Place(Anchor::CENTER, {})
                     .Add<Image>(Engine::TRANSPARENT)
                     .CatchTouches();

  auto& mark = AddRing(object, 84, Theme::MINT);
  // At 28 each way the badge is about 40 from the centre of a ring with radius 42, so it sits on
  // the band. As a child of the ring it pops and grows with it.
  AddBadge(mark, "check", 28, Theme::MINT).SetAnchoredPosition({28, -28});
  view.foundMark = &mark;
  // Transparent until a trigger tints it, so no ring shows before the difference is found.
  auto& wave = Disc(object.AddChild("Wave").Place(Anchor::CENTER, {84, 84}), Engine::TRANSPARENT)
                   .SetBorder(4);
  view.sparks = &object.AddChild("Sparks").Add<ParticleEffect>(Stars(110));
  // Both clips use the same wave: the first for the find itself, the second for the salute at the
  // end.
  object.Add<AnimationController>()
      .AddTrigger(DifferenceView::START, WithWave(PopIn(mark), wave))
      .AddTrigger(DifferenceView::FINAL, WithWave(Salute(mark), wave));
}

void BuildProgressSlot(SceneObject& slot) {
  constexpr float SIZE = 46;
  slot.Place(Anchor::CENTER, {SIZE, SIZE});
  Disc(slot, Theme::GLASS);
  slot.AddChild("Question").Add<Text>("?", 26, Theme::MOONLIGHT);
  auto& sparks = slot.AddChild("Sparks").Add<ParticleEffect>(
      ParticleSettings::Burst({Theme::MINT, Theme::PAPER}, 56));
  // As large as the slot, so it covers the question mark once it shows.
  auto& mark = AddBadge(slot, "check", SIZE, Theme::MINT);

  auto& toggle = slot.Add<Engine::Toggle>().SetMark(mark);
  // The toggle only displays progress; a tap must not change it.
  toggle.SetInteractable(false);
  toggle.DisableFeedback();
  slot.Add<AnimationController>()
      .AddTrigger(ProgressSign::CHECKED, PopIn(mark))
      .AddTrigger(DifferenceView::FINAL, Salute(mark));
  slot.Add<ProgressSign>(sparks);
}

void AddPassingEffect(SceneObject& object, ParticleSettings settings) {
  // These effects are built anew for each use, and without this the finished ones would pile up in
  // the scene.
  settings.destroyWhenFinished = true;
  object.Place(Anchor::CENTER, {}).Add<ParticleEffect>(std::move(settings));
}

void BuildComet(SceneObject& object) {
  AddPassingEffect(object, ParticleSettings::Trail({Theme::MINT, Theme::SUN, Theme::PAPER}));
}

void BuildMiss(SceneObject& object) {
  constexpr float SECONDS = 0.8F;
  auto sparks = ParticleSettings::Burst({Theme::CORAL}, 70);
  // The object is destroyed when its particles finish, and the cross with it. Sharing SECONDS with
  // the fade below keeps the cross from being cut off early.
  sparks.duration = SECONDS;
  AddPassingEffect(object, std::move(sparks));

  auto& cross = AddBadge(object, "cross", 64, Theme::CORAL);
  Disc(cross.AddChild("Rim"), Theme::PAPER).SetBorder(3);
  // The cross pops in by 0.2 seconds, shakes until 0.42, rests until 0.55 and then fades.
  object.Add<AnimationController>().SetDefault(
      {{Tracks::Scale(cross, {{0, 0.4F}, {0.12F, 1.1F}, {0.2F, 1}}),
        Tracks::Rotation(cross, {{0.1F, 0}, {0.18F, 14}, {0.3F, -12}, {0.42F, 0}}),
        Tracks::Alpha(cross, {{0.55F, 1}, {SECONDS, 0}})}});
}

/// The picture's edge flashes at a miss, and glows when the last difference is found.
void AddRim(SceneObject& frame, GameView& view) {
  auto& rim = frame.AddChild("Rim").Add<Image>(Engine::TRANSPARENT);
  rim.SetRadius(Theme::PICTURE_RADIUS).SetBorder(8);
  // `hold` is the time at which the fade begins, and it must be later than 0.06 to keep the keys
  // in order. A miss, with 0.2, is gone at 0.6 seconds; a win, with 2.4, at 2.8.
  const auto glow = [&rim](Color color, float hold) {
    return AnimationClip{{Tracks::Tint(rim, color.WithAlpha(0), color,
                                       {{0, 0.4F}, {0.06F, 1}, {hold, 1}, {hold + 0.4F, 0}})}};
  };
  auto& animator = rim.Object()
                       .Add<AnimationController>()
                       .AddTrigger("Miss", glow(Theme::CORAL, 0.2F))
                       .AddTrigger("Win", glow(Theme::MINT, 2.4F));
  // Both pictures have a rim on the same view, so both flash whichever one was tapped.
  view.OnFail.Add(&animator, [&animator] { animator.SetTrigger("Miss"); });
  view.OnFoundAll.Add(&animator, [&animator] { animator.SetTrigger("Win"); });
}

PictureView& AddPicture(SceneObject& board, std::string name, Vec2 anchor) {
  auto& frame = board.AddChild(std::move(name)).Place(anchor, PICTURE);
  // Cuts off whatever part of the zoomed picture reaches beyond the frame.
  frame.Add<Engine::Clip>(Theme::PICTURE_RADIUS);
  auto& zoomed = frame.AddChild("Zoomed");
  auto& view = frame.Add<PictureView>(frame, zoomed);

  auto& picture = zoomed.AddChild("Picture");
  picture.SetPivot(Anchor::TOP_LEFT);
  view.image = &picture.Add<Image>();
  picture.Add<Button>().DisableFeedback();

  // A child of the frame and not of the zoomed object, so it keeps its size and corner while the
  // picture is zoomed.
  auto& label = frame.AddChild("Zoom").Place(Anchor::BOTTOM_RIGHT, {96, 40}, {-12, 12});
  Disc(label, Theme::SCRIM);
  view.zoomData = &label.Add<Core::Gameplay::ZoomData>();
  view.zoomData->text = &label.AddChild("Percent").Add<Text>("", Theme::SMALL_TEXT, Theme::PAPER);
  return view;
}

SceneObject& AddHintMarker(SceneObject& parent) {
  auto& marker = parent.AddChild("HintMarker").Place(Anchor::CENTER, {});
  auto& ripple = marker.AddChild("Ripple").Place(Anchor::CENTER, {104, 104});
  Disc(ripple, Theme::SUN).SetBorder(6);
  auto& ring = AddRing(marker, 104, Theme::SUN);
  // The ripple closes in on the ring, from about 218 down to 104. It is clear at both ends of the
  // loop, and the ring ends at the size it began with, so the restart does not show.
  marker.Add<AnimationController>().SetDefault(
      {.tracks = {Tracks::Scale(ring, {{0, 1}, {0.5F, 1.08F}, {1, 1}}),
                  Tracks::Scale(ripple, {{0, 2.1F}, {1, 1}}),
                  Tracks::Alpha(ripple, {{0, 0}, {0.6F, 1}, {1, 0}})},
       .loop = true});
  return marker;
}

}  // namespace

ParticleSettings Stars(float radius) {
  auto stars = ParticleSettings::Burst({Theme::SUN, Theme::SUN, Theme::PAPER}, radius);
  stars.sprite = Engine::LoadSprite("ui/icons/star");
  // The stars grow with the burst: a radius of 110 gives widths from 15.4 to 28.6, and 330 gives
  // 46.2 to 85.8.
  stars.width = {radius * 0.14F, radius * 0.26F};
  stars.lifetime = {0.5F, 0.85F};
  stars.spin = {-200, 200};
  return stars;
}

void AddPictures(SceneObject& room, GameView& view) {
  // The board is 696 by 942, which is twice 464 and the gap of 14. Docked to its top and bottom,
  // the pictures leave just that gap.
  auto& board = room.AddChild("Board").Place(Anchor::CENTER, {PICTURE.x, 2 * PICTURE.y + GAP});
  board.Add<UI::ScaleToFit>();
  view.topView = &AddPicture(board, "TopPicture", Anchor::TOP);
  view.bottomView = &AddPicture(board, "BottomPicture", Anchor::BOTTOM);
  // Added after the picture and its zoom label, so that the rim lies over both.
  AddRim(view.topView->Object(), view);
  AddRim(view.bottomView->Object(), view);
  // These are functions and not finished objects; each one runs on the new object that it is to
  // furnish.
  view.differencePrefab = BuildDifference;
  view.foundEffectPrefab = BuildComet;
  view.failEffect = BuildMiss;
}

void AddProgressRow(SceneObject& row, GameView& view) {
  row.Add<Engine::Row>(14);
  view.progress = &row;
  view.progressPrefab = BuildProgressSlot;
}

Core::Gameplay::Hint& AddHintMarkers(SceneObject& parent) {
  auto& markers = parent.AddChild("Hint");
  auto& hint = markers.Add<Core::Gameplay::Hint>();
  hint.topHint = &AddHintMarker(markers);
  hint.bottomHint = &AddHintMarker(markers);
  // Switched off only after both markers are built, so nothing shows until a hint turns the object
  // on.
  markers.SetActive(false);
  return hint;
}

}  // namespace Veldra::Scenes
