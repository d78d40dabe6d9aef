// The Malaysian and Korean country rules: a JALAN street whose number is
// glued to the letters before it (JALAN SS2/24 is JALAN SS 2/24), a second
// Malaysian locality that is the state, and Korean residue words that are
// localities. All use rule set 2.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "refdata/IdSet.h"

namespace QV {

using namespace country_rules;

namespace {

// Builds alternative candidates for Malaysian and Korean addresses. Each rule tests its conditions
// on the given candidate, takes a copy with AppendRuleCopy, edits that copy alone and passes it to
// ApplyCandidateRulesGuarded, whose answer decides the return value. Texts are read from the
// candidate, so its indices stay usable after the copy has changed. False is also the answer when
// a rule did not apply.
constexpr std::uint32_t kRuleSet = 2;
constexpr std::uint32_t kJalanBit = 0;
// The Korean bits below start again at 0, so a bit names a rule only within its own country group.
constexpr std::uint32_t kProvinceBit = 1;
// Korea
constexpr std::uint32_t kResidueLocalityBit = 0;
constexpr std::uint32_t kLatinResidueBit = 1;
constexpr std::uint64_t kMaxLocalityLevel = 6;
// Entry-fix flag of a street name whose words a rule separated.
constexpr std::uint32_t kStreetWordsSeparated = 0x40;

bool IsWhiteSpace(std::uint32_t cp) { return (CharClassOf(cp) & CC_SPACE) != 0; }

}  // namespace

// For JALAN SS2/24 the first word is cut off, the first digit of SS2/24 is found at index 2, and
// the name is put together again from JALAN, SS and 2/24.
bool CountryProcessor::SeparateJalanNumber(CandidateRecord& candidate, std::uint64_t s1) {
  if (IsRuleBlocked(candidate, kJalanBit, kRuleSet)) return false;
  if (s1 >= candidate.GetStreetCount()) return false;
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetStreetText(s1, text, false, false);
  text = Upper(text);
  text.TrimFull();
  const UniString head = TakeFirstWord(text);
  if (!head.StartsWithAscii("JALAN")) return false;
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  std::int32_t digit = -1;
  for (std::int32_t k = 0; k < length && digit < 0; ++k) {
    if (IsAsciiDigit(text.CodePointAt(k))) digit = k;
  }
  // Index -1 means no digit, and 0 means nothing stands before it. White space before the digit,
  // as in SS 2/24, means that the number already stands apart.
  if (digit <= 0 || IsWhiteSpace(text.CodePointAt(digit - 1))) return false;
  UniString left = UniString::ConstructHead(text, digit);
  UniString right = UniString::ConstructSubstring(text, digit, length - digit);
  left.TrimFull();
  right.TrimFull();
  UniString name(m_pAllocator);
  name.AppendAscii("JALAN");
  AppendWord(name, left);
  AppendWord(name, right);
  CandidateRecord& copy = AppendRuleCopy(candidate, kJalanBit, kRuleSet);
  copy.m_aui32ChangeFlags[0] |= kStreetWordsSeparated;
  copy.ClearStreetEntry(s1);
  copy.SetStreetElementListText(s1, 2, name);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::TurnSecondLocalityIntoProvince(CandidateRecord& candidate,
                                                      std::uint64_t l2) {
  if (IsRuleBlocked(candidate, kProvinceBit, kRuleSet)) return false;
  if (l2 >= candidate.GetLocalityCount()) return false;
  UniString text(m_pAllocator);
  candidate.GetLocalityText(l2, text, false);
  CandidateRecord& copy = AppendRuleCopy(candidate, kProvinceBit, kRuleSet);
  // The state goes into the province entry added for it, also when the
  // candidate already had a province.
  const std::uint64_t p = copy.AddProvinceEntry(kAddedLevel1);
  copy.SetProvinceElementListText(p, 3, text);
  // The locality goes last: l2 still points at the same entry because no locality was removed
  // before.
  copy.RemoveLocalityEntry(l2);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessor::TurnResidueIntoLocality(CandidateRecord& candidate) {
  if (IsRuleBlocked(candidate, kResidueLocalityBit, kRuleSet)) return false;
  if (!HasReferenceTables()) return false;
  for (std::uint64_t i = 0; i < candidate.residueEntries.Count(); ++i) {
    UniString text(m_pAllocator);
    candidate.GetResidueText(i, text);
    if (HasNonLatin1(text)) continue;
    text = Upper(text);
    // The text is looked up and later stored without spaces and in upper case, so Gang Nam would
    // be GANGNAM in both places.
    text.RemoveCodePoint(u' ');
    UniString key(text);
    IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
    if (!ids.LoadKind(key, 1)) continue;
    CandidateRecord& copy = AppendRuleCopy(candidate, kResidueLocalityBit, kRuleSet);
    for (std::uint64_t l = 0; l < copy.GetLocalityCount(); ++l) {
      const std::uint32_t level = copy.GetLocalityLevel(l);
      // The existing levels move up before the new locality is added, with 6 as the ceiling:
      // levels 0, 1 and 6 become 1, 2 and 6.
      if (level < kMaxLocalityLevel) copy.SetLocalityLevel(l, level + 1);
    }
    copy.AddLocality(text, 0);
    copy.SortLocalityEntriesByLevel();
    EraseResidueEntry(copy, i);
    // The first residue with a match decides the result; later ones are not tried even if this
    // call returns false.
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

// For locality A and residue B it tries A,B and then B,A, and goes on to the next residue until a
// copy returns true.
bool CountryProcessor::JoinLatinResidueIntoLocality(CandidateRecord& candidate, std::uint64_t l1) {
  if (IsRuleBlocked(candidate, kLatinResidueBit, kRuleSet)) return false;
  if (l1 >= candidate.GetLocalityCount()) return false;
  UniString locality(m_pAllocator);
  candidate.GetLocalityText(l1, locality, false);
  if (HasNonLatin1(locality)) return false;
  const auto joined = [](const UniString& a, const UniString& b) {
    UniString out(a);
    out.AppendWithSeparator(b, u',');
    return out;
  };
  for (std::uint64_t i = 0; i < candidate.residueEntries.Count(); ++i) {
    UniString residue(m_pAllocator);
    candidate.GetResidueText(i, residue);
    if (HasNonLatin1(residue)) continue;
    for (bool localityFirst : {true, false}) {
      // Each order needs a fresh copy, since the one tried before has already lost its residue
      // entry i.
      CandidateRecord& copy = AppendRuleCopy(candidate, kLatinResidueBit, kRuleSet);
      copy.ClearLocalityEntry(l1);
      copy.SetLocalityElementListText(
          l1, 1, localityFirst ? joined(locality, residue) : joined(residue, locality));
      EraseResidueEntry(copy, i);
      if (ApplyCandidateRulesGuarded(copy)) return true;
    }
  }
  return false;
}

}  // namespace QV
