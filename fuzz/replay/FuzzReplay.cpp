// The replay program of the fuzz targets: runs every file of a target's
// corpus once through the target's entry point, as libFuzzer would run it
// (each input in a heap block of exactly its size), without libFuzzer.
//
//   fuzz_replay <Target> <file or folder>...
//   fuzz_replay --list
//
// A folder stands for its regular files, in name order. Exit status 0 when
// every input ran (a crash, a sanitizer report or a trap of the target ends
// the process instead), 1 on misuse, an unknown target or no input at all:
// every target keeps a seed corpus, so an empty one is a fault too.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/replay/FuzzReplayTargets.h"

namespace {

using QV::FuzzReplay::kTargetCount;
using QV::FuzzReplay::kTargets;
using QV::FuzzReplay::Target;

const Target* Find(const char* name) {
  for (std::size_t i = 0; i < kTargetCount; ++i) {
    if (std::strcmp(kTargets[i].name, name) == 0) return &kTargets[i];
  }
  return nullptr;
}

// The inputs a path stands for; false when it does not exist.
bool Collect(const std::filesystem::path& path, std::vector<std::filesystem::path>& out) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(path, ec)) {
      if (e.is_regular_file(ec)) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    out.insert(out.end(), files.begin(), files.end());
    return !ec;
  }
  if (std::filesystem::is_regular_file(path, ec)) {
    out.push_back(path);
    return true;
  }
  return false;
}

bool Read(const std::filesystem::path& path, std::vector<char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
    for (std::size_t i = 0; i < kTargetCount; ++i) std::printf("%s\n", kTargets[i].name);
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <Target> <file or folder>... | --list\n", argv[0]);
    return 1;
  }
  const Target* target = Find(argv[1]);
  if (target == nullptr) {
    std::fprintf(stderr, "unknown fuzz target %s (--list names them)\n", argv[1]);
    return 1;
  }
  std::vector<std::filesystem::path> inputs;
  for (int i = 2; i < argc; ++i) {
    if (!Collect(argv[i], inputs)) {
      std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
      return 1;
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "%s: no input to replay\n", target->name);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<char> bytes;
  for (const auto& path : inputs) {
    if (!Read(path, bytes)) {
      std::fprintf(stderr, "%s: cannot read\n", path.c_str());
      return 1;
    }
    // A block of exactly the input's size, so that a read past its end is
    // caught by the sanitizer as it would be under libFuzzer.
    const std::size_t size = bytes.size();
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[size == 0 ? 1 : size]);
    if (size != 0) std::memcpy(data.get(), bytes.data(), size);  // an empty file has no data pointer
    std::fprintf(stderr, "%s: %s (%zu bytes)\n", target->name, path.filename().c_str(), size);
    target->run(data.get(), size);
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %zu inputs replayed in %lld ms\n", target->name, inputs.size(),
              static_cast<long long>(ms));
  return 0;
}
