/*
 * Fills a GraphicsInfo by asking SDL for the driver, OpenGL for its strings and the kernel's files
 * under /sys for the card's numbers. The last two are asked only when the driver is OpenGL or
 * OpenGLES; for others those fields stay zero or empty. Nothing is kept between calls, so Current
 * asks afresh each time.
 */
#include "engine/display/graphics_info.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/global.h"
#include "engine/display/renderer.h"
#include "engine/display/window.h"

namespace Engine {
namespace {

// Indexed by the enum's value, so the order must follow GraphicsApi.
constexpr std::array API_NAMES{"None", "Software", "OpenGL", "OpenGLES", "Other"};
constexpr long long BYTES_PER_MEGABYTE = 1 << 20;

GraphicsApi ApiOf(std::string_view driver) {
  if (driver == "software") return GraphicsApi::Software;
  if (driver == "opengl") return GraphicsApi::OpenGL;
  // The prefix also takes names that go on after it, such as opengles2.
  return driver.starts_with("opengles") ? GraphicsApi::OpenGLES : GraphicsApi::Other;
}

std::string GlText(GLenum name) {
  const auto get = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* text = get ? get(name) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Skips to the first digit, so "OpenGL ES GLSL ES 3.20" is read as 3.2 and gives 32. Text without
// a digit gives 0.
int ShaderLevel(std::string_view version) {
  version.remove_prefix(std::min(version.find_first_of("0123456789"), version.size()));
  double number = 0;
  std::from_chars(version.begin(), version.end(), number);
  return static_cast<int>(std::lround(number * 10));
}

/// Reads a decimal or 0x-prefixed number; 0 if there is none.
long long ReadNumber(const std::filesystem::path& file) {
  std::ifstream stream(file);
  // With no base set, the stream goes by the prefix: 0x10 is read as 16.
  stream.unsetf(std::ios::basefield);
  long long number = 0;
  stream >> number;
  return number;
}

void DescribeCard(GraphicsInfo& info) {
  const std::filesystem::path card = "/sys/class/drm/renderD128/device";
  info.deviceId = static_cast<int>(ReadNumber(card / "device"));
  info.vendorId = static_cast<int>(ReadNumber(card / "vendor"));
  info.memoryMegabytes =
      static_cast<int>(ReadNumber(card / "mem_info_vram_total") / BYTES_PER_MEGABYTE);
}

}  // namespace

std::string_view ToString(GraphicsApi api) { return API_NAMES.at(static_cast<std::size_t>(api)); }

GraphicsInfo GraphicsInfo::Current() {
  const Renderer* renderer = Global<Window>().GetRenderer();
  SDL_RendererInfo device{};
  // Without a renderer the api stays None, which tells this case from a driver that is merely
  // unknown, Other.
  if (!renderer || SDL_GetRendererInfo(&renderer->Device(), &device) != 0) return {};

  GraphicsInfo info{.api = ApiOf(device.name),
                    .name = device.name,
                    .maxTextureSize = std::min(device.max_texture_width, device.max_texture_height),
                    .uvStartsAtTop = true};
  if (info.api == GraphicsApi::OpenGL || info.api == GraphicsApi::OpenGLES) {
    info.name = GlText(GL_RENDERER);
    info.vendor = GlText(GL_VENDOR);
    info.version = GlText(GL_VERSION);
    info.shaderLevel = ShaderLevel(GlText(GL_SHADING_LANGUAGE_VERSION));
    info.uvStartsAtTop = false;
    DescribeCard(info);
  }
  return info;
}

}  // namespace Engine
