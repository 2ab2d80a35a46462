#pragma once

namespace Game::Data::Item {
class Booster;
class ExpiringItem;
class Resource;
}  // namespace Game::Data::Item

namespace Game::Data::Price {

class IGood;

/// Something that is filled in from a good, according to its kind.
class IGoodForm {
 public:
  virtual ~IGoodForm() = default;

  virtual void FillGood(IGood& good) = 0;
  virtual void FillResource(Item::Resource& resource) = 0;
  virtual void FillBooster(Item::Booster& booster) = 0;
  virtual void FillExpiringItem(Item::ExpiringItem& expiringItem) = 0;
};

/// What a reward can give.
class IGood {
 public:
  virtual ~IGood() = default;

  virtual void FillForm(IGoodForm& form) = 0;
};

}  // namespace Game::Data::Price
