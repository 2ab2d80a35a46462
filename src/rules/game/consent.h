#pragma once

#include <optional>
#include <string>

#include "rules/actions/user_action.h"

namespace Game::Data::Gdrp {

/// Runs when the player gives their consent.
class GdrpAcceptAction : public Generated<GdrpAcceptAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "gdrp_accept_action";
};

/// The context of giving consent.
class GdrpAcceptContext : public Generated<GdrpAcceptContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "gdrp_accept_context";
  using Generated::Generated;
};

/// The privacy consent: what the player is asked to accept, and whether they have. The code never
/// writes the flag: the operation of the accept action does.
class GdrpData : public Generated<GdrpData, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "gdrp_data";
  static void Describe(Fields<GdrpData>& fields) {
    fields.Key("privacy_policy_link", &GdrpData::_privacyPolicyLink)
        .Key("terms_of_use_link", &GdrpData::_termsOfUseLink)
        .Key("accept", &GdrpData::_accept)
        .Param("is_accepted", &GdrpData::_isAccepted);
  }
  using Generated::Generated;

  const std::optional<std::string>& PrivacyPolicyLink() const { return _privacyPolicyLink; }
  const std::optional<std::string>& TermsOfUseLink() const { return _termsOfUseLink; }
  GdrpAcceptAction* Accept() const { return _accept; }
  const ParamBool& IsAccepted() const { return _isAccepted; }

 private:
  std::optional<std::string> _privacyPolicyLink;
  std::optional<std::string> _termsOfUseLink;
  GdrpAcceptAction* _accept = nullptr;
  ParamBool _isAccepted;
};

}  // namespace Game::Data::Gdrp
