// The Brazilian processor: construction and the localities that bear their
// state's name, in the per-candidate repair and as a country rule.

#include "processors/countries/bra/CountryProcessorBRA.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

struct StateName {
  const char* locality;
  const char* abbreviation;
};
constexpr StateName kStateNames[] = {
    {"SAO PAULO", "SP"},
    {"RIO DE JANEIRO", "RJ"},
};

// Level flags of an entry that processing added at level 1.
constexpr std::uint32_t kAddedAtLevel1 = 0x41;

// The entry's text upper-cased when it holds lower-case letters.
void UpperCase(UniString& text) {
  if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpperRange(0, -1);
}

bool IsWordSeparator(char16_t unit) {
  const bool letterOrDigit = (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') ||
                             (unit >= u'a' && unit <= u'z') || unit >= 0x80;
  return !letterOrDigit;
}

// True when `text` is `word`, or begins or ends with it as a whole word (a
// separator next to it).
bool NamesWord(const UniString& text, const char* word) {
  std::uint32_t n = 0;
  while (word[n] != 0) ++n;
  const std::uint32_t length = text.GetUnitLength();
  if (n == 0 || length < n) return false;
  const char16_t* units = text.GetUnits();
  const auto matchesAt = [&](std::uint32_t from) {
    for (std::uint32_t k = 0; k < n; ++k) {
      if (units[from + k] != static_cast<unsigned char>(word[k])) return false;
    }
    return true;
  };
  if (length == n) return matchesAt(0);
  if (matchesAt(0) && IsWordSeparator(units[n])) return true;
  return matchesAt(length - n) && IsWordSeparator(units[length - n - 1]);
}

}  // namespace

const char* BrazilianStateOfLocality(const UniString& text) {
  for (const StateName& s : kStateNames) {
    if (text.EqualsAscii(s.locality)) return s.abbreviation;
  }
  return nullptr;
}

CountryProcessorBRA::CountryProcessorBRA(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments) {}

void CountryProcessorBRA::RewriteCandidate(CandidateRecord& candidate) {
  const std::uint64_t n = candidate.GetLocalityCount();
  if (n <= 1) return;
  std::uint64_t found[2] = {0, 0};
  std::uint64_t count = 0;
  for (std::uint64_t i = 0; i < n && count < 2; ++i) {
    if (candidate.GetLocalityLevel(i) == 1) found[count++] = i;
  }
  if (count < 2) return;
  // The second index is still the same entry after a failed conversion of
  // the first: nothing was changed then.
  if (!ConvertStateNameLocality(candidate, found[0])) {
    ConvertStateNameLocality(candidate, found[1]);
  }
}

bool CountryProcessorBRA::ConvertStateNameLocality(CandidateRecord& candidate, std::uint64_t i) {
  if (i >= candidate.GetLocalityCount()) return false;
  UniString name(candidate.GetAllocator());
  candidate.GetLocalityText(i, name, false);
  UniString key(candidate.GetAllocator(), name);
  UpperCase(key);
  key.ApplyConversionPass(0, m_eCountry);
  const char* state = BrazilianStateOfLocality(key);
  if (state == nullptr) return false;

  if (candidate.GetProvinceCount() != 0) {
    UniString province(candidate.GetAllocator());
    candidate.GetProvinceText(0, province);
    UpperCase(province);
    if (NamesWord(province, state)) {
      candidate.MoveLocalityToResidue(i, false);
      return true;
    }
    candidate.RemoveLocalityEntry(i);
    candidate.MoveProvinceToResidue(0, false);
  }
  // The new province is the one the append returned, whatever other
  // provinces the candidate still holds.
  const std::uint64_t added = candidate.AddProvinceEntry(kAddedAtLevel1);
  candidate.SetProvinceElementListText(added, 3, name);
  return true;
}

bool CountryProcessorBRA::StateNameLocalityRule(CandidateRecord& c, std::uint64_t locality) {
  if (IsRuleBlocked(c, BrazilRule::kStateNameLocality, BrazilRule::kSet)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, BrazilRule::kStateNameLocality, BrazilRule::kSet);
  if (ConvertStateNameLocality(copy, locality)) {
    copy.AddLocalityEntry(kAddedAtLevel1);
    copy.SortLocalityEntriesByLevel();
    return ApplyCandidateRulesGuarded(copy);
  }
  // The unchanged copy leaves the second list again.
  m_addedCandidates.PopLast();
  return false;
}

}  // namespace QV
