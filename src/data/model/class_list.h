#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/serial/type.h"

namespace Game::Data {

/// The types that the game's documents may name. The application fills one and hands it to the
/// manifest, so that no layer has to know the classes of those above it.
struct ClassList {
  /// Lets a key of some family of classes hold a short text in place of an object.
  struct TextForm {
    const Core::Serial::Type* family;
    std::unique_ptr<Core::Serial::ISerialize> (*makeProxy)(const std::string& text);
  };

  /// Names an interface, and the class that is made where a document holds one.
  struct Implementation {
    std::string_view classId;
    const Core::Serial::Type* contract;
    const Core::Serial::Type* type;
  };

  /// Adds data classes and enumerations.
  template <class... T>
  void Add() {
    (types.push_back(&Core::Serial::TypeOf<T>()), ...);
  }

  /// A text under a key of the class `Family`, or of a listed class derived from it, is read as a
  /// new `Proxy` made from that text.
  template <class Family, class Proxy>
  void AddTextForm() {
    textForms.push_back(
        {&Core::Serial::TypeOf<Family>(), &Core::Serial::Detail::Create<Proxy, std::string>});
  }

  template <class Interface, class T>
  void AddImplementation(std::string_view classId) {
    implementations.push_back(
        {classId, &Core::Serial::TypeOf<Interface>(), &Core::Serial::TypeOf<T>()});
  }

  std::vector<const Core::Serial::Type*> types;
  std::vector<TextForm> textForms;
  std::vector<Implementation> implementations;
};

}  // namespace Game::Data
