// Writing the files of one country into the output folder of the
// demonstration-file writer. Each file is written under a temporary name in
// that folder ("." + name + ".partial") and renamed to its own name only
// when every file of the country is complete, so that a failed run leaves
// no partial file and keeps what an earlier run wrote.
//
//     std::vector<DemoFile> files = country.build(inputs);   // may throw
//     WriteDemoFiles(outputDir, files);                        // may throw
//
// Thread-safety: do not write one folder from two calls at once.

#ifndef QV_TOOLS_DEMO_DEMOOUTPUT_H
#define QV_TOOLS_DEMO_DEMOOUTPUT_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace QV::Demo {

struct DemoFile {
  std::string name;                 // "DEU5BI.MD"
  std::vector<std::uint8_t> bytes;  // the whole file
};

// A file that cannot be written or renamed; what() names it.
class DemoOutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes every file of `files` into `directory` (which must exist). On
// failure the temporary files of this call are removed and DemoOutputError
// is thrown; the files renamed before the failure stay (each is whole).
void WriteDemoFiles(const std::string& directory, const std::vector<DemoFile>& files);

}  // namespace QV::Demo

#endif  // QV_TOOLS_DEMO_DEMOOUTPUT_H
