// Temporary files for tests that read real files.
//
// TempFiles makes a fresh directory under the system's temporary directory
// and removes it with everything in it when it goes. Tests write the files
// they need into it; nothing is copied from elsewhere.
//
//     QV::Testing::TempFiles files;
//     std::string path = files.Write("tables/data.md", QV::Testing::PatternBytes(1000));
//
// Thread-safety: one test at a time per object.

#ifndef QV_TESTS_SUPPORT_TEMPFILE_H
#define QV_TESTS_SUPPORT_TEMPFILE_H

#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace QV::Testing {

// n bytes of a fixed pattern in which nearby positions differ, so that a read
// from the wrong offset shows.
inline std::vector<std::uint8_t> PatternBytes(std::size_t n) {
  std::vector<std::uint8_t> bytes(n);
  for (std::size_t i = 0; i < n; ++i) {
    bytes[i] = static_cast<std::uint8_t>((i * 131 + (i >> 8) * 7 + 11) & 0xFF);
  }
  return bytes;
}

// Number of descriptors this process has open, to show that nothing leaks.
inline int OpenDescriptorCount() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir) != nullptr) ++count;
    closedir(dir);
  }
  return count;
}

class TempFiles {
 public:
  TempFiles() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "qv-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_root = pattern;
  }
  ~TempFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;

  const std::string& Root() const { return m_root; }

  // Writes `bytes` to `relative` under the root (creating its directories)
  // and returns the full path.
  std::string Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path path = std::filesystem::path(m_root) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return path.string();
  }

  std::string Write(const std::string& relative, const std::string& text) const {
    return Write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
  }

  std::string PathOf(const std::string& relative) const {
    return (std::filesystem::path(m_root) / relative).string();
  }

 private:
  std::string m_root;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_TEMPFILE_H
