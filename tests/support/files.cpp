/*
 * Gives tests a scratch folder, small files inside it and a temporary change of locale. The folder
 * is made when a path is first asked for and removed when the process exits normally.
 */
#include "tests/support/files.hpp"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tests {

namespace {

struct ScratchFolder {
  ScratchFolder() {
    // mkdtemp writes the name it chose over the X's in `path` itself.
    if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "magic-square-XXXXXX";
};

}  // namespace

std::string scratchPath(std::string_view name) {
  static const ScratchFolder folder;
  return folder.path + "/" + std::string(name);
}

std::string fileWith(std::string_view contents) {
  static int files = 0;
  std::string path = scratchPath("file-" + std::to_string(++files));
  // The temporary stream closes at the end of this statement, so the contents are written before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

std::string contentsOf(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

InLocale::InLocale(const char* name) {
  if (std::setlocale(LC_CTYPE, name) == nullptr) {
    throw std::runtime_error(std::string("there is no locale ") + name);
  }
}

// Goes back to "C", the locale in which a C program starts, whatever was set before.
InLocale::~InLocale() { std::setlocale(LC_CTYPE, "C"); }

}  // namespace Tests
