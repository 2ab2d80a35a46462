/*
 * Loads a picture's sprites asynchronously and shares them among callers. A request joins the load
 * under way, or reuses data that is still alive, or else starts a routine that reads the document
 * and then decodes the images one by one.
 */
#include "content/levels/picture.h"

#include <exception>
#include <utility>

#include "content/levels/picture_cache.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"

namespace Game::Data::Pictures {

using Veldra::Core::Deferred;
using Veldra::Core::IPromise;
using Veldra::Gameplay::PictureData;

IPromise<Picture::DataPointer> Picture::GetData() {
  if (_loading) return *_loading;

  const Deferred<DataPointer> outcome;
  if (const DataPointer data = _pictureData.lock()) {
    PictureCache::Instance().Use(data);
    return outcome.Resolve(data);
  }
  // Stored before the routine starts: if the load ended within Start, storing it afterwards would
  // leave a settled promise for later calls.
  _loading = outcome.Promise();
  _routines.Start(RunLoad(outcome));
  return outcome.Promise();
}

Engine::Task<> Picture::RunLoad(Deferred<DataPointer> outcome) {
  DataPointer data;
  try {
    // The document outlives the sprites, so a later load goes straight to the images.
    if (!_downloadablePictureData) co_await ReadDocument();
    data = co_await LoadSprites();
  } catch (const std::exception& error) {
    Engine::Log::Error("The picture {} cannot be loaded: {}", Id(), error.what());
    // Cleared before the rejection, so a handler that asks again starts a new load.
    _loading.reset();
    outcome.Reject(std::current_exception());
    co_return;
  }
  _loading.reset();
  _pictureData = data;
  PictureCache::Instance().Use(data);
  outcome.Resolve(data);
}

Engine::Task<> Picture::ReadDocument() {
  const Content::ContentFile& file = Required(_pictureDataJson, "\"picture_data_json\"");
  auto reading = file.Load();
  const std::string json = co_await reading;
  _downloadablePictureData = std::make_unique<PictureDocument>(json, file.Bundle());
}

Engine::Task<Picture::DataPointer> Picture::LoadSprites() {
  const DownloadablePictureData& document = _downloadablePictureData->Root();
  const auto data = std::make_shared<PictureData>();
  auto background = document.Bg()->Load();
  data->Bg = co_await background;

  for (DownloadableDifference* entry : document.differences) {
    auto patch = entry->Load();
    auto sprite = co_await patch;
    data->Differences.push_back({std::move(sprite), entry->Index(), entry->X(), entry->Y()});
    // Checked after each patch, so an oversized picture stops before the rest is decoded; RunLoad
    // turns the throw into a rejection.
    if (data->SizeInBytes() > MAX_DECODED_SIZE) throw DataError("Its images are too large.");
  }
  co_return data;
}

}  // namespace Game::Data::Pictures
