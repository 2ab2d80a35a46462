#pragma once

#include "data/model/static_object.h"
#include "rules/actions/user_action.h"

namespace Game::Data::Modal {

/// Runs when the player says yes to a prompt.
class ModalAcceptAction : public Generated<ModalAcceptAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "modal_accept_action";
};

/// Runs when the player says no to a prompt.
class ModalDiscardAction : public Generated<ModalDiscardAction, Actions::UserAction> {
 public:
  static constexpr std::string_view CLASS_ID = "modal_discard_action";
};

/// The context of `ModalAcceptAction`.
class ModalAcceptContext : public Generated<ModalAcceptContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "modal_accept_context";
  using Generated::Generated;
};

/// The context of `ModalDiscardAction`.
class ModalDiscardContext : public Generated<ModalDiscardContext, Actions::UserActionContext> {
 public:
  static constexpr std::string_view CLASS_ID = "modal_discard_context";
  using Generated::Generated;
};

/// A question that the game may put to the player: when it may be asked, and what each answer does.
/// The parameters are for the game data's rules to remember what happened.
class Modal : public Generated<Modal, StaticObject> {
 public:
  static constexpr std::string_view CLASS_ID = "modal";
  static void Describe(Fields<Modal>& fields) {
    fields.Key("available", &Modal::_available)
        .Key("accept", &Modal::_accept)
        .Key("discard", &Modal::_discard)
        .Param("initialized", &Modal::_initialized)
        .Param("accepted", &Modal::_accepted)
        .Param("discarded", &Modal::_discarded);
  }
  using Generated::Generated;

  Condition::Condition* Available() const { return _available; }
  ModalAcceptAction* Accept() const { return _accept; }
  ModalDiscardAction* Discard() const { return _discard; }

  const ParamInt& Initialized() const { return _initialized; }
  const ParamBool& Accepted() const { return _accepted; }
  const ParamBool& Discarded() const { return _discarded; }

 private:
  Condition::Condition* _available = nullptr;
  ModalAcceptAction* _accept = nullptr;
  ModalDiscardAction* _discard = nullptr;

  ParamInt _initialized;
  ParamBool _accepted;
  ParamBool _discarded;
};

}  // namespace Game::Data::Modal
