// TryAlternateLastLine: an address that does not match under its own ZIP
// code and city may be listed under another. The ZIP code and street are
// looked up in the street table of US data file 0 ("USA5C102.MD"); the
// first street record whose number range admits the house number gives the
// city and ZIP code of a new last line, and the CASS run is made again on
// it, once per request. When the new run still finds no delivery-point
// data ("A1"), the request's ZIP code and city are put back.
//
// The request's texts read here: the parsed ZIP code, city, state, primary
// number, street parts and first unit (Parsed), the first standard unit
// (Standard); the rebuilt last line is Input.LastLine. The move counts in
// CheckRetryCount, the counter of the checks' retries (the address
// conversion does not run after it), not in ZipRetryCount, which belongs to
// the run's retry on the ZIP code alone.
#include <cstdlib>

#include "refdata/DatabaseManager.h"
#include "usa/CassProcessor.h"
#include "usa/checks/CassRetries.h"
#include "usa/checks/UsDataFileRoles.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

constexpr int kRunSpanishFormB = 20;
constexpr int kRunSpanishFormC = 21;
constexpr int kFlagBaseBonus = 21;
constexpr std::uint32_t kMaxKeyLength = 28;
constexpr std::uint32_t kMaxRecords = 64;
constexpr std::uint32_t kCityField = 7;      // from 0
constexpr std::uint32_t kLowField = 12;
constexpr std::uint32_t kFieldCount = 14;    // the last takes the rest

bool Empty(const ByteString& t) { return t.GetLength() == 0; }

// The decimal value of a text as an unsigned 32-bit number: white space
// skipped, an optional sign, the digits up to the first other character.
std::uint32_t DecimalValue(const ByteString& t) {
  std::uint32_t i = 0;
  const std::uint32_t n = t.GetLength();
  while (i < n && (t.GetCharAt(i) == ' ' || (t.GetCharAt(i) >= 9 && t.GetCharAt(i) <= 13))) ++i;
  bool negative = false;
  if (i < n && (t.GetCharAt(i) == '-' || t.GetCharAt(i) == '+')) negative = t.GetCharAt(i++) == '-';
  std::uint32_t v = 0;
  for (; i < n && t.GetCharAt(i) >= '0' && t.GetCharAt(i) <= '9'; ++i) {
    v = v * 10u + static_cast<std::uint32_t>(t.GetCharAt(i) - '0');  // wraps like the stored form
  }
  return negative ? 0u - v : v;
}

// Field k (from 0) of a "|"-separated record; the last field takes the rest.
ByteString Field(ZBRL::Allocator* a, const ByteString& record, std::uint32_t k) {
  std::uint32_t start = 0;
  for (std::uint32_t f = 0; f < k; ++f) {
    std::uint32_t i = start;
    while (i < record.GetLength() && record.GetCharAt(i) != '|') ++i;
    if (i >= record.GetLength()) return ByteString(a);
    start = i + 1;
  }
  std::uint32_t end = start;
  if (k + 1 < kFieldCount) {
    while (end < record.GetLength() && record.GetCharAt(end) != '|') ++end;
  } else {
    end = record.GetLength();
  }
  ByteString out(a);
  out.AssignSubstring(record, start, end - start);
  return out;
}

// The accepted range admits the number: the parity of one of its ends and
// within it.
bool Admits(std::uint32_t h, std::uint32_t lo, std::uint32_t hi) {
  return ((h & 1u) == (lo & 1u) || (h & 1u) == (hi & 1u)) && lo <= h && h <= hi;
}

