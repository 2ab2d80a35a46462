#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/model/generated.h"
#include "engine/core/handler.h"
#include "engine/tasks/task.h"

namespace Game::Data::Content {

class ContentFile;

/// A zip archive of content that is fetched and unpacked on first use. This only describes it; the
/// `ContentService` does the work.
class ContentBundle : public Generated<ContentBundle> {
 public:
  static constexpr std::string_view CLASS_ID = "content_bundle";
  static void Describe(Fields<ContentBundle>& fields) {
    fields.Key("id", &ContentBundle::_id)
        .Key("path", &ContentBundle::_path)
        .Key("hash", &ContentBundle::_hash)
        .Key("expire", &ContentBundle::_expire);
  }
  ContentBundle() = default;

  const std::optional<std::string>& Id() const { return _id; }
  /// Where the archive is, relative to its source.
  const std::optional<std::string>& Path() const { return _path; }
  /// The archive's CRC-32, as 8 lower-case hexadecimal digits.
  const std::optional<std::string>& Hash() const { return _hash; }
  /// In seconds. Nothing acts on it.
  int Expire() const { return _expire; }

  /// The address of the archive. Throws for a path that would lead away from the source.
  virtual std::string Url() const;
  /// The bundle's folder, relative to the content root. Bundles of one kind and hash share it.
  virtual std::string GetLocalPathName() const;

  /// Whether it is unpacked on the device.
  bool IsReady() const;

  /// The file's bytes, after a download if the bundle is not ready. `error` runs before the task
  /// fails on a missing file.
  Engine::Task<std::string> ReadFile(const ContentFile* contentFile, Engine::Handler<> error) const;

 protected:
  explicit ContentBundle(std::string id) : _id(std::move(id)) {}

 private:
  static constexpr int ONE_WEEK = 7 * 24 * 60 * 60;

  std::optional<std::string> _id;
  std::optional<std::string> _path;
  std::optional<std::string> _hash;
  int _expire = ONE_WEEK;
};

/// A bundle on the content server.
class DownloadableContentBundle : public Generated<DownloadableContentBundle, ContentBundle>,
                                  public IObject {
 public:
  static constexpr std::string_view CLASS_ID = "downloadable_content_bundle";
  static void Describe(Fields<DownloadableContentBundle>& fields) {
    fields.Key("size", &DownloadableContentBundle::_size);
  }
  explicit DownloadableContentBundle(std::string id) : Generated(std::move(id)) {}

  /// The archive's size in bytes, as the data declares it.
  int Size() const { return _size; }

  std::string Url() const override;
  std::string GetLocalPathName() const override;

 private:
  int _size = 0;
};

/// A bundle that ships with the build.
class StreamingAssetsContentBundle : public Generated<StreamingAssetsContentBundle, ContentBundle>,
                                     public IObject {
 public:
  static constexpr std::string_view CLASS_ID = "streaming_assets_content_bundle";
  explicit StreamingAssetsContentBundle(std::string id) : Generated(std::move(id)) {}

  std::string Url() const override;
  std::string GetLocalPathName() const override;
};

/// One file inside a bundle.
class ContentFile : public Generated<ContentFile> {
 public:
  static constexpr std::string_view CLASS_ID = "content_file";
  static void Describe(Fields<ContentFile>& fields) {
    fields.Key("bundle", &ContentFile::_bundle).Key("path", &ContentFile::_path);
  }

  ContentBundle* Bundle() const { return _bundle; }
  void SetBundle(ContentBundle* bundle) { _bundle = bundle; }
  /// Throws `DataError` if the file has no bundle.
  const ContentBundle& RequireBundle() const;

  /// Relative to the bundle's folder.
  const std::optional<std::string>& Path() const { return _path; }

  bool isReady() const { return RequireBundle().IsReady(); }

  /// The file's bytes; see `ContentBundle::ReadFile`.
  Engine::Task<std::string> Load(Engine::Handler<> error = {}) const;

 private:
  ContentBundle* _bundle = nullptr;
  std::optional<std::string> _path;
};

/// A content file that others link to by id.
class StaticContentFile : public Generated<StaticContentFile, WithId<ContentFile>> {
 public:
  static constexpr std::string_view CLASS_ID = "static_content_file";
  static void Describe(Fields<StaticContentFile>& fields) {
    fields.Key("id", &StaticContentFile::_id);
  }
  using Generated::Generated;
};

}  // namespace Game::Data::Content
