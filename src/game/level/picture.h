#pragma once

#include <memory>
#include <vector>

#include "game/level/difference.h"
#include "game/level/picture_view.h"

namespace Veldra::Core::Gameplay {

using Veldra::Gameplay::Difference;
using Veldra::Gameplay::PictureData;

/// Where and how a picture was tapped.
struct PictureTapContext {
  /// In thousandths of the zoomed picture, from its lower left.
  int touchX = 0;
  int touchY = 0;
  /// By how many per cent it was enlarged.
  int zoom = 0;
  /// 1 for the top picture, 0 for the bottom one.
  int screen = 0;
};

/// The picture being played: which of its differences have been found, and what a tap on it means.
class Picture : public Engine::Tracked {
 public:
  static constexpr int NORMALIZE_TO_INT_PRECISION = 1000;
  static constexpr int ZOOM_TO_INT_PRECISION = 100;

  /// Raised with the difference's index, before it is marked and before the count drops.
  Engine::Event<Difference&, DifferenceView&, PictureTapContext, int> OnFound;
  Engine::Event<Picture&> OnFoundAll;
  /// Not once the last difference has been found.
  Engine::Event<PictureTapContext> OnFail;

  /// Lays the picture out in both views, and keeps it in memory.
  void Init(std::shared_ptr<const PictureData> data, const Engine::Template& differenceTemplate,
            PictureView& top, PictureView& bottom);
  /// Stops listening to the views, as its destruction does too.
  void Dispose();

  const std::vector<Difference>& Differences() const { return _differences; }
  int DifferencesLeft() const { return _differencesLeft; }
  int DifferencesFound() const { return static_cast<int>(_differences.size()) - _differencesLeft; }
  /// Null when all are found.
  const Difference* GetNotFoundDifference() const;
  PictureView& TopView() const { return *_topView; }
  PictureView& BottomView() const { return *_bottomView; }

  /// Zooms out and raises `OnFoundAll` if no difference is left.
  void CheckComplete();
  void ResetZoom(bool immediate) const;

 private:
  void TryFind(Difference& difference, DifferenceView& view);
  void FailHandler(PictureView& view, Engine::Vec2 offset);
  PictureTapContext TapOn(const PictureView& view) const;

  std::shared_ptr<const PictureData> _data;
  std::vector<Difference> _differences;
  std::vector<bool> _found;  ///< By index; set before the handlers of a find run.
  int _differencesLeft = 0;
  Engine::Handle<PictureView> _topView;
  Engine::Handle<PictureView> _bottomView;
};

}  // namespace Veldra::Core::Gameplay
