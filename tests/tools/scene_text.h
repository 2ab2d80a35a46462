#pragma once

#include <string>

#include "baker/level.h"

namespace Testing {

/// A scene with `body` on its second line, over a sky that shows up any misplaced patch. It
/// defines the shapes `#flag` and `#dot`.
inline std::string SceneText(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1200 800"><defs>)"
         R"(<linearGradient id="sky" y2="1"><stop stop-color="#9cf"/>)"
         R"(<stop offset="1" stop-color="#fed"/></linearGradient>)"
         R"(<path id="flag" d="M0 0h60v20h-40v60h-20z" fill="currentColor"/>)"
         R"(<rect id="dot" x="-25" y="-25" width="50" height="50" fill="currentColor"/></defs>)"
         R"svg(<rect width="1200" height="800" fill="url(#sky)"/>)svg"
         "\n" +
         body + "</svg>";
}

inline Baker::Level Cut(const std::string& body) {
  Baker::Scene scene(SceneText(body));
  return Baker::CutLevel(scene);
}

}  // namespace Testing
