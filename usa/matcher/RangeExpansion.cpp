// CassMatcher::ExpandCandidateRanges and ExpandRangeText: a matched group
// of street-record names ("1+9|11+19") turned into result candidates of the
// request, one per primary number, within a quota of numbers per group and
// the request's result slots.
//
// Range texts: "low+high" every number, "low=high" and "low~high" every
// second number. With RangesToExpand ALL and FlexibleRangeExpansion ON the
// last number written keeps the rest of the range open ("3-9").
#include <cstdint>
#include <cstdio>

#include "usa/ByteStringList.h"
#include "usa/CassProcessor.h"
#include "usa/CassSteps.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {

namespace {

using namespace MatcherText;

constexpr int kFlagLocalitySimilar = 6;
constexpr int kFlagZipEqualsInput = 13;
constexpr int kFlagLocalityKnown = 14;
constexpr int kFlagExpanded = 19;
constexpr int kFlagZipAgrees = 31;
constexpr int kFlagLocalityScored = 32;
constexpr int kFlagThirdLastLine = 33;
constexpr int kFlagSeveralResults = 34;
constexpr int kRunZipPresent = 7;
constexpr std::int32_t kStepRangeCompletion = 224;
// The most numbers one range text expands to: a quota above it counts as
// this many (a request never has this many result slots).
constexpr std::uint32_t kMaxExpandedNumbers = 100000;

// The position of the first of the characters at a position above 0.
std::uint32_t OperatorAt(const ByteString& text, char op) {
  for (std::uint32_t i = 1; i < text.GetLength(); ++i) {
    if (static_cast<char>(text.GetBuffer()[i]) == op) return i;
  }
  return ByteString::kNotFound;
}

// An optional sign and the decimal digits after it (at most 18 of them
// count, so the value never overflows).
std::int64_t DecimalValue(const char* text, std::uint32_t length) {
  std::uint32_t i = 0;
  bool negative = false;
  if (i < length && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  std::int64_t v = 0;
  for (std::uint32_t digits = 0; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (digits++ < 18) v = v * 10 + (text[i] - '0');
  }
  return negative ? -v : v;
}

void WriteDecimal(ByteString& out, std::int64_t v) {
  char buffer[24];
  const int n = std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(v));
  out.Assign(ByteString(out.GetAllocator(), buffer, static_cast<std::uint32_t>(n)));
}

bool ScopeIsLocalityOrStreet(const CassProcessor& p) {
  return p.LocalityLevelScope != 0 || p.StreetLevelScope != 0;
}

// The result slots of the request during one expansion.
class ResultSlots {
 public:
  ResultSlots(CassProcessor& p, CassCandidate& group) : p_(p), group_(group) {}

  CassCandidate& Last() { return *p_.Candidates[p_.ResultCount - 1]; }
  CassCandidate& Previous() { return *p_.Candidates[p_.ResultCount - 2]; }
  bool Full() const { return p_.ResultCount >= p_.Candidates.Count(); }

  // A new slot when the last one in use holds a result; false when none
  // was needed. `withZip`: a ZIP code counts as a result too. A slot is
  // never opened beyond the request's candidates (*refused then).
  bool Open(bool withZip, bool* refused) {
    CassCandidate& last = Last();
    const bool used = !Empty(last.PrimaryNumber.Get()) || !Empty(last.DualBoxNumber.Get()) ||
                      (withZip && ScopeIsLocalityOrStreet(p_) && !Empty(last.Zip.Get()));
    if (!used) return false;
    if (Full()) {
      *refused = true;
      return false;
    }
    ++p_.ResultCount;
    p_.Candidates[0]->MatchFlags[kFlagSeveralResults] = 1;
    group_.MatchFlags[kFlagSeveralResults] = 1;
    return true;
  }
  // Gives the slot just opened back.
  void Undo() {
    --p_.ResultCount;
    if (p_.ResultCount == 1) {
      p_.Candidates[0]->MatchFlags[kFlagSeveralResults] = 0;
      group_.MatchFlags[kFlagSeveralResults] = 0;
    }
  }
  // Empties the last result and gives its slot back.
  void Drop() {
    CassCandidate& last = Last();
    ClearLazy(last.PrimaryNumber);
    ClearLazy(last.DualBoxNumber);
    Undo();
  }

