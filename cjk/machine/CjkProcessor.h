// CjkProcessor: the CJK processing block of one country (JPN, CHN, TWN,
// KOR, HKG or MAC); an address object holds six, built on its region.
//
// Stand-in: the CJK processing object and its strategy machine replace it.
// Until then a block only keeps its country and the two fields its caller
// sets; construction, reset and destruction allocate and free nothing.
//
//     CjkProcessor block;
//     CjkProcessor::Construct(block, region, 110);   // JPN
//     CjkProcessor::Reset(block);
//     CjkProcessor::Destroy(block);
//
// Thread-safety: a block belongs to its address object and is used under
// the object's mutex.

#ifndef QV_CJK_MACHINE_CJKPROCESSOR_H
#define QV_CJK_MACHINE_CJKPROCESSOR_H

#include <cstdint>

#include "base/Allocator.h"

namespace QV {

struct CjkProcessor {
  ZBRL::Allocator* region = nullptr;
  std::int32_t country = 0;       // CountryIndex of the block
  std::uint8_t active = 0;        // set by the process driver for the address
  std::uint8_t preferScript = 0;  // PreferredScript is DATABASE or POSTAL_ADMIN_ALT

  static void Construct(CjkProcessor& block, ZBRL::Allocator* region, std::int32_t country);
  static void Reset(CjkProcessor& block);
  static void Destroy(CjkProcessor& block);
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_CJKPROCESSOR_H
