// The surroundings of the demonstration-writer tests: a scratch folder made
// for each test and removed after it, the input files written into it, and
// the message a build refuses its input with.

#ifndef QV_TESTS_TOOLS_DEMO_DEMOSCRATCHFOLDER_H
#define QV_TESTS_TOOLS_DEMO_DEMOSCRATCHFOLDER_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/demo/DemoInput.h"

namespace QV::Demo::Testing {

class DemoScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qv_demo_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(m_root); }

  // Writes `text` as the file `name` of the folder; its path.
  std::string Input(const std::string& name, const std::string& text) {
    const std::string path = m_root + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The message of the DemoInputError `build()` throws; empty when none.
  template <typename Build>
  static std::string RefusalOf(Build build) {
    try {
      build();
    } catch (const DemoInputError& e) {
      return e.what();
    }
    return "";
  }

  std::string m_root;
};

}  // namespace QV::Demo::Testing

#endif  // QV_TESTS_TOOLS_DEMO_DEMOSCRATCHFOLDER_H
