// The CASS and SupplementaryUS enrichment records of a US result.
#include "usa/CassEnrichmentWriter.h"

#include <cstring>

#include "model/ElementItem.h"
#include "model/ResultStatusTexts.h"
#include "usa/CassProcessor.h"
#include "usa/DeliveryPoint.h"

namespace QV {

namespace {

// Writes `text` (Latin-1) into slot k of the last enrichment record; an
// empty text leaves the slot empty.
void Put(ZBRL::Allocator* allocator, AddressRecord& r, int k, const char* text, std::uint32_t n) {
  ElementItem item(allocator);
  item.value.AssignLatin1(text, n);
  r.SetEnrichmentValue(static_cast<std::uint64_t>(k), item);
}
void Put(ZBRL::Allocator* allocator, AddressRecord& r, int k, const char* text) {
  // Measures with strlen, so this overload needs a non-null, zero-terminated text; the ByteString
  // overload passes the stored length instead.
  Put(allocator, r, k, text, static_cast<std::uint32_t>(std::strlen(text)));
}
void Put(ZBRL::Allocator* allocator, AddressRecord& r, int k, const ByteString& text) {
  // An empty string is passed as a literal of length 0, so the buffer pointer of an empty
  // ByteString is not used.
  Put(allocator, r, k, text.GetLength() == 0 ? "" : text.GetBuffer(), text.GetLength());
}
// With an empty text SetEnrichmentValue is not called for the slot, whereas Put with "" still
// stores an item whose text is empty.
void PutIfSet(ZBRL::Allocator* allocator, AddressRecord& r, int k, const LazyByteString& text) {
  if (text.Get().GetLength() != 0) Put(allocator, r, k, text.Get());
}

const char* YesNo(bool set) { return set ? "Y" : "N"; }
// 1 gives "Y" and 0 gives "N"; any other value, for example -1, gives an empty text, so an
// undecided state is not reported as "N".
const char* TriState(std::int32_t v) { return v == 1 ? "Y" : v == 0 ? "N" : ""; }
bool Is(const LazyByteString& f, const char* v) { return f.Get().Equals(ByteString(nullptr, v)); }

}  // namespace

void WriteCassEnrichment(ZBRL::Allocator* allocator, CassProcessor& p, std::uint64_t index,
                         AddressRecord& r, bool cassComplete) {
  // The length 4 fits both codes and has to change with them.
  r.resultTexts[kCassStatus].AssignLatin1(cassComplete ? "ECA5" : "ECA1", 4);
  // Has to come before the first Put, which writes into the last enrichment record.
  r.AddEnrichment(kCassEnrichmentKind);
  // The index is not checked here; the caller must pass that of an existing candidate.
  CassCandidate& c = *p.Candidates[index];
  // A candidate without a Zip4 value gets no barcode, delivery point or check digit item.
  if (c.Zip4.Get().GetLength() != 0) {
    ByteString scratch(allocator);
    BuildDeliveryPointBarcode(p, scratch);
    Put(allocator, r, kCassBarcode, scratch);
    // Runs before the candidate's DeliveryPoint is read for the slot below.
    AssignDeliveryPoint(p);
    Put(allocator, r, kCassDeliveryPoint, c.DeliveryPoint.Get());
    BuildDeliveryPointCheckDigit(p, scratch);
    Put(allocator, r, kCassDeliveryPointCheckDigit, scratch);
  }
  // Step 185 sets the EWS slot, 177 to 179 set the ZipMove slot, and any other step writes
  // neither.
  switch (p.StepCode) {
    case 185: Put(allocator, r, kCassEwsReturnCode, "Y"); break;
    case 177: Put(allocator, r, kCassZipMoveReturnCode, "Y"); break;
    case 178:
    case 179: Put(allocator, r, kCassZipMoveReturnCode, "N"); break;
    default: break;
  }
  PutIfSet(allocator, r, kCassRecordType, c.RecordType);
  PutIfSet(allocator, r, kCassCarrierRoute, c.CarrierRoute);
  PutIfSet(allocator, r, kCassCongressionalDistrict, c.CongressionalDistrict);
  PutIfSet(allocator, r, kCassLacs, c.LacsIndicator);
  PutIfSet(allocator, r, kCassDpvFootnote1, c.DpvFootnote1);
  PutIfSet(allocator, r, kCassDpvFootnote2, c.DpvFootnote2);
  PutIfSet(allocator, r, kCassDpvFootnote3, c.DpvFootnote3);
  PutIfSet(allocator, r, kCassLacsLinkReturnCode, c.LacsLinkReturnCode);
  PutIfSet(allocator, r, kCassSuiteLinkReturnCode, c.SuiteLinkReturnCode);
  // Written only as "Y"; unlike the four flags below, an unset value leaves no "N".
  if (c.PoBoxOnly != 0) Put(allocator, r, kCassPoBoxOnly, "Y");
  Put(allocator, r, kCassHighriseDefault, YesNo(c.HighriseDefault != 0));
  Put(allocator, r, kCassHighriseExact, YesNo(c.HighriseExact != 0));
  Put(allocator, r, kCassRuralRouteDefault, YesNo(c.RuralRouteDefault != 0));
  Put(allocator, r, kCassRuralRouteExact, YesNo(c.RuralRouteExact != 0));
  // Indexed by DpvConfirmation: 3 gives "S", for example. The range test below keeps values
  // outside 1 to 4 from indexing past the table and turns them into an empty text.
  static constexpr const char* kConfirmation[] = {"", "N", "D", "S", "Y"};
  const char* confirmation =
      c.DpvConfirmation >= 1 && c.DpvConfirmation <= 4 ? kConfirmation[c.DpvConfirmation] : "";
  Put(allocator, r, kCassDpvConfirmation, confirmation);
  // Footnotes 2 and 3 are the ones searched for R7. With DpvConfirmation 4 and an R7, the
  // confirmation slot still says "Y" while the 3553 slot says "N".
  const bool r7 = Is(c.DpvFootnote2, "R7") || Is(c.DpvFootnote3, "R7");
  Put(allocator, r, kCassDpvConfirmation3553,
      YesNo(std::strcmp(confirmation, "Y") == 0 && !r7));
  Put(allocator, r, kCassDpvCmra, TriState(c.DpvCmra));
  Put(allocator, r, kCassDpvPbsa, TriState(c.DpvPbsa));
  Put(allocator, r, kCassDpvDna, TriState(c.DpvDoorNotAccessible));
  Put(allocator, r, kCassDpvNsl, TriState(c.DpvNoStat));
  Put(allocator, r, kCassDpvFalsePositive, TriState(c.DpvFalsePositive));
  Put(allocator, r, kCassDsf2NoStats, TriState(c.Dsf2NoStats));
  Put(allocator, r, kCassDsf2Vacant, TriState(c.Dsf2Vacant));
  ByteString footnotes(allocator);
  // Joined in order without a separator: "AA", "BB" and an empty third footnote give "AABB".
  for (const LazyByteString* f : {&c.DpvFootnote1, &c.DpvFootnote2, &c.DpvFootnote3}) {
    footnotes.Append(f->Get());
  }
  if (footnotes.GetLength() != 0) Put(allocator, r, kCassDpvFootnoteComplete, footnotes);
  Put(allocator, r, kCassRdi, c.RdiState == 1 ? "N" : c.RdiState == 2 ? "Y" : "");
  const ByteString& lacsLink = c.LacsLinkReturnCode.Get();
  // Three outcomes: no return code gives an empty text, "00" gives "N", and any other code gives
  // "Y".
  Put(allocator, r, kCassLacsLinkIndicator,
      lacsLink.GetLength() == 0 ? "" : (Is(c.LacsLinkReturnCode, "00") ? "N" : "Y"));
  // Either default flag is enough for "Y"; with neither the text is empty, not "N" as in the two
  // separate default slots.
  Put(allocator, r, kCassDefaultFlag,
      c.HighriseDefault != 0 || c.RuralRouteDefault != 0 ? "Y" : "");
  Put(allocator, r, kCassElotFlag, c.ElotFlag.Get());
  Put(allocator, r, kCassElotSequence, c.ElotSequence.Get());
}

void WriteSupplementaryUsEnrichment(ZBRL::Allocator* allocator, CassProcessor& p,
                                    std::uint64_t index, AddressRecord& r) {
  // From here on Put addresses this new record, so the CASS slots must be complete before this
  // call if both records are written.
  r.AddEnrichment(kSupplementaryUsEnrichmentKind);
  const CassCandidate& c = *p.Candidates[index];
  PutIfSet(allocator, r, kSupplementaryUsFinanceNumber, c.FinanceNumber);
  PutIfSet(allocator, r, kSupplementaryUsRecordType, c.RecordType);
}

}  // namespace QV
