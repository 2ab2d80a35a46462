#include "engine/sdk/advertising_id.h"

#include "engine/sdk/installed_sdk.h"

namespace Engine {
namespace {

/// A desktop has no such identifier.
class NoAdvertisingId : public IAdvertisingIdSource {
 public:
  bool Request(Handler<const AdvertisingId&> /*onAnswer*/) override { return false; }
};

}  // namespace

IAdvertisingIdSource& IAdvertisingIdSource::Current() {
  return InstalledSdkOr<IAdvertisingIdSource, NoAdvertisingId>();
}

}  // namespace Engine
