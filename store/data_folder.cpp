#include "store/data_folder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "game/text.h"
#include "store/atomic_file.h"
#include "store/computer_players.h"
#include "store/file_error.h"
#include "store/file_kind.h"
#include "store/hiscores.h"
#include "store/process.h"
#include "store/settings.h"
#include "store/whole_number.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#endif

namespace ruvello {

namespace {

using Native = std::filesystem::path::string_type;

constexpr std::array<const char*, 2> kFilesWithDefaults = {kSettingsFileName, kHiScoreFileName};
#ifdef _WIN32

std::filesystem::path WithVariablesExpanded(const std::wstring& text) {
  const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (needed == 0) return text;
  std::wstring expanded(needed, L'\0');
  const DWORD written = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), needed);
  if (written == 0 || written > needed) return text;
  expanded.resize(written - 1);  // without the closing null
  return expanded;
}

// Puts `partial` in place as `target` unless a file of that name is there by now.
std::error_code MoveInWithoutReplacing(const std::filesystem::path& partial,
                                       const std::filesystem::path& target) {
  if (MoveFileExW(partial.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0) return {};
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
    return std::make_error_code(std::errc::file_exists);
  }
  return std::error_code(static_cast<int>(error), std::system_category());
}

#else

std::filesystem::path WithVariablesExpanded(const std::string& folder) {
  return folder;  // the shell has expanded them already
}

// After a successful link both names stand for the same file, so the caller still has to remove
// `partial`. A taken name comes back as file_exists, which the caller does not treat as a failure.
std::error_code MoveInWithoutReplacing(const std::filesystem::path& partial,
                                       const std::filesystem::path& target) {
  // A hard link is never made over an existing name.
  if (link(partial.c_str(), target.c_str()) == 0) return {};
  if (errno == EEXIST) return std::make_error_code(std::errc::file_exists);
  // File systems without hard links: a rename, while the name is still free.
  std::error_code ignored;
  // symlink_status looks at the name itself, so a link to nowhere also counts as taken.
  if (std::filesystem::symlink_status(target, ignored).type() !=
      std::filesystem::file_type::not_found) {
    return std::make_error_code(std::errc::file_exists);
  }
  std::error_code failure;
  std::filesystem::rename(partial, target, failure);
  return failure;
}

#endif

// `why`: the sentence that says what is wrong with the arguments.
DataFolderOption Refused(const std::string& why) {
  DataFolderOption option;
  option.error = why + "\n" +
                 Translated("File",
                            "Its only option is --data-folder FOLDER, the folder for cfg.dat and "
                            "hi.dat.");
  return option;
}

std::string CannotCopy(const std::filesystem::path& defaultFile,
                       const std::filesystem::path& folder, bool isMissing) {
  return Filled(isMissing ? Translated("File",
                                       "The game's default data file %1 is missing, so it cannot "
                                       "be copied into the data folder %2.")
                          : Translated("File",
                                       "The game's default data file %1 cannot be read, so it "
                                       "cannot be copied into the data folder %2."),
                {PathText(defaultFile), PathText(folder)}) +
         "\n" + Translated("File", "Installing the game again puts the default files back.");
}

std::string CannotWrite(const std::filesystem::path& target, const std::string& reason) {
  return Filled(Translated("File", "The default %1 cannot be copied into the data folder %2 (%3)."),
                {PathText(target.filename()), PathText(target.parent_path()), reason});
}

// The name a default is copied in under before it takes its own: ".hi.dat.1234.new".
std::string PartialCopyName(const std::string& fileName, unsigned long processId) {
  return "." + fileName + "." + std::to_string(processId) + ".new";
}

bool IsDataFileName(std::string_view name) {
  return std::ranges::any_of(kDataFileNames, [&](const char* file) { return name == file; });
}

// The process id in `name` when it is "<base>.<id><ending>"; `base` is then what comes before.
// The callers compare the name with the one that process would write, so a sign or a leading
// zero counts for nothing.
std::optional<unsigned long> IdBefore(std::string_view name, std::string_view ending,
                                      std::string& base) {
  if (!name.ends_with(ending)) return std::nullopt;
  name.remove_suffix(ending.size());
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::optional<std::int64_t> id = ParseWholeNumber(name.substr(dot + 1));
  if (!id || *id < 0) return std::nullopt;
  base = std::string(name.substr(0, dot));
  return static_cast<unsigned long>(*id);
}

// The process that left `name` in the data folder, when it is what an interrupted save or copy
// of a data file leaves: "hi.dat.1234.tmp", ".hi.dat.1234.new" or ".hi.dat.1234.new.1234.tmp".
std::optional<unsigned long> LeftBy(const std::string& name) {
  std::string base;
  if (const std::optional<unsigned long> id = IdBefore(name, ".tmp", base)) {
    if (name != base + TemporaryFileSuffix(*id)) return std::nullopt;
    if (IsDataFileName(base) || LeftBy(base)) return id;
    return std::nullopt;
  }
  if (!name.starts_with('.')) return std::nullopt;
  const std::optional<unsigned long> id = IdBefore(std::string_view(name).substr(1), ".new", base);
  if (id && name == PartialCopyName(base, *id) && IsDataFileName(base)) return id;
  return std::nullopt;
}

