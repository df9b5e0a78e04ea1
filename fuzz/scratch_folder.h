// Intent: give a fuzz target that must go through real files a folder of its own per process,
// so two fuzzing jobs never share one and nothing is left among the player's files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

inline const std::filesystem::path& ScratchFolder(const std::string& target) {
  static const std::filesystem::path folder = [&target] {
    std::filesystem::path f = std::filesystem::temp_directory_path() /
                              ("gin_" + target + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}
