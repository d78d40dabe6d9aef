// Fuzz target of the SetConfig document: any byte string is parsed into a
// fresh EngineSettings. The only exception allowed is XMLException; every
// block taken from the settings' heap must come back.

#include <cstddef>
#include <cstdint>
#include <string>

#include "QV_XMLParser/SetConfigDocument.h"
#include "base/Exceptions.h"
#include "base/MemoryRegion.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  QV::ZBRL::MemoryRegion heap = QV::FuzzSupport::FreshHeap("Pre init");
  {
    QV::EngineSettings settings(&heap);
    QV::SetConfigBuilder builder(settings);
    QV::SetConfigDocument document(&heap, builder);
    try {
      document.Parse(text.c_str());
    } catch (const QV::ZBRL::Exception::XMLException&) {
    }
    // A second parse through the same document starts afresh.
    try {
      document.Parse(text.c_str());
    } catch (const QV::ZBRL::Exception::XMLException&) {
    }
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
