#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The interface through which the game draws. The numbers are reported to the statistics server.
enum class GraphicsApi { None = 0, Software = 1, OpenGL = 2, OpenGLES = 3, Other = 4 };

std::string_view ToString(GraphicsApi api);

/// What is known of the graphics device. What is not, which is everything until there is a window,
/// is zero or empty.
struct GraphicsInfo {
  GraphicsApi api = GraphicsApi::None;
  std::string name;
  std::string vendor;
  std::string version;
  /// On the PCI bus.
  int deviceId = 0;
  int vendorId = 0;
  int memoryMegabytes = 0;
  /// The version of the shading language, times ten.
  int shaderLevel = 0;
  int maxTextureSize = 0;
  bool uvStartsAtTop = false;

  static GraphicsInfo Current();
};

}  // namespace Engine