// That `folder` could not be made, and why: what its name, or a name on the way to it, is, where
// that is the cause, rather than the system's "File exists" or "Not a directory".
std::string NoFolder(const std::filesystem::path& folder, const std::error_code& failure) {
  const std::string name = PathText(folder);
  for (std::filesystem::path on = folder; on.has_relative_path(); on = on.parent_path()) {
    FileKind kind;
    if (KindOf(on, kind) || kind.type == std::filesystem::file_type::directory) break;
    if (kind.isMissing() && !kind.isLink) continue;
    const std::string subject =
        on == folder ? std::string()
                     : Filled(Translated("File", "%1, on the way to it,"), {PathText(on)});
    return Filled(Translated("File", "The data folder %1 cannot be made: %2."),
                  {name, WhatItIs(kind, Wanted::Folder, subject)});
  }
  return Filled(Translated("File", "The data folder %1 cannot be made (%2)."),
                {name, failure.message()});
}

// Copies `defaultFile` into `folder` under its own name unless that name is taken.
std::optional<std::string> CopyInDefault(const std::filesystem::path& folder,
                                         const std::filesystem::path& defaultFile) {
  const std::filesystem::path target = folder / defaultFile.filename();
  std::error_code failure;
  const std::filesystem::file_type there = std::filesystem::symlink_status(target, failure).type();
  if (there != std::filesystem::file_type::not_found) {
    if (there != std::filesystem::file_type::none) return std::nullopt;
    return Filled(Translated("File", "The data file %1 cannot be looked at (%2)."),
                  {PathText(target), failure.message()});
  }

  std::ifstream in(defaultFile, std::ios::binary);
  if (!in) {
    return CannotCopy(defaultFile, folder, !std::filesystem::exists(defaultFile, failure));
  }
  const std::string contents{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return CannotCopy(defaultFile, folder, false);

  // Written in full under a name of this process's own first, so that the data file appears
  // whole or not at all.
  const std::filesystem::path partial =
      folder / PartialCopyName(PathText(defaultFile.filename()), ProcessId());
  if (const std::optional<FileError> error = WriteFileAtomically(partial, contents)) {
    return CannotWrite(target, error->reason);
  }
  failure = MoveInWithoutReplacing(partial, target);
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
  // A file that another start put there meanwhile is as good as this copy.
  if (failure && failure != std::errc::file_exists) {
    return CannotWrite(target, failure.message());
  }
  return std::nullopt;
}

}  // namespace

DataFolderOption ReadDataFolderOption(const ProgramArguments& arguments) {
  const Native option = std::filesystem::path("--data-folder").native();
  DataFolderOption read;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const Native& argument = arguments[i].native();
    Native folder;
    if (argument == option) {
      if (i + 1 == arguments.size()) {
        return Refused(Translated(
            "File", "The game cannot start: --data-folder is not followed by a folder."));
      }
      folder = arguments[++i].native();
    } else if (argument.starts_with(option) && argument[option.size()] == '=') {
      folder = argument.substr(option.size() + 1);
    } else {
      return Refused(
          Filled(Translated("File", "The game cannot start: it does not know the argument \"%1\"."),
                 {PathText(argument)}));
    }
    if (folder.empty()) {
      return Refused(
          Translated("File", "The game cannot start: the folder after --data-folder is empty."));
    }
    read.folder = WithVariablesExpanded(folder);
  }
  return read;
}

void RemoveLeftoverFiles(const std::filesystem::path& folder) {
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
    const std::optional<unsigned long> id = LeftBy(PathText(entry.path().filename()));
    if (id && (*id == ProcessId() || !ProcessIsRunning(*id))) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

bool HasInstalledDefault(const std::filesystem::path& fileName) {
  return std::ranges::any_of(kFilesWithDefaults,
                             [&](const char* name) { return fileName == name; });
}

std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder,
                                             const std::filesystem::path& defaults) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) return NoFolder(folder, failure);
  for (const char* name : kFilesWithDefaults) {
    if (std::optional<std::string> error = CopyInDefault(folder, defaults / name)) return error;
  }
  return std::nullopt;
}

DataFolder OpenDataFolder(const ProgramArguments& arguments, const std::filesystem::path& startedIn,
                          const std::filesystem::path& defaults) {
  DataFolder data;
  const DataFolderOption option = ReadDataFolderOption(arguments);
  if (!option.error.empty()) {
    data.error = option.error;
    return data;
  }
  if (!option.folder) {
    data.folder = startedIn;
    return data;
  }
  data.folder = (startedIn / *option.folder).lexically_normal();
  data.defaults = defaults;
  if (std::optional<std::string> error = PrepareDataFolder(data.folder, defaults)) {
    data.error = *error;
  }
  return data;
}

}  // namespace ruvello
