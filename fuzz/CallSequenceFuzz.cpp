// Fuzzes sequences of interface calls on one address object: each step takes
// a call, names, item numbers, sizes and values from the input. Every call
// must answer a status and write nothing past the sizes it is given (the
// sanitizer watches the buffers, which have exactly the size passed).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Quorvat5.h"

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::uint8_t Byte() { return at < size ? data[at++] : 0; }
  std::string Text() {
    const std::size_t n = Byte() % 24;
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(Byte()));
    return s;
  }
};

const char* const kNames[] = {"Street", "Locality", "PostalCode", "Country", "FormattedAddressLine",
                              "RecipientLine", "Residue", "Building", "Count", "ProcessStatus",
                              "GeoCoding", "CASSStatus", "Nothing", ""};

bool Started() {
  return QV_Initialize("<SetConfig><General/></SetConfig>", nullptr, nullptr, nullptr) == 900;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = Started();
  if (!started) return 0;
  QV_HANDLE ao = 0;
  if (QV_GetAddressObject(&ao) != 0) return 0;
  Input in{data, size};
  for (int step = 0; step < 16 && in.at < size; ++step) {
    const std::uint8_t call = in.Byte() % 8;
    const char* name = kNames[in.Byte() % (sizeof kNames / sizeof kNames[0])];
    const std::uint32_t number = in.Byte() % 24;
    const std::uint32_t bufferSize = in.Byte() % 64;
    const std::string value = in.Text();
    std::vector<char> buffer(bufferSize);
    std::vector<QV_WCHAR> wide(bufferSize);
    char* b = bufferSize ? buffer.data() : nullptr;
    QV_WCHAR* w = bufferSize ? wide.data() : nullptr;
    switch (call) {
      case 0: QV_SetInputAddressElement(ao, name, number, nullptr, value.c_str()); break;
      case 1: QV_SetInputAddressLine(ao, name, number, value.c_str()); break;
      case 2: QV_SetInputDataXML(ao, value.c_str()); break;
      case 3: QV_Process(ao); break;
      case 4: QV_GetResultAddressElement(ao, number, name, number, nullptr, b, bufferSize); break;
      case 5: QV_GetResultParameterW(ao, name, w, bufferSize); break;
      case 6: QV_GetResultXML(ao, b, bufferSize); break;
      default: QV_ClearData(ao); break;
    }
    QV_GetExtendedErrorMsg(ao, b, bufferSize);
  }
  QV_ReleaseAddressObject(ao);
  return 0;
}
