// French rules that find the locality where the parser put it elsewhere,
// or split it: a five-digit postal code inside the locality text, a
// bracketed town at the end of the street name, a locality made of two
// known names, a residue or building of the line before or after the
// street that is a known town, and "CEDEX" read as the street.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "processors/countries/fra/FrenchRuleTexts.h"

namespace QV {

using namespace FrenchRuleText;

namespace {

// Builds alternative candidates in which a town or postal code is taken from the element where the
// parser put it and entered as locality data. A rule tests the source candidate, changes a copy
// made by AppendRuleCopy and returns what ApplyCandidateRulesGuarded says about it; a true answer
// ends the rule before any further reading. Towns found in streets, residues or buildings are
// added by AddSecondLocality beside the existing locality. Several rules also clear the source's
// active flag, and they go on reading the source after copying it.
bool IsNextOrigin(std::int64_t after, std::int64_t before) {
  // INT64_MAX is excluded first, since adding 1 to it would overflow a signed value.
  return before != INT64_MAX && after == before + 1;
}

bool IsPostalCodeWord(const UniString& word) {
  return word.GetCharLength() == 5 && RuleTexts::IsAsciiDigitText(word);
}

// The first postal code's text in the form of the postal-code index.
UniString PostalCodeKey(const CandidateRecord& c) {
  UniString code(c.GetAllocator());
  c.GetPostalCodeText(0, code);
  code = Upper(code);
  code.NormalizeForCompare(false);
  code.RemoveCodePoint(u' ');
  return code;
}

// A new level-2 locality (made by a rule) named `name`.
void AddSecondLocality(CandidateRecord& c, const UniString& name, std::int64_t origin) {
  const std::uint64_t l = c.AddLocalityEntry(kRuleLevel2);
  c.SetLocalityElementListText(l, 1, name);
  c.SetLocalityTokenInfo1(l, origin);
}

}  // namespace

// Searches a locality text of at least three words for a five-digit word and tries the town behind
// the code first, then the town in front of it. Whatever is not taken as the name becomes a
// residue.
bool CountryProcessorFRA::PostalCodeInLocalityRule(CandidateRecord& c, std::uint64_t l1,
                                                   std::int64_t tl) {
  using FrenchRule::kPostalCodeInLocality;
  using FrenchRule::kSet;
  if (l1 >= c.GetLocalityCount()) return false;
  const UniString read = LocalityText(c, l1);
  UniString after = Normalized(read);
  if (after.CountWords() <= 2) return false;
  // Each call starts from a fresh copy of c, so the second reading does not inherit the changes of
  // the first. A null residue means that no text stood in front of the code.
  const auto reading = [&](const UniString& code, const UniString& name, const UniString* residue) {
    CandidateRecord& copy = AppendRuleCopy(c, kPostalCodeInLocality, kSet);
    const std::uint64_t p = copy.AddPostalCodeEntry(1);
    copy.SetPostalCodeElementListText(p, 3, code);
    copy.SetPostalCodeTokenInfo1(p, tl);
    copy.SetLocalityElementListText(l1, 1, name);
    copy.GetLocalityElementList(l1, 4).Clear();
    copy.GetLocalityElementList(l1, 5).Clear();
    if (residue != nullptr) AddResidue(copy, *residue, tl);
    return ApplyCandidateRulesGuarded(copy);
  };
  // The last word is never taken: 'PARIS 75011' stays.
  while (HasWhiteSpace(after)) {
    const UniString word = UniString::TakeFirstWord(after);
    if (!IsPostalCodeWord(word)) continue;
    // The text in front of the code, when a cut leaves any.
    const std::int64_t cut = static_cast<std::int64_t>(read.GetCharLength()) -
                             (static_cast<std::int64_t>(after.GetCharLength()) + 5 + 2);
    const bool hasPrefix = cut > 0;
    const UniString prefix = UniString::ConstructLeft(read, hasPrefix ? static_cast<std::int32_t>(cut) : 0);
    c.m_bActive = 0;
    if (reading(word, after, hasPrefix ? &prefix : nullptr)) return true;
    // Without a prefix there is no second reading, and the search goes on in the words that
    // remain.
    if (!hasPrefix) continue;
    if (reading(word, prefix, &after)) return true;
  }
  return false;
}

bool CountryProcessorFRA::BracketedLocalityRule(CandidateRecord& c, std::uint64_t s1) {
  using FrenchRule::kBracketedLocality;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || IsRuleBlocked(c, kBracketedLocality, kSet)) return false;
  UniString name = StreetList(c, s1, 2);
  UniString word = UniString::TakeLastWord(name);
  const std::int32_t n = static_cast<std::int32_t>(word.GetCharLength());
  // Both brackets must belong to the last word, so 'DE LA PAIX (LYON)' qualifies, while a town of
  // two words in brackets does not. The length test also keeps a lone bracket out.
  if (n < 2 || word.FirstCodePoint() != u'(' || word.CodePointAt(n - 1) != u')') return false;
  word = Upper(Reduced(word));
  if (!IsWordIndexKey(word)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kBracketedLocality, kSet);
  c.m_bActive = 0;
  // TakeLastWord has already removed the bracketed town from name, so the street keeps only what
  // stood before it.
  copy.SetStreetElementListText(s1, 2, name);
  AddSecondLocality(copy, word, 0);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::SplitTwoWordLocalityRule(CandidateRecord& c, std::uint64_t l1) {
  using FrenchRule::kSet;
  using FrenchRule::kSplitTwoWordLocality;
  if (l1 >= c.GetLocalityCount() || IsRuleBlocked(c, kSplitTwoWordLocality, kSet)) return false;
  const UniString name = LocalityList(c, l1, 1);
  // A name that is itself a key of the word index is one town and must not be split, even if both
  // of its words are known.
  if (IsWordIndexKey(WithoutBlanks(Normalized(Reduced(name))))) return false;
  if (name.CountWords() != 2) return false;
  UniString first(name);
  UniString second = UniString::TakeLastWord(first);
  first.TrimFull();
  // Short words and 'SAINT' or 'SAINTE' are ruled out even when the index knows them, as they are
  // common parts of longer town names.
  const auto usable = [this](const UniString& w) {
    return w.GetCharLength() > 4 && !w.EqualsAscii("SAINT") && !w.EqualsAscii("SAINTE") &&
           IsWordIndexKey(w);
  };
  if (!usable(first) || !usable(second)) return false;
  const std::int64_t origin = c.GetLocalityTokenInfo1(l1);
  {
    // 'VILLENEUVE LOUBET': 'LOUBET' in 'VILLENEUVE' first.
    CandidateRecord& copy = AppendRuleCopy(c, kSplitTwoWordLocality, kSet);
    m_bLocalitySplit = 1;
    copy.SetLocalityElementListText(l1, 1, second);
    AddSecondLocality(copy, first, origin);
    if (ApplyCandidateRulesGuarded(copy)) return true;
  }
  // Second reading with the roles exchanged, again copied from the unchanged c: 'VILLENEUVE' stays
  // in the entry and 'LOUBET' becomes the added locality.
  CandidateRecord& copy = AppendRuleCopy(c, kSplitTwoWordLocality, kSet);
  copy.SetLocalityElementListText(l1, 1, first);
  AddSecondLocality(copy, second, origin);
  return ApplyCandidateRulesGuarded(copy);
}

bool CountryProcessorFRA::ResidueLineToLocalityRule(CandidateRecord& c, std::int64_t t1) {
  using FrenchRule::kResidueLineToLocality;
  using FrenchRule::kSet;
  if (IsRuleBlocked(c, kResidueLineToLocality, kSet)) return false;
  for (std::uint64_t i = 0; i < c.GetResidueCount(); ++i) {
    const std::int64_t origin = c.GetResidueTokenInfo1(i);
    if (!IsNextOrigin(t1, origin)) continue;
    const UniString text = Reduced(ResidueList(c, i, 0));
    // 'LE HAMEAU 2' is no town.
    if (HoldsAsciiDigit(text) || !IsKnownFrenchLocality(text, true)) continue;
    CandidateRecord& copy = AppendRuleCopy(c, kResidueLineToLocality, kSet);
    c.m_bActive = 0;
    AddSecondLocality(copy, text, origin);
    // The index is valid for the copy because residues have not been touched there; the loop ends
    // with the return that follows.
    EraseResidueEntry(copy, i);
    return ApplyCandidateRulesGuarded(copy);
  }
  return false;
}

bool CountryProcessorFRA::BuildingLineToLocalityRule(CandidateRecord& c, std::uint64_t b1,
                                                     std::int64_t t1) {
  using FrenchRule::kBuildingLineToLocality;
  using FrenchRule::kSet;
  if (b1 >= c.GetBuildingCount() || IsRuleBlocked(c, kBuildingLineToLocality, kSet)) return false;
  const std::int64_t origin = c.GetBuildingTokenInfo1(b1);
  // The arguments are the other way round than in the residue rule: here the building must lie on
  // the line directly after the street.
  if (!IsNextOrigin(origin, t1)) return false;
  const UniString text = Reduced(BuildingText(c, b1, false, false));
  if (HoldsAsciiDigit(text) || !IsKnownFrenchLocality(text, true)) return false;
  CandidateRecord& copy = AppendRuleCopy(c, kBuildingLineToLocality, kSet);
  if (origin > 1) c.m_bActive = 0;
  AddSecondLocality(copy, text, origin);
  EraseBuildingEntry(copy, b1);
  copy.ShiftBuildingLevels(1);
  return ApplyCandidateRulesGuarded(copy);
}

// Does not test the wording of the street itself; the caller has to know that it is the CEDEX
// word. The street's text goes to the locality or the residue, and the building takes the street's
// place.
bool CountryProcessorFRA::CedexStreetRule(CandidateRecord& c, std::uint64_t s1, std::uint64_t l1,
                                          std::uint64_t b1) {
  using FrenchRule::kCedexStreet;
  using FrenchRule::kSet;
  if (s1 >= c.GetStreetCount() || l1 >= c.GetLocalityCount() || b1 >= c.GetBuildingCount() ||
      IsRuleBlocked(c, kCedexStreet, kSet)) {
    return false;
  }
  CandidateRecord& copy = AppendRuleCopy(c, kCedexStreet, kSet);
  c.m_bActive = 0;
  const UniString text = StreetText(c, s1, true, false);
  std::uint32_t flags = 0;
  // Without a postal code flags stays 0, which leads to the same branch as a code that yields no
  // flags: the text goes into list 6. A value with a bit of 0x60 goes there too; any other nonzero
  // value makes a residue.
  if (c.GetPostalCodeCount() != 0) flags = m_candidateSets.OrNumberCodes(PostalCodeKey(c));
  if (flags != 0 && (flags & 0x60) == 0) {
    // A known code that is no distribution code: the word stays a residue.
    const std::uint64_t r = copy.AddResidueEntry(kResidueFlags, 0);
    copy.SetResidueElementListText(r, 0, text);
    // The residue takes over all three origin values of the street, so it still points to the
    // place the word came from.
    copy.SetResidueTokenInfo1(r, c.GetStreetTokenInfo1(s1));
    copy.SetResidueTokenInfo2(r, c.GetStreetTokenInfo2(s1));
    copy.SetResidueTokenInfo3(r, c.GetStreetTokenInfo3(s1));
  } else {
    // The sorting code as entered ('cedex' stays lower case).
    copy.SetLocalityElementListText(l1, 6, text);
  }
  // The old street is removed before the building is moved in, so the copy does not hold both as
  // streets.
  EraseStreetEntry(copy, s1);
  copy.MoveBuildingToStreet(b1, true);
  return ApplyCandidateRulesGuarded(copy);
}

}  // namespace QV