 private:
  CassProcessor& p_;
  CassCandidate& group_;
};

}  // namespace

bool CassMatcher::ExpandRangeText(CassProcessor& p, const ByteString& text, std::int32_t quota,
                                  bool skipFirst, ByteString& out) {
  out.Clear();
  if (Empty(text)) return false;
  // A negative quota is the caller's error; it counts as no quota.
  std::uint32_t q = quota > 0 ? static_cast<std::uint32_t>(quota) : 0;
  if (q > kMaxExpandedNumbers) q = kMaxExpandedNumbers;
  const bool all = p.ExpandAllRanges != 0;
  const bool flexible = p.FlexibleRanges != 0;
  if (all && !flexible && q == 0) {
    if (OperatorAt(text, '+') == ByteString::kNotFound &&
        OperatorAt(text, '=') == ByteString::kNotFound &&
        OperatorAt(text, '~') == ByteString::kNotFound) {
      out.Assign(text);
      return true;
    }
    q = 1;
  } else if (q == 0) {
    out.Assign(text);
    return true;
  }
  std::uint32_t at = OperatorAt(text, '+');
  std::int64_t step = 1;
  if (at == ByteString::kNotFound) {
    step = 2;
    at = OperatorAt(text, '=');
    if (at == ByteString::kNotFound) at = OperatorAt(text, '~');
  }
  if (at == ByteString::kNotFound) {
    out.Assign(text);
    return q == 1;
  }
  const char* chars = reinterpret_cast<const char*>(text.GetBuffer());
  ByteString lowText(m_pAllocator, chars, at);
  const ByteString highText(m_pAllocator, chars + at + 1, text.GetLength() - at - 1);
  std::int64_t low = DecimalValue(chars, at);
  const std::int64_t high = DecimalValue(chars + at + 1, text.GetLength() - at - 1);
  const ByteString bar(m_pAllocator, "|");
  std::uint32_t count = 1;
  while (count < q && low <= high) {
    WriteDecimal(lowText, low);
    if (!skipFirst) {
      out.Append(lowText);
      out.Append(bar);
      ++count;
    }
    low += step;
    skipFirst = false;
  }
  if (count == q && low <= high) {
    WriteDecimal(lowText, low);
    out.Append(lowText);
    if (all && flexible && !lowText.Equals(highText)) {
      out.AppendChar('-');
      out.Append(highText);
    }
  }
  if (out.GetLength() != 0 && out.GetBuffer()[out.GetLength() - 1] == '|') {
    out.Assign(ByteString(m_pAllocator, reinterpret_cast<const char*>(out.GetBuffer()),
                          out.GetLength() - 1));
  }
  return count == q;
}

