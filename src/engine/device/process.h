#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// Runs a program in a folder, without a shell and with its output discarded, and waits for it.
/// Gives whether it exited with 0. One that cannot be started is a `std::system_error`.
bool RunProgram(const std::filesystem::path& program, std::vector<std::string> arguments,
                const std::filesystem::path& folder);

}  // namespace Engine
