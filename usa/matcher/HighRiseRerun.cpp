// CassMatcher::RerunWithBaseRecord: a high-rise building matched with a
// unit sign in the input is run through the CASS flow once more, nested,
// on the address line of its base record and the input's unit.
#include "base/Allocator.h"
#include "usa/ByteStringList.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/ReferenceCodes.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

constexpr int kFlagHighRiseDone = 21;

// The nested request, released however the nested run ends.
class NestedRequest {
 public:
  NestedRequest(ZBRL::Allocator* allocator, std::uint64_t maxResultCount)
      : m_allocator(allocator) {
    void* storage = ZBRL::Allocate(allocator, sizeof(CassProcessor));
    m_processor = CassProcessor::Construct(storage, allocator, maxResultCount);
  }
  // Runs on each way out of the rerun, including its early returns, so the nested request never
  // outlives the call.
  ~NestedRequest() { CassProcessor::Destruct({m_allocator, m_processor}); }
  NestedRequest(const NestedRequest&) = delete;
  NestedRequest& operator=(const NestedRequest&) = delete;
  CassProcessor& operator*() const { return *m_processor; }

 private:
  ZBRL::Allocator* m_allocator;
  CassProcessor* m_processor;
};

}  // namespace

// True means that the nested run gave a usable first candidate, or that the last base entry
// compared had the right add-on but named the input's own street. At most one nested run is made
// per call.
bool CassMatcher::RerunWithBaseRecord(CassProcessor& p, std::uint32_t base, const ByteString& zip,
                                      const ByteString& keyTail) {
  ByteString key(zip);
  key.Append(keyTail);
  // The count is raised below on both the outer and the nested request. This keeps a nested run
  // from starting another and the outer request from being run again for its next candidate.
  if (Empty(key) || p.MatcherRetryCount != 0) return false;
  UsWordList streetIds(m_pAllocator), addressIds(m_pAllocator);
  if (!ReadZip4KeyLists(key, base, streetIds, addressIds)) return false;
  // The add-on the base entry must carry: the key's last four characters.
  const std::uint32_t tailAt = key.GetLength() > 4 ? key.GetLength() - 4 : 0;
  const ByteString addOn(m_pAllocator, reinterpret_cast<const char*>(key.GetBuffer()) + tailAt,
                         key.GetLength() - tailAt);
  ByteString inputStreet(p.Parsed.Parts.WholeStreet.Get());
  inputStreet.ToUpper();
  bool result = false;
  for (std::uint64_t j = 0; j < streetIds.Count(); ++j) {
    StreetRecord record;
    ByteStringList entries(m_pAllocator);
    UsWordList lastLines(m_pAllocator);
    if (!ReadUnitEntries(streetIds.Value(j), record, entries, lastLines)) continue;
    std::uint64_t i = 0;
    // The index advances in the loop header, so skipped entries count too. It must stay in step
    // with the node because it selects the last line and the range entry.
    for (const ByteStringList::Node* node = entries.GetFirst(); node != nullptr;
         node = node->next, ++i) {
      const ByteString number(m_pAllocator, Is(node->text, "-") ? "0" : "");
      // Refers either to the node's text or to the local "0", without a copy. Both last until the
      // end of this pass through the loop.
      const ByteString& entry = Empty(number) ? node->text : number;
      if (IsEntryOfOtherZip(lastLines, i) || HoldsRangeSign(entry)) continue;
      CassCandidate temp(m_pAllocator);
      FillCandidateFromRangeEntry(p, temp, record, static_cast<std::int32_t>(i), 0);
      if (!Is(temp.RecordType.Get(), "H") || !Is(temp.BaseAlternateCode.Get(), "B")) continue;
      // Each base entry overwrites the result, so without a nested run the last one compared
      // decides what is returned.
      result = addOn.Equals(temp.Zip4.Get());
      if (!result) continue;
      ByteString text(m_pAllocator);
      // The two id lists run in parallel: the text at j belongs to the street at j, and a missing
      // text counts as id 0.
      const std::uint32_t textId = j < addressIds.Count() ? addressIds.Value(j) : 0;
      if (textId != 0 && textId <= m_usTables.SlotCount(UsTableRoles::kHighRiseTexts)) {
        text = m_usTables.ReadText(UsTableRoles::kHighRiseTexts, textId);
      }
      const std::uint32_t bang = text.FindChar('!');
      // Only the part before the "!" is the street text that is split below.
      if (bang != ByteString::kNotFound) text.Truncate(static_cast<std::int32_t>(bang));
      UsAddressParts parts(m_pAllocator);
      SplitInFour(text, parts.PreDirectional, parts.StreetName, parts.StreetSuffix,
                  parts.PostDirectional);
      parts.JoinStreet();
      const ByteString& street = parts.WholeStreet.Get();
      // The base record names the input's own street: nothing to re-run.
      if (street.Equals(inputStreet)) continue;

      ++p.BaseRecordRunCount;
      ++p.MatcherRetryCount;
      NestedRequest nested(m_pAllocator, p.MaxResultCount);
      CassProcessor& n = *nested;
      n.CertifiedMode = 1;
      ByteString& line = n.Input.DeliveryLine;
      // Entry 100, street OAK ST and unit 5 give the line "100 OAK ST # 5".
      line.Assign(entry);
      line.AppendChar(' ');
      line.Append(street);
      line.Append(ByteString(m_pAllocator, " # "));
      line.Append(p.Parsed.UnitNumber1);
      n.Input.Country.Assign(p.Input.Country);
      n.Input.City.Assign(p.Input.City);
      n.Input.State.Assign(p.Input.State);
      n.Input.Zip.Assign(p.Input.Zip);
      n.Input.LastLine.Assign(p.Input.LastLine);
      ++n.MatcherRetryCount;
      CassProcessor::Run(m_pAllocator, m_pAllocator, m_pDatabaseManager, m_pContextCache,
                         &m_pEmbeddedTables, n, true, this);
      // A first candidate without a carrier route counts as no result. On success the mark goes on
      // this matcher's last candidate, not on one of the nested request's.
      if (n.Candidates.Count() != 0 && !Empty(n.Candidates[0]->CarrierRoute.Get())) {
        if (m_stCandidatesAdded != 0) LastCandidate().MatchFlags[kFlagHighRiseDone] = 1;
        return true;
      }
      return false;
    }
  }
  return result;
}

}  // namespace QV
