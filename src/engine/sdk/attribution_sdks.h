#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/sdk/event_parameters.h"

namespace Engine {

/// What an attribution SDK knows of the advertisement that led to this installation.
using AttributionData = std::map<std::string, std::string>;

/// What the game needs of an install-attribution SDK.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;

  static IAttributionSdk& Current();

  /// Raised on the main thread, some time after `Connect`, if there is such an advertisement.
  Event<const AttributionData&> OnDeferredDeepLink;

  virtual void Connect(const std::string& apiKey) = 0;
};

/// The component through which the campaign SDK answers; it reports to a scene object.
class CampaignCallbacks : public Component {
 public:
  Event<const AttributionData&> OnAttribution;
};

/// What the game needs of the second attribution SDK, which also follows what players do later.
class ICampaignSdk {
 public:
  virtual ~ICampaignSdk() = default;

  static ICampaignSdk& Current();

  virtual void SetUserId(const std::string& id) = 0;
  virtual void Initialize(const std::string& developerKey, CampaignCallbacks& callbacks) = 0;
  virtual void Start() = 0;

  virtual void SendEvent(const std::string& name, const EventParameters& values) = 0;
  /// The SDK counts the game as uninstalled when pushes to this token stop arriving.
  virtual void SetUninstallToken(const std::string& token) = 0;
};

/// The attribution SDK of a build that reports to nobody: it writes to the debug log, leaving out
/// the key. No advertisement leads to such a build, so there is never a deep link.
class LocalAttributionSdk : public IAttributionSdk {
 public:
  void Connect(const std::string& apiKey) override;
};

/// The campaign SDK of such a build. It too keeps keys and tokens out of the log.
class LocalCampaignSdk : public ICampaignSdk {
 public:
  void SetUserId(const std::string& id) override;
  void Initialize(const std::string& developerKey, CampaignCallbacks& callbacks) override;
  void Start() override;

  void SendEvent(const std::string& name, const EventParameters& values) override;
  void SetUninstallToken(const std::string& token) override;
};

}  // namespace Engine
