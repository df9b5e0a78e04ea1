// Intent: fail the build's tests when a file under src/ includes a folder that stands above its
// own, so the layering is held by a check and not by a README alone.
//
// Usage: include_direction SRC_FOLDER ORDER_FILE
//
// Rules kept:
// - The order file lists folders top to bottom, one rank a line; folders named on one line are
//   peers and include none of each other. A folder may include its own files and those of every
//   folder on a line below its own.
// - A file belongs to the longest listed folder its path starts with (engine/sdl before
//   engine); a file under src/ in no listed folder is itself a fault, so a new folder cannot slip
//   past the check.
// - An include is read as relative to src/ when that file exists, else to the including file's
//   folder; an include that resolves to neither is not a folder of ours and is left alone.
// - Every fault is printed as `file:line: includes "path" (from -> to)`; the exit code is 1 with
//   any fault, 2 when the arguments or the order file cannot be read.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Order {
  std::map<std::string, int> rank;  // folder -> line number, 0 at the top
};

bool ReadOrder(const fs::path& file, Order& order) {
  std::ifstream in(file);
  if (!in) return false;
  std::string line;
  int rank = 0;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string folder;
    bool any = false;
    while (words >> folder) {
      order.rank[folder] = rank;
      any = true;
    }
    if (any) ++rank;
  }
  return !order.rank.empty();
}

// The listed folder `path` (relative to src/, with '/' separators) lies in, or "".
std::string FolderOf(const Order& order, const std::string& path) {
  std::string best;
  for (const auto& [folder, rank] : order.rank) {
    (void)rank;
    if (path.compare(0, folder.size() + 1, folder + "/") == 0 && folder.size() > best.size())
      best = folder;
  }
  return best;
}

// The file named by a line `#include "name"`, or empty for any other line. Read by hand: the
// standard regex trips a false uninitialised-use warning in this compiler.
std::string QuotedInclude(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return {};
  at = line.find_first_not_of(" \t", at + 1);
  const std::string word = "include";
  if (at == std::string::npos || line.compare(at, word.size(), word) != 0) return {};
  at = line.find_first_not_of(" \t", at + word.size());
  if (at == std::string::npos || line[at] != '"') return {};
  const size_t end = line.find('"', at + 1);
  if (end == std::string::npos || end == at + 1) return {};
  return line.substr(at + 1, end - at - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: include_direction SRC_FOLDER ORDER_FILE\n";
    return 2;
  }
  const fs::path src = argv[1];
  Order order;
  if (!ReadOrder(argv[2], order)) {
    std::cerr << "include_direction: cannot read the folder order in " << argv[2] << "\n";
    return 2;
  }
  int faults = 0;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cc")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, src).generic_string();
    const std::string from = FolderOf(order, name);
    if (from.empty()) {
      std::cout << name << ": lies in no folder of the order\n";
      ++faults;
      continue;
    }
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string target = QuotedInclude(line);
      if (target.empty()) continue;
      std::string resolved;
      if (fs::exists(src / target)) {
        resolved = target;
      } else if (fs::exists(file.parent_path() / target)) {
        resolved = fs::relative(file.parent_path() / target, src).lexically_normal().generic_string();
      } else {
        continue;
      }
      const std::string to = FolderOf(order, resolved);
      if (to == from) continue;
      if (to.empty() || order.rank.at(to) <= order.rank.at(from)) {
        std::cout << name << ":" << number << ": includes \"" << target << "\" (" << from << " -> "
                  << (to.empty() ? "?" : to) << ")\n";
        ++faults;
      }
    }
  }
  if (faults) std::cout << faults << " include(s) against the folder order\n";
  return faults ? 1 : 0;
}
