// CjkProcessor: the CJK processing block of one country (JPN, CHN, TWN,
// KOR, HKG or MAC); an address object holds six, built on its region.
//
// Construction builds the block's strategy machine (CjkMachine) on the
// process-wide default allocator, with the address object's region for its
// work items; reset drops the work items; destruction tears the machine
// down.
//
// Stand-in: the CJK processor's input loading, run and result writing
// replace the rest. Until then a block keeps the two fields its caller sets
// and its delimiters; a run parses nothing and the block writes a copy of
// the input as its one candidate.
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
#include "model/AddressRecord.h"

namespace QV {

class CjkMachine;

struct CjkProcessor {
  CjkProcessor() = default;
  // Tears the machine down when its owner did not (an owner whose own
  // construction failed after this block was built).
  ~CjkProcessor() { Destroy(*this); }
  CjkProcessor(const CjkProcessor&) = delete;
  CjkProcessor& operator=(const CjkProcessor&) = delete;

  ZBRL::Allocator* region = nullptr;
  std::int32_t country = 0;       // CountryIndex of the block
  std::uint8_t active = 0;        // set by the process driver for the address
  std::uint8_t preferScript = 0;  // PreferredScript is DATABASE or POSTAL_ADMIN_ALT

  std::uint32_t inputDelimiter = 7;   // FormatDelimiter codes 0 to 7
  std::uint32_t outputDelimiter = 7;
  const AddressRecord* loaded = nullptr;  // the input whose text was loaded
  CjkMachine* machine = nullptr;          // on the long-lived allocator

  // Builds the block's machine: `longLived` for the machine parts, `perCall`
  // for the work items and per-call data. Throws OutOfMemoryException with
  // nothing left allocated.
  static void Construct(CjkProcessor& block, ZBRL::Allocator* longLived,
                        ZBRL::Allocator* perCall, std::int32_t country);
  // As above with the process-wide default allocator as `longLived`.
  static void Construct(CjkProcessor& block, ZBRL::Allocator* region, std::int32_t country);
  static void Reset(CjkProcessor& block);
  static void Destroy(CjkProcessor& block);

  static void SetInputDelimiter(CjkProcessor& block, std::uint32_t code);
  static void SetOutputDelimiter(CjkProcessor& block, std::uint32_t code);
  // Loads the complete-address text of `input`; true when no element or
  // line other than the AddressComplete (and its formatted lines) was given.
  static bool LoadCompleteAddress(CjkProcessor& block, const AddressRecord& input);
  // Parses the loaded input (with reference data when `request` is given).
  static void Run(CjkProcessor& block, std::int32_t pass, const void* request);
  // Writes the parse into the last record of `target` and adds a record for
  // each further candidate.
  static void WriteCandidates(CjkProcessor& block, ZBRL::Allocator* allocator,
                              const AddressRecord& input, AddressRecordList& target);
};

}  // namespace QV

#endif  // QV_CJK_MACHINE_CJKPROCESSOR_H
