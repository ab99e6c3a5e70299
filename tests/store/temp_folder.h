#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ruvello::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("ruvello-store-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << name;
  }

  std::string Read(const std::string& name) const { return ReadFile(path_ / name); }

  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Names of everything in the folder and in its subfolders, sorted, as paths from the folder.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
      names.push_back(entry.path().lexically_relative(path_).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The folder and everything in it, one entry a line in name order: each folder and file with
  // its permissions, each file with its bytes, each link with where it points. When two trees
  // are equal nothing was made, removed, renamed or changed in between.
  std::string Tree() const {
    std::vector<std::string> lines{Describe(std::filesystem::directory_entry(path_), ".")};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
      lines.push_back(Describe(entry, entry.path().lexically_relative(path_).generic_string()));
    }
    std::sort(lines.begin(), lines.end());
    std::string tree;
    for (const std::string& line : lines) tree += line + "\n";
    return tree;
  }

 private:
  static std::string Describe(const std::filesystem::directory_entry& entry,
                              const std::string& name) {
    if (entry.is_symlink()) {
      return name + " -> " + std::filesystem::read_symlink(entry.path()).generic_string();
    }
    std::ostringstream mode;
    mode << std::oct << static_cast<unsigned>(entry.symlink_status().permissions());
    if (entry.is_directory()) return name + "/ " + mode.str();
    // Pipes, devices and sockets are never opened: a pipe would wait for a writer.
    if (!entry.is_regular_file()) {
      return name + " " + mode.str() + " of type " +
             std::to_string(static_cast<int>(entry.symlink_status().type()));
    }
    return name + " " + mode.str() + ": " + ReadFile(entry.path());
  }

  std::filesystem::path path_;
};

// Joins lines with CRLF after each, as the game writes its files.
inline std::string CrlfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace ruvello::testing