ByteString StreetKey(ZBRL::Allocator* a, const CassProcessor& p) {
  const CassParsedFields& in = p.Parsed;
  ByteString key(a, in.Zip);
  for (const LazyByteString* part : {&in.Parts.PreDirectional, &in.Parts.StreetName,
                                     &in.Parts.StreetSuffix, &in.Parts.PostDirectional}) {
    key.Append(part->Get());
  }
  if (MatcherText::Is(p.Standard.UnitType1, "#") && !Empty(p.Standard.UnitNumber1) &&
      Empty(in.UnitType1)) {
    key.AppendChar(' ');
    key.Append(in.UnitNumber1);
  }
  if (key.GetLength() > kMaxKeyLength) key.AssignSubstring(ByteString(a, key), 0, kMaxKeyLength);
  key.ToUpper();
  return key;
}

bool RetryWithAlternateLastLine(CassMatcher& m, CassProcessor& p) {
  const CassParsedFields& in = p.Parsed;
  if (m.m_workItems.Count() == 0 ||
      m.m_workItems[m.m_workItems.Count() - 1]->CandidateIds.Count() == 0 || Empty(in.Zip)) {
    return false;
  }
  ZBRL::Allocator* a = m.m_pAllocator;
  const ByteString key = StreetKey(a, p);
  const UsDatabaseFile* file =
      m.m_pDatabaseManager != nullptr ? m.m_pDatabaseManager->GetCassUsFile(0) : nullptr;
  const UsTableAccess t{a, file, m.m_pBlockCache};
  if (file == nullptr || !t.IsUsable()) return false;
  const std::uint32_t number = t.FindText(UsDataFileRoles::kKeyIndex1, key);
  if (number == 0) return false;
  UsZipRecord record;
  t.ReadZipRecord(record, number);
  const std::uint32_t count = record.idCount < kMaxRecords ? record.idCount : kMaxRecords;
  UsWordList ids(a);
  t.ReadRecordIdList(0, count, record.secondListOffset, ids, false);
  const std::uint32_t h = DecimalValue(in.PrimaryNumber);
  for (std::uint64_t i = 0; i < ids.Count(); ++i) {
    const std::uint32_t id = ids.Value(i);
    const ByteString text = id == 0 ? ByteString(a) : t.ReadText(UsDataFileRoles::kSlotTable1, id);
    if (!Admits(h, DecimalValue(Field(a, text, kLowField)),
                DecimalValue(Field(a, text, kLowField + 1)))) {
      continue;
    }
    ByteString city = Field(a, text, kCityField);
    city.Trim();
    const ByteString zip = Field(a, text, 0);
    const ByteString keptZip(a, in.Zip);
    const ByteString keptCity(a, in.City);
    m.Reset();
    ByteString& line = p.Input.LastLine;
    line.Assign(city);
    if (!Empty(city)) {
      line.AppendChar(' ');
      line.Append(in.State);
      line.AppendChar(' ');
    }
    line.Append(zip);
    ++p.CheckRetryCount;
    p.ResetWorkingState();
    CassProcessor::Run(m.m_pAllocator, m.m_pRegion, m.m_pDatabaseManager, m.m_pBlockCache,
                       &m.m_pEmbeddedTables, p, false, nullptr);
    if (p.Candidates.Count() > 0 && MatcherText::Is(p.Candidates[0]->DpvFootnote1.Get(), "A1")) {
      p.Parsed.Zip.Assign(keptZip);
      p.Parsed.City.Assign(keptCity);
      p.Candidates[0]->Zip.Set(keptZip);
      p.Candidates[0]->City.Set(keptCity);
    }
    return true;
  }
  return false;
}

}  // namespace

bool TryAlternateLastLine(CassMatcher& m, CassProcessor& p) {
  const std::uint8_t* f = p.RunFlags;
  if (f[kRunHasGeneralDelivery] != 0 || f[kRunHasPoBox] != 0 || f[kRunSpanishFormB] != 0 ||
      f[kRunSpanishFormC] != 0 || p.CheckRetryCount != 0 || p.RunDepth > 1) {
    return false;
  }
  if (m.m_stCandidatesAdded > 0 && m.m_candidates[0]->MatchFlags[kFlagBaseBonus] != 0) return false;
  return RetryWithAlternateLastLine(m, p);
}

}  // namespace QV