bool CassMatcher::ExpandCandidateRanges(CassProcessor& p, CassCandidate& group,
                                        std::int32_t quota) {
  const StreetRecord record = m_usTables.ReadStreetRecord(group.StreetRecordId);
  UsWordList values(m_pAllocator);
  if (record.nameCount != 0) {
    UsTableView::ReadWordRangeInPlace(m_pBlockCache, m_usTables.Table(UsTableRoles::kDataTable),
                                      record.listOffset[0], std::uint64_t{record.nameCount} * 4,
                                      values);
  }
  bool result = false;
  if (p.ResultCount == 0 || p.ResultCount > p.Candidates.Count()) return false;
  ResultSlots slots(p, group);
  ByteStringList pieces(m_pAllocator), numbers(m_pAllocator);
  const ByteString bar(m_pAllocator, "|");
  const std::uint32_t c1 = pieces.Split(group.NamesText.Get(), bar, nullptr);
  const bool scope = ScopeIsLocalityOrStreet(p);
  const CassCandidate* lastMatcherCandidate =
      m_stCandidatesAdded != 0 ? m_candidates[m_stCandidatesAdded - 1] : nullptr;
  bool refused = false;
  std::uint32_t u = 0;
  for (const ByteStringList::Node* piece = c1 == 0 || slots.Full() ? nullptr : pieces.GetFirst();
       piece != nullptr && !refused; piece = piece->next, ++u) {
    const bool opened = slots.Open(true, &refused);
    if (refused) break;
    bool skipFirst = false;
    if (u >= 1 && p.ResultCount >= 2) {
      const ByteString& before = slots.Previous().PrimaryNumber.Get();
      if (piece->text.Equals(before)) {
        if (opened) slots.Undo();
        continue;
      }
      skipFirst = StartsWith(piece->text, before);
    }
    ByteString expanded(m_pAllocator);
    result = ExpandRangeText(p, piece->text, quota, skipFirst, expanded);
    const std::uint32_t c2 = numbers.Split(expanded, bar, nullptr);
    const bool stop = (p.ExpandAllRanges != 0 && quota == 0) ||
                      (quota != 0 && c2 == static_cast<std::uint32_t>(quota)) || scope;
    if (c2 == 0) {
      // Nothing to fill (a range whose low end lies above its high end):
      // the slot opened for the piece is given back.
      if (opened) slots.Undo();
      if (stop) break;
      continue;
    }
    std::uint32_t i = 0;
    for (const ByteStringList::Node* number = numbers.GetFirst(); number != nullptr;
         number = number->next, ++i) {
      slots.Open(false, &refused);
      if (refused) break;
      group.PrimaryNumber.Set(number->text);
      // Marked: a number before the last of the quota, or one that keeps
      // the rest of its range open.
      bool mark = false;
      if (i >= 1) {
        mark = (quota != 0 && i + 1 < c2) ||
               OperatorAt(group.PrimaryNumber.Get(), '-') != ByteString::kNotFound;
      }
      ByteString& n = group.PrimaryNumber.Materialise();
      const ByteString dash(m_pAllocator, "-");
      for (const char* op : {"~", "=", "+"}) n.Replace(ByteString(m_pAllocator, op), dash);
      CassCandidate& r = slots.Last();
      ApplyInputUnit(p, r);
      CompleteCandidate(p, r, group, true);
      const std::uint32_t name = group.FirstNameIndex + u;
      if (!scope && name < record.nameCount) {
        FillCandidateZipAndLocality(p, r, values, static_cast<std::int32_t>(name));
        FillCandidateFromRangeEntry(p, r, record, static_cast<std::int32_t>(name), i);
      }
      const CassCandidate& first = *p.Candidates[0];
      if (scope && p.ResultCount >= 2 &&
          (r.Zip.Get().Equals(slots.Previous().Zip.Get()) ||
           (p.RunFlags[kRunZipPresent] != 0 && first.MatchFlags[kFlagZipAgrees] != 0 &&
            first.MatchFlags[kFlagLocalityScored] != 0 &&
            first.MatchFlags[kFlagThirdLastLine] != 0))) {
        slots.Drop();
      } else {
        r.MatchFlags[kFlagZipEqualsInput] = r.Zip.Get().Equals(p.Standard.Zip) ? 1 : 0;
        if (lastMatcherCandidate != nullptr &&
            (lastMatcherCandidate->LocalityScore != 0 ||
             lastMatcherCandidate->MatchFlags[kFlagLocalitySimilar] != 0)) {
          r.MatchFlags[kFlagLocalityKnown] = 1;
        }
        if (r.ZipScore == 10000 && static_cast<std::int32_t>(r.RankOrder) <= 9800) {
          r.RankOrder += 200;
        }
        r.MatchFlags[kFlagExpanded] = mark ? 1 : 0;
        DispatchCassStep(&m_pEmbeddedTables, p, p.ResultCount - 1, kStepRangeCompletion);
        CheckBuiltInTableB(p, r);
      }
      if (quota != 0 && slots.Full()) {
        p.CountOverflow = 1;
        break;
      }
    }
    if (stop) break;
    if (slots.Full()) {
      p.CountOverflow = 1;
      break;
    }
  }
  if (slots.Full()) p.CountOverflow = 1;
  return result;
}

}  // namespace QV
