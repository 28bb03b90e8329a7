#include "io/disk_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

#include "base/const_text.h"
#include "io/shown_text.h"

namespace aprox::io {
namespace {

std::string Quoted(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return "„" + ShownText(slash == std::string::npos ? path : path.substr(slash + 1)) + "“";
}

// The folder a file is in, as an absolute path.
std::string FolderOf(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path), error);
  return (error ? std::filesystem::path(path) : absolute).parent_path().string();
}

// Why the system refused a path with the error, where the path itself is
// at fault: a name in it or the whole of it longer than the system allows,
// a file named as a folder, links leading round in a circle; otherwise
// nothing.
std::string PathProblem(const std::string& path, int error) {
  static constexpr auto kLongName =
      Joined("název v\u00A0cestě je delší, než systém dovolí (nejvýše ", DecimalText<NAME_MAX, true>(), " bajtů)");
  static constexpr auto kLongPath =
      Joined("cesta je delší, než systém dovolí (nejvýše ", DecimalText<PATH_MAX, true>(), " bajtů)");
  if (error == ENAMETOOLONG) {
    for (std::size_t begin = 0; begin <= path.size();) {
      const std::size_t end = std::min(path.find('/', begin), path.size());
      if (end - begin > NAME_MAX) return std::string(kLongName);
      begin = end + 1;
    }
    return std::string(kLongPath);
  }
  if (error == ENOTDIR) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
      const std::string part = path.substr(0, slash);
      struct stat info {};
      if (::stat(part.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        return "„" + ShownText(part) + "“ je soubor, ne složka";
      }
    }
  }
  if (error == ELOOP) return "odkazy vedou dokola";
  return {};
}

// Why a file could not be written: the path itself (PathProblem), no such
// folder, the folder or the file may not be written to, or the writing
// itself failed (a full disk).
std::string WriteReason(const std::string& path, int error) {
  if (std::string problem = PathProblem(path, error); !problem.empty()) return problem;
  const std::string folder = FolderOf(path);
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return "složka „" + ShownText(folder) + "“ neexistuje";
  }
  return error == EACCES || error == EPERM || error == EROFS ? "chybí oprávnění k zápisu" : "zápis se nezdařil";
}

// Why a file that exists is not one the program reads or writes: anything
// but a regular file; empty for a regular file.
std::string NotRegularReason(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "je to složka";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "je to zařízení, ne soubor";
  if (S_ISFIFO(info.st_mode)) return "je to roura (FIFO), ne soubor";
  if (!S_ISREG(info.st_mode)) return "není to obyčejný soubor";
  return {};
}

// Whether path names the file open as the descriptor.
bool IsOpenAs(const std::string& path, int descriptor) {
  struct stat named {};
  struct stat open {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0 && named.st_dev == open.st_dev &&
         named.st_ino == open.st_ino;
}

// The file a path leads to over links that stand as its last part: the
// link itself is never replaced, also when what it leads to does not exist
// yet. Empty when the links lead round in a circle.
std::string LinkTarget(std::string path) {
  constexpr int kMaxLinks = 40;  // as many as the system follows
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string leads_to(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), leads_to.data(), leads_to.size());
    if (length < 0) return path;
    leads_to.resize(static_cast<std::size_t>(length));
    const std::size_t slash = path.find_last_of('/');
    path = leads_to.starts_with('/') || slash == std::string::npos ? leads_to : path.substr(0, slash + 1) + leads_to;
  }
  return {};
}

// Gives the new file the owner and group of the one it replaces, where the
// program may: only the group (one of the user's own) where the owner cannot
// be kept. Whether either was kept; if not, the file is the user's as any
// new one.
bool KeepOwner(int descriptor, const struct stat& old) {
  return ::fchown(descriptor, old.st_uid, old.st_gid) == 0 ||
         ::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) == 0;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::string OpenError(const std::string& path, std::string_view what) {
  return "Soubor " + Quoted(path) + " nelze otevřít: " + std::string(what) + ".";
}

std::string SaveError(const std::string& path, std::string_view what) {
  return "Soubor " + Quoted(path) + " nelze uložit: " + std::string(what) + ".";
}

ReadResult<std::string> ReadFileStart(const std::string& path, std::size_t limit) {
  ReadResult<std::string> result;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    std::string reason = PathProblem(path, error);
    if (reason.empty()) reason = error == EACCES ? "chybí oprávnění ke čtení" : "neexistuje";
    result.error = OpenError(path, reason);
    return result;
  }
  if (std::string reason = NotRegularReason(info); !reason.empty()) {
    result.error = OpenError(path, reason);
    return result;
  }
  // Opened without waiting, should a pipe have taken the file's place since;
  // what is open is checked again.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    result.error = OpenError(path, "chybí oprávnění ke čtení");
    return result;
  }
  if (::fstat(descriptor, &info) != 0 || !NotRegularReason(info).empty()) {
    ::close(descriptor);
    result.error = OpenError(path, "není to obyčejný soubor");
    return result;
  }
  std::string bytes(limit + 1, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(descriptor);
      result.error = OpenError(path, "čtení se nezdařilo");
      return result;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  ::close(descriptor);
  bytes.resize(filled);
  result.value = std::move(bytes);
  return result;
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  // A link is followed: the file it leads to is replaced, the link stays.
  const std::string target = LinkTarget(path);
  if (target.empty()) return SaveError(path, PathProblem(path, ELOOP));
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
    return SaveError(path, "chybí oprávnění k zápisu");
  }
  // A short name beside the file, so that it fits whatever the file's own
  // name takes of the longest name the system allows.
  const std::size_t slash = target.find_last_of('/');
  std::string temporary = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".aprox-XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return SaveError(path, WriteReason(target, errno));
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  // A new file gets the permissions the user's mask allows; a replaced one
  // keeps its own, and its owner and group.
  mode_t mode = 0666;
  if (replacing) {
    mode = old.st_mode & 07777;
    KeepOwner(descriptor, old);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  const bool written = ::fchmod(descriptor, mode) == 0 && WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
  const int write_error = errno;
  const bool closed = ::close(descriptor) == 0;
  if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = written && closed ? errno : write_error;
    ::unlink(temporary.c_str());
    return SaveError(path, WriteReason(target, error));
  }
  return {};
}

bool IsStandardOutput(const std::string& path) {
  return IsOpenAs(path, STDOUT_FILENO) && !IsOpenAs(path, STDERR_FILENO);
}

std::string OutputProblem(const std::string& path, const std::string& input) {
  struct stat output {};
  if (::stat(path.c_str(), &output) != 0) return {};  // a new file
  if (IsOpenAs(path, STDERR_FILENO)) return "je to standardní chybový výstup, kam jdou hlášení programu";
  if (std::string reason = NotRegularReason(output); !reason.empty()) return reason;
  struct stat read_from {};
  if (!input.empty() && ::stat(input.c_str(), &read_from) == 0 && read_from.st_dev == output.st_dev &&
      read_from.st_ino == output.st_ino) {
    return "je to vstupní soubor, zápis by ho zničil";
  }
  return {};
}

}  // namespace aprox::io
