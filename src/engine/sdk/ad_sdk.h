#pragma once

#include <string>

#include "engine/core/event.h"

namespace Engine {

/// Whether the law of the player's region asks for their consent to advertising.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

/// What the ad SDK has found out by the end of its start-up.
struct AdSdkConfiguration {
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

/// What the game needs of an ad-mediation SDK. Its callbacks arrive on the main thread.
class IAdSdk {
 public:
  virtual ~IAdSdk() = default;

  static IAdSdk& Current();

  Event<const AdSdkConfiguration&> OnInitialized;

  virtual void SetKey(const std::string& key) = 0;
  /// Returns at once; `OnInitialized` follows.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace Engine
