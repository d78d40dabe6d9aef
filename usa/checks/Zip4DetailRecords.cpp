/*
 * Looks up the detail records of a ZIP+4 and takes one record text apart. A ZIP+4 key leads to an
 * entry, the entry to record ids, and an id to a text, which ParseZip4DetailRecord spreads over
 * the probe candidate and the Zip4Detail. The parser cuts fields off the front of one shrinking
 * text, so its calls must stay in the record's field order.
 */
#include "usa/checks/Zip4DetailRecords.h"

#include "usa/CassCandidate.h"
#include "usa/matcher/ReferenceCodes.h"

namespace QV {

namespace {

constexpr int kZip4Index = 1;
constexpr int kZip4Entries = 17;
constexpr int kDetailSlots = 14;
constexpr std::uint8_t kRangeMark = 0xA7;

// The text up to the first `separator` into `field`; `rest` keeps what
// follows (empty when there is no separator).
void TakeField(ByteString& rest, const ByteString& separator, ByteString& field) {
  // The tail goes to a string of its own because `rest` is still the text being split.
  ByteString remainder(rest.GetAllocator());
  rest.SplitAt(separator, field, remainder, -1);
  rest.Assign(remainder);
}

}  // namespace

std::uint32_t FindZip4Entry(const AddressDatabaseFile& file, ContextCache* cache,
                            const ByteString& zip4) {
  return FindRecordEntry(file, cache, kZip4Index, zip4);
}

RecordIds ReadZip4Ids(const AddressDatabaseFile& file, ContextCache* cache, std::uint32_t entry) {
  return ReadRecordIds(file, cache, kZip4Entries, entry);
}

ByteString ReadZip4DetailText(ZBRL::Allocator* allocator, const AddressDatabaseFile& file,
                              ContextCache* cache, std::uint32_t id) {
  return ReadRecordText(allocator, file, cache, kDetailSlots, id, kCharsetLatin1);
}

void ParseZip4DetailRecord(const ByteString& text, CassCandidate& probe, bool poBox,
                           Zip4Detail& out) {
  ZBRL::Allocator* a = out.rangeText.GetAllocator();
  const ByteString bar(a, "|");
  const ByteString underscore(a, "_");
  ByteString rest(a, text);
  ByteString field(a);

  TakeField(rest, bar, field);
  // The street field is taken off for a PO box too, so the later fields stay in step; only the
  // probe's street parts are left alone.
  if (!poBox) {
    // Done only once the field is cut off; earlier, the new bars would count as field ends.
    field.Replace(underscore, bar);
    UsAddressParts& parts = probe.Parts;
    SplitInFour(field, parts.PreDirectional, parts.StreetName, parts.StreetSuffix,
                parts.PostDirectional);
  }

  TakeField(rest, bar, field);
  ByteString low(a), high(a), parity(a);
  // "100_198_B" gives low "100" and high "198", and `field` is left holding the parity "B".
  TakeField(field, underscore, low);
  TakeField(field, underscore, high);
  parity.Assign(field);
  out.rangeText.Assign(low);
  if (!high.Equals(low)) out.rangeText.AppendChar('-').Append(high);
  out.bothParities = parity.GetLength() == 1 && parity.GetBuffer()[0] == 'B';

  TakeField(rest, bar, out.unitDesignator);
  TakeField(rest, bar, out.unitRange);
  ByteString recordType(a), route(a);
  TakeField(rest, bar, recordType);
  TakeField(rest, bar, route);
  // Must still be taken, or the city would receive this field's text.
  TakeField(rest, bar, field);  // not used
  for (LazyByteString* target : {&probe.City, &probe.LocalityVariant, &probe.NameUsage,
                                 &probe.LocalityLastLine, &probe.State, &probe.CountyName}) {
    TakeField(rest, bar, field);
    target->Set(field);
  }
  // Waits until here because route and type are read after the range; the route goes first
  // although the record holds the type first.
  out.rangeText.AppendChar(kRangeMark).Append(route).Append(recordType);
}

}  // namespace QV
