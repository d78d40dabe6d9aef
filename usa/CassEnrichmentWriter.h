// The US enrichment records of a certified result: the CASS record (the
// barcode, delivery point, carrier route, DPV, LACSLink, SuiteLink, eLOT and
// RDI values and the default and exact-match flags of a candidate) with the
// CASSStatus text, and the SupplementaryUS record (finance number, record
// type). They only copy and recode what the run stored in the candidate.
//
//     WriteCassEnrichment(allocator, processor, 0, result, cassComplete);
//     WriteSupplementaryUsEnrichment(allocator, processor, 0, result);
//
// Thread-safety: works on the caller's processor and record.

#ifndef QV_USA_CASSENRICHMENTWRITER_H
#define QV_USA_CASSENRICHMENTWRITER_H

#include <cstdint>

#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

struct CassProcessor;

// The enrichment kinds of the two records.
inline constexpr std::uint32_t kCassEnrichmentKind = 4;
inline constexpr std::uint32_t kSupplementaryUsEnrichmentKind = 1024;

// Slots of the CASS record.
enum CassEnrichmentSlot : int {
  kCassBarcode = 0,
  kCassDeliveryPoint = 1,
  kCassRecordType = 2,
  kCassPoBoxOnly = 3,
  kCassCarrierRoute = 4,
  kCassErrorCode = 5,
  kCassEwsReturnCode = 6,
  kCassCongressionalDistrict = 7,
  kCassDeliveryPointCheckDigit = 8,
  kCassHighriseDefault = 9,
  kCassHighriseExact = 10,
  kCassRuralRouteDefault = 11,
  kCassRuralRouteExact = 12,
  kCassLacs = 13,
  kCassDpvConfirmation = 14,
  kCassDpvCmra = 15,
  kCassDpvPbsa = 16,
  kCassDpvDna = 17,
  kCassDpvNsl = 18,
  kCassDpvConfirmation3553 = 19,
  kCassDpvFalsePositive = 20,
  kCassDpvFootnote1 = 21,
  kCassDpvFootnote2 = 22,
  kCassDpvFootnote3 = 23,
  kCassDpvFootnoteComplete = 24,
  kCassLacsLinkReturnCode = 25,
  kCassSuiteLinkReturnCode = 26,
  kCassZipMoveReturnCode = 27,
  kCassDsf2NoStats = 28,
  kCassDsf2Vacant = 29,
  kCassDefaultFlag = 30,
  kCassLacsLinkIndicator = 31,
  kCassRdi = 32,
  kCassElotFlag = 33,
  kCassElotSequence = 34,
};

// Slots of the SupplementaryUS record this writer fills.
inline constexpr int kSupplementaryUsFinanceNumber = 4;
inline constexpr int kSupplementaryUsRecordType = 5;

// CASSStatus "ECA5" (`cassComplete`) or "ECA1", and the CASS record of
// candidate `index`.
void WriteCassEnrichment(ZBRL::Allocator* allocator, CassProcessor& processor, std::uint64_t index,
                         AddressRecord& result, bool cassComplete);
// The SupplementaryUS record of candidate `index`.
void WriteSupplementaryUsEnrichment(ZBRL::Allocator* allocator, CassProcessor& processor,
                                    std::uint64_t index, AddressRecord& result);

}  // namespace QV

#endif  // QV_USA_CASSENRICHMENTWRITER_H
