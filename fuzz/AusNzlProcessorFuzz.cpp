// Fuzz target: the Australian and New Zealand processor's hooks over hostile
// candidates, terms and lookup texts. The first byte picks the country (even
// AUS, odd NZL) and the mode; then records follow, each a kind byte, a
// length byte and that many Latin-1 bytes: kinds 0-5 add to the candidate a
// street name, a house number of the last street, a sub-building, a
// delivery word, a delivery number or a building; kind 6 adds a lookup text
// to the reference file (written after the Australian fixture's own); kind
// 7 sets the street search term; kind 8 compares the text with the
// previous one as delivery words. The candidate then goes through the
// country rules; each delivery entry through the delivery-term hook; the
// walk reads every lookup id of the file; the address type is written.
// Nothing may crash or read outside its buffers; the rules stay within 31
// candidates and depth 6, and comparison codes within 1 to 4.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/DatabaseFile.h"
#include "fuzz/FuzzSupport.h"
#include "processors/countries/aus/CountryProcessorAUS.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/ProcessorSurroundings.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/AustralianReference.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;
using FuzzSupport::Latin1;
using FuzzSupport::Reader;

class FuzzAus : public CountryProcessorAUS {
 public:
  using CountryProcessor::m_currentGroupIds;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_results;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessorAUS::CountryProcessorAUS;
  CandidateRecord& AddCandidate() { return m_candidates.AppendNew(); }
  std::uint64_t CandidateCount() const { return m_candidates.Count() + m_addedCandidates.Count(); }
  std::uint64_t DeepestCopy() const {
    std::uint64_t d = 0;
    for (std::uint64_t i = 0; i < m_addedCandidates.Count(); ++i) {
      if (m_addedCandidates[i].m_ui64RuleDepth > d) d = m_addedCandidates[i].m_ui64RuleDepth;
    }
    return d;
  }
  SearchTerm& StreetTerm() { return m_searchTerms[FindOrAddSearchTerm(kTermStreet, 0)]; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 6000) return 0;
  Reader in{data, size};
  const std::uint8_t options = in.Byte();
  const bool nzl = (options & 1) != 0;
  const std::int32_t country = nzl ? Country::kNZL : Country::kAUS;

  struct Record {
    std::uint8_t kind;
    std::string text;
  };
  std::vector<Record> records;
  for (int n = 0; in.More() && n < 64; ++n) {
    const std::uint8_t kind = in.Byte() % 9;
    records.push_back({kind, in.Text(in.Byte() % 48)});
  }

  // One folder for the process: each input writes its file over the last
  // one (closed by then), instead of making and removing a folder.
  static Testing::TempFiles temp;
  Testing::AustralianReferenceIds ids;
  Testing::ReferenceDataWriter writer =
      Testing::AustralianReference(options & 0x10 ? 0x4000 : 0x1, nzl, &ids);
  std::uint32_t lastLookup = ids.street;
  for (const Record& r : records) {
    if (r.kind == 6) lastLookup = writer.AddLookupString(0, r.text);
  }
  const std::string path = writer.Write(temp, nzl ? "NZL5BI.MD" : "AUS5BI.MD");

  FuzzSupport::RecyclingHeap heap(128u << 20, "Fuzz");
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&heap, ref.Get(), path.c_str(), 0, FormatVersionRange{2, 2816}, false,
                           false, false, 20, "");
  Testing::ProcessorSurroundings around(&heap);
  around.parse.AppendNew();
  FuzzAus p(around.Arguments(&heap, country, 1 + (options >> 1) % 3, &file));

  CandidateRecord& c = p.AddCandidate();
  std::string previous;
  for (const Record& r : records) {
    const UniString u = Latin1(&heap, r.text);
    switch (r.kind) {
      case 0:
        if (c.GetStreetCount() < 6) {
          const std::uint64_t s = c.AddStreetEntry(1u << c.GetStreetCount(), 0, 0);
          c.SetStreetElementListText(s, 2, u);
          c.SetStreetTokenInfo3(s, 1);
        }
        break;
      case 1:
        if (c.GetStreetCount() != 0) {
          const std::uint64_t s = c.GetStreetCount() - 1;
          c.SetStreetPartElementListText(s, c.AddStreetPart(s, 0, 0), 0, u);
        }
        break;
      case 2:
        if (c.GetSubBuildingCount() < 6) {
          const std::uint64_t b = c.AddSubBuildingEntry(1u << c.GetSubBuildingCount(), 0, 0);
          c.SetSubBuildingElementListText(b, 1, u);
          c.SetSubBuildingTokenInfo3(b, 1);
        }
        break;
      case 3:
        if (c.GetDeliveryServiceCount() < 3) {
          c.SetDeliveryServiceElementListText(
              c.AddDeliveryServiceEntry(1u << c.GetDeliveryServiceCount()), 1, u);
        }
        break;
      case 4:
        if (c.GetDeliveryServiceCount() != 0) {
          const std::uint64_t d = c.GetDeliveryServiceCount() - 1;
          c.SetDeliveryServicePartElementListText(d, c.AddDeliveryServicePart(d), 0, u);
        }
        break;
      case 5:
        if (c.GetBuildingCount() < 6) {
          c.SetBuildingElementListText(c.AddBuildingEntry(1u << c.GetBuildingCount(), 0, 0), 1, u);
        }
        break;
      case 7:
        TermText(p.StreetTerm()) = u;
        break;
      case 8: {
        const std::int32_t code =
            CountryProcessorAUS::CompareDeliveryWords(Latin1(&heap, previous), u);
        if (code < 1 || code > 4) std::abort();
        break;
      }
      default:
        break;
    }
    previous = r.text;
  }

  CandidateRecord copy(&heap, c);
  p.PrepareCandidateForRules(copy);
  p.ApplyCountryRules(c);
  if (p.CandidateCount() > 31 || p.DeepestCopy() > 6) std::abort();

  for (std::uint64_t d = 0; d < copy.GetDeliveryServiceCount(); ++d) {
    InputTerm term(&heap);
    TermText(term) = copy.GetDeliveryServiceElementList(d, 1).JoinText();
    NormalizedKey(term) = TermText(term);
    if (copy.GetDeliveryServicePartCount(d) != 0) {
      term.m_usNumberText = copy.GetDeliveryServicePartElementList(d, 0, 0).JoinText();
    }
    term.m_i64Level = static_cast<std::int64_t>(d + 1);
    p.AdjustDeliveryServiceTerm(copy, d, term);
  }

  SelectedEntryIds& list = p.m_currentGroupIds;
  for (std::uint32_t id = 0; id <= lastLookup + 1; ++id) {
    list.ids.Append(StoredIdOf(id));
    list.subIds.Append(StoredIdOf(id % 3));
  }
  list.idCount = lastLookup + 2;
  p.m_ui32TermSummary |= 0x4;
  ProcessorSnapshot snapshot(&heap);
  try {
    // Ids past the lookup table raise the table's assertion.
    p.WalkRemainingIdsForSubBuilding(list, 0, snapshot);
  } catch (const ZBRL::Exception::AssertException&) {
  }

  CandidateRecord& result = p.m_results.AppendNew();
  const CandidateReference reference(&heap);
  p.SetAddressType(result, p.m_matchState, reference);
  return 0;
}
