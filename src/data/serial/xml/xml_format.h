#pragma once

namespace Game::Core::Serial::Xml {

enum class XmlFormat {
  /// An object is an element named by its class id, inside the element of its key.
  Current,
  /// An object is the element of its key, with a "class" attribute. No game file uses this.
  Older,
};

}  // namespace Game::Core::Serial::Xml
