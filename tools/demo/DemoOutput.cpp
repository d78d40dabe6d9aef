/*
 * Works in two passes, writing every image and then renaming, with temporaries and files paired by
 * index; either pass removes what is still temporary before it throws.
 */
#include "tools/demo/DemoOutput.h"

#include <cstdio>
#include <fstream>

namespace QV::Demo {

namespace {

// In the target's own folder, since a rename may not cross file systems.
std::string TemporaryName(const std::string& directory, const std::string& name) {
  return directory + "/." + name + ".partial";
}

void RemoveAll(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) std::remove(path.c_str());
}

}  // namespace

void WriteDemoFiles(const std::string& directory, const std::vector<DemoFile>& files) {
  std::vector<std::string> temporaries;
  for (const DemoFile& file : files) {
    const std::string temporary = TemporaryName(directory, file.name);
    temporaries.push_back(temporary);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    // Closing flushes the buffer, so a full disk may show only in the test after it.
    out.close();
    if (!out) {
      RemoveAll(temporaries);
      throw DemoOutputError("cannot write " + temporary);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string target = directory + "/" + files[i].name;
    if (std::rename(temporaries[i].c_str(), target.c_str()) != 0) {
      // Those before i already bear their final names: failing at i = 2 of 5 removes temporaries 2
      // to 4.
      RemoveAll({temporaries.begin() + static_cast<std::ptrdiff_t>(i), temporaries.end()});
      throw DemoOutputError("cannot rename " + temporaries[i] + " to " + target);
    }
  }
}

}  // namespace QV::Demo
