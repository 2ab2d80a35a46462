/*
 * Ties the descriptions of bundles and files to the service that does the work. Loading a file
 * asks its bundle, which has the service download it if it is not ready and then reads the file
 * through the service. The two concrete kinds of bundle differ in the address they fetch from and
 * the folder they unpack to.
 */
#include "content/bundles/content_bundle.h"

#include <fmt/core.h>

#include <stdexcept>

#include "content/bundles/bundle_paths.h"
#include "content/bundles/content_service.h"
#include "data/config/global_settings.h"
#include "framework/services/service_locator.h"
#include "framework/util/assets_util.h"

namespace Game::Data::Content {
namespace {

using Core::Service::AddressBelow;
using Core::Service::ContentService;
using Core::Service::FolderForHash;

ContentService& Service() { return Core::RequireService<ContentService>(); }

}  // namespace

// The base class has no source of its own, so both methods throw until a derived kind overrides
// them.
std::string ContentBundle::Url() const { throw Core::Serial::NotImplementedError(); }

std::string ContentBundle::GetLocalPathName() const { throw Core::Serial::NotImplementedError(); }

bool ContentBundle::IsReady() const { return Service().IsBundleReady(*this); }

// The task keeps using this bundle and `contentFile` after it suspends, so both must outlive it.
Engine::Task<std::string> ContentBundle::ReadFile(const ContentFile* contentFile,
                                                  Engine::Handler<> error) const {
  try {
    if (!IsReady()) co_await Service().DownloadBundle(*this);
    co_return Service().ReadFile(*contentFile, error);
  } catch (const std::exception& failure) {
    // Whatever standard exception was thrown, callers get a `std::runtime_error` that keeps just
    // the message.
    throw std::runtime_error(failure.what());
  }
}

std::string DownloadableContentBundle::Url() const {
  return AddressBelow(Core::Settings::GlobalSettings::Instance().GetContentRemotePath(),
                      Path().value_or(""));
}

std::string DownloadableContentBundle::GetLocalPathName() const {
  // A missing hash becomes an empty one, which `FolderForHash` refuses by throwing. The first
  // folder keeps bundles of the two kinds apart even when their hashes are equal.
  return FolderForHash("downloaded", Hash().value_or(""));
}

std::string StreamingAssetsContentBundle::Url() const {
  // The closing slash matters, as `AddressBelow` puts nothing between the base and the path.
  return AddressBelow(Core::Util::AssetsUtil::GetStreamingAssetsPath() + "Content/",
                      Path().value_or(""));
}

std::string StreamingAssetsContentBundle::GetLocalPathName() const {
  return FolderForHash("streaming", Hash().value_or(""));
}

const ContentBundle& ContentFile::RequireBundle() const {
  return Required(_bundle, fmt::format("The bundle of the file \"{}\"", _path.value_or("")));
}

Engine::Task<std::string> ContentFile::Load(Engine::Handler<> error) const {
  co_return co_await RequireBundle().ReadFile(this, error);
}

}  // namespace Game::Data::Content
