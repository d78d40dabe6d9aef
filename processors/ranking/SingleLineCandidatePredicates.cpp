// Predicates of the single-line candidate filter: placeless candidates, the
// count of filled entries, a street that is the whole input, a numbered
// street, a place the reference data knows, and a candidate its hint score
// or its texts rule out.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermBase.h"
#include "refdata/IdSet.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

UniString LocalityText(const CandidateRecord& candidate, std::uint64_t i) {
  UniString text(candidate.GetAllocator());
  candidate.GetLocalityText(i, text, false);
  return text;
}

UniString PostalCodeText(const CandidateRecord& candidate) {
  UniString text(candidate.GetAllocator());
  candidate.GetPostalCodeText(0, text);
  return text;
}

bool HasWhiteSpace(const UniString& text) { return (text.GetClassFlags() & CC_SPACE) != 0; }

// Upper-cased when it holds lower-case letters, every U+0020 removed when it
// holds white space.
void UpperWithoutBlanks(UniString& text) {
  ToUpperIfLower(text);
  if (HasWhiteSpace(text)) text.RemoveCodePoint(u' ');
}

bool IsAsciiDigitUnit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A hint score text counts when it is not empty and all digits.
bool IsNumericScore(const UniString& text) { return !text.IsEmpty() && IsAllDigits(text); }

std::uint32_t ScoreValue(const UniString& text) {
  return text.ParseDigits(0, static_cast<std::int32_t>(text.GetCharLength()));
}

// The text before the last `c` when `c` occurs after the first character.
void CutAtLast(UniString& text, char16_t c) {
  const std::uint32_t n = text.GetUnitLength();
  for (std::uint32_t i = n; i-- > 1;) {
    if (text.GetUnits()[i] == c) {
      text.Truncate(static_cast<std::int32_t>(i));
      return;
    }
  }
}

// Loads the ids of the locality `text` (kind 1); a US place written with
// the short form of its first word is also looked up under the whole word
// when the text as written is not found.
bool LoadLocality(IdSet& ids, const UniString& text, std::int32_t country) {
  UniString key(text.GetAllocator(), text);
  if (ids.LoadKind(key, 1)) return true;
  UniString whole(text.GetAllocator());
  return country == Country::kUSA && SpellOutUsPlaceWord(text, whole) && ids.LoadKind(whole, 1);
}

}  // namespace

void CountryProcessor::DropPlacelessCandidate(CandidateRecord& candidate) const {
  if (candidate.GetPostalCodeCount() != 0 || candidate.GetLocalityCount() != 0) return;
  if (m_bSingleLineOnly != 0) {
    candidate.m_bActive = 0;
    return;
  }
  for (std::uint64_t i = 0; i < candidate.GetStreetCount(); ++i) {
    if (!candidate.IsStreetEntryBare(i, true)) return;
  }
  for (std::uint64_t i = 0; i < candidate.GetBuildingCount(); ++i) {
    if (!candidate.AreBuildingElementsEmpty(i)) return;
  }
  for (std::uint64_t i = 0; i < candidate.GetOrganizationCount(); ++i) {
    if (!candidate.AreOrganizationElementsEmpty(i)) return;
  }
  candidate.m_bActive = 0;
}

std::uint64_t CountryProcessor::CountFilledEntries(const CandidateRecord& candidate) const {
  std::uint64_t n = 0;
  for (std::uint64_t i = 0; i < candidate.GetStreetCount(); ++i) {
    std::uint64_t e = 1;
    if (!candidate.IsStreetEntryBare(i, true)) ++e;
    if (candidate.GetStreetPartCount(i) == 0) --e;
    n += e;
  }
  for (std::uint64_t i = 0; i < candidate.GetDeliveryServiceCount(); ++i) {
    n += !candidate.AreDeliveryServiceElementsEmpty(i) || candidate.GetDeliveryServicePartCount(i) != 0;
  }
  for (std::uint64_t i = 0; i < candidate.GetBuildingCount(); ++i) {
    n += !candidate.AreBuildingElementsEmpty(i) || candidate.GetBuildingPartCount(i) != 0;
  }
  for (std::uint64_t i = 0; i < candidate.GetSubBuildingCount(); ++i) {
    n += !candidate.AreSubBuildingElementsEmpty(i) || candidate.GetSubBuildingPartCount(i) != 0;
  }
  for (std::uint64_t i = 0; i < candidate.GetOrganizationCount(); ++i) {
    n += !candidate.AreOrganizationElementsEmpty(i);
  }
  return n + candidate.GetPostalCodeCount() + candidate.GetLocalityCount() +
         candidate.GetProvinceCount();
}

bool CountryProcessor::IsWholeInputStreet(const CandidateRecord& candidate) const {
  if (candidate.GetLocalityCount() != 0 || candidate.GetPostalCodeCount() != 0 ||
      candidate.GetStreetCount() != 1 || candidate.GetBuildingCount() != 0) {
    return false;
  }
  if (candidate.GetStreetElementList(0, 4).JoinText().IsEmpty() ||
      candidate.GetStreetElementList(0, 2).JoinText().IsEmpty()) {
    return false;
  }
  UniString text(m_pAllocator);
  candidate.AddressRecord::GetStreetText(0, text, true, true);
  text.TrimIfSpaced();
  ToUpperIfLower(text);
  return SameUnits(text, m_usSingleLineText) && text.CountWords() < 6;
}

bool CountryProcessor::IsNumberedStreetCandidate(const CandidateRecord& candidate,
                                                 bool needLocality) {
  if (candidate.GetStreetCount() != 1) return false;
  if (candidate.GetStreetElementList(0, 4).JoinText().IsEmpty() ||
      candidate.GetStreetElementList(0, 2).JoinText().IsEmpty()) {
    return false;
  }
  if (!needLocality) return true;
  if (candidate.GetLocalityCount() == 0 || !HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  return LoadLocality(ids, LocalityText(candidate, 0), m_eCountry);
}

// A postal code upper-cased without blanks and, when it is all digits, cut
// to the postal-code length (when the settings give one).
static UniString NormalizedPostalCode(UniString code, std::uint32_t length) {
  UpperWithoutBlanks(code);
  if (length != 0 && code.GetCharLength() > length && IsAllDigits(code)) {
    code.Truncate(static_cast<std::int32_t>(length));
  }
  return code;
}

// The normalised postal code is known when the reference index or the
// country's fallback knows it.
static bool IsPostalCodeKnown(CountryProcessor& processor, IdSet& ids, const UniString& text,
                              std::uint32_t length) {
  const UniString code = NormalizedPostalCode(text, length);
  UniString key(code.GetAllocator(), code);
  return ids.LoadFromText(key) || processor.AcceptPostalCodeText(code);
}

bool CountryProcessor::IsPlaceKnown(CandidateRecord& candidate, bool allowPartial) {
  const std::uint64_t localities = candidate.GetLocalityCount();
  const std::uint64_t postalCodes = candidate.GetPostalCodeCount();
  if (localities == 0 && postalCodes == 0) return allowPartial;
  if (!HasReferenceTables()) return false;
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  const auto refusedKeyword = [this](const UniString& text) {
    if (HasWhiteSpace(text)) return false;
    UniString word(text.GetAllocator(), text);
    return IsElementKeyword(word, m_eCountry, 1, false);
  };
  const auto localityText = [&] {
    UniString text = LocalityText(candidate, 0);
    ToUpperIfLower(text);
    return text;
  };
  if (localities != 0 && postalCodes == 1) {
    if (!IsPostalCodeKnown(*this, ids, PostalCodeText(candidate),
                           m_bPostalCodeLength)) {
      return false;
    }
    const UniString text = localityText();
    if (m_eCountry != Country::kFRA && refusedKeyword(text)) return false;
    if (LoadLocality(ids, text, m_eCountry)) return true;
    if (m_eCountry != Country::kUSA || !HasWhiteSpace(text) || candidate.GetProvinceCount() != 0) {
      return false;
    }
    return SplitUsState(candidate, text, ids);
  }
  if (!allowPartial) return false;
  if (localities != 0) {
    if (postalCodes != 0) return false;
    const UniString text = localityText();
    if (refusedKeyword(text)) return false;
    return LoadLocality(ids, text, m_eCountry);
  }
  return IsPostalCodeKnown(*this, ids, PostalCodeText(candidate),
                           m_bPostalCodeLength);
}

bool CountryProcessor::IsPlaceOfPostalCode(const CandidateRecord& candidate) {
  if (candidate.GetPostalCodeCount() != 1 || candidate.GetLocalityCount() == 0 ||
      !HasReferenceTables()) {
    return false;
  }
  IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
  UniString code = NormalizedPostalCode(PostalCodeText(candidate), m_bPostalCodeLength);
  return ids.LoadFromText(code) && LoadLocality(ids, LocalityText(candidate, 0), m_eCountry) &&
         ids.FindFirstInKind(1);
}

// A US locality text "HEAD STATE" whose head is a known locality whose
// lookup text names the state as one of its parts ("_STATE_" or
// "_STATE|") becomes locality HEAD and province STATE.
bool CountryProcessor::SplitUsState(CandidateRecord& candidate, const UniString& text, IdSet& ids) {
  std::int32_t blank = -1;
  for (std::int32_t i = text.FindChar(u' ', 0); i >= 0; i = text.FindChar(u' ', i + 1)) blank = i;
  if (blank < 0) return false;
  UniString head = UniString::ConstructLeft(text, blank);
  UniString state = UniString::ConstructSubstring(text, blank + 1, -1);
  UniString key(m_pAllocator, head);
  if (!ids.LoadKind(key, 1) || ids.Kind(1).ids.Count() == 0) return false;
  UniString lookup(m_pAllocator);
  if (!ReadLocalityText(IdValue(ids.Kind(1).ids[0]), lookup)) return false;
  UniString pattern(m_pAllocator);
  pattern.AppendAscii("_");
  pattern.Append(state);
  const std::int32_t found = lookup.Find(pattern, 1);
  if (found <= 0) return false;
  const std::uint32_t next = static_cast<std::uint32_t>(found) + pattern.GetUnitLength();
  if (next >= lookup.GetUnitLength()) return false;
  const char16_t c = lookup.GetUnits()[next];
  if (c != u'_' && c != u'|') return false;
  candidate.ClearLocalityEntry(0);
  candidate.SetLocalityElementListText(0, 1, head);
  const std::uint64_t p = candidate.AddProvinceEntry(0x41);
  candidate.SetProvinceElementListText(p, 0, state);
  return true;
}

bool CountryProcessor::IsOutscoredCandidate(CandidateRecord& candidate, std::uint32_t bestScore,
                                            std::uint64_t position) {
  if (!IsNumericScore(candidate.m_usHintScore)) return false;
  const std::uint64_t v = ScoreValue(candidate.m_usHintScore);
  const std::uint64_t l1 = candidate.FindLocalityEntryByLevel(0x1, false);
  const bool hasL1 = l1 != AddressRecord::kNotFound && l1 < candidate.GetLocalityCount();
  const std::uint64_t streets = candidate.GetStreetCount();
  // 1. Too many postal codes or house numbers for a score this low.
  if ((candidate.GetPostalCodeCount() > 1 || (streets == 1 && candidate.GetStreetPartCount(0) > 1)) &&
      v + 20 < bestScore) {
    return true;
  }
  // 2. One numbered street: a number longer than the country's longest, or
  // a score far below a low best score.
  if (streets == 1 && candidate.GetStreetPartCount(0) == 1) {
    if (candidate.GetStreetPartElementList(0, 0, 0).Count() > 1) {
      UniString number(m_pAllocator);
      candidate.GetStreetText(0, number, false);
      CutAtLast(number, u'-');
      CutAtLast(number, u'/');
      std::uint32_t longest = m_bMaxHouseNumberLength;
      if (longest == 0 && m_eCountry == Country::kGBR) longest = 4;
      if (number.GetCharLength() > longest) return true;
    }
    if (v + 100 < bestScore && bestScore <= 199) return true;
  }
  // 3. A place-only reading of an input that starts with a number: its
  // postal code and locality must belong together.
  const UniString& line = m_usSingleLineText;
  const char16_t first = line.IsEmpty() ? u'\0' : line.GetUnits()[0];
  const bool digitFirst = IsAsciiDigitUnit(first) || (first >= 0xFF10 && first <= 0xFF19);
  if (m_bDataVariant == 1 && digitFirst && streets == 0 && hasL1 &&
      candidate.GetPostalCodeCount() != 0) {
    bool keep = m_bMinPostalCodeLength == 0 && HasReferenceTables();
    if (keep) {
      IdSet ids(m_pAllocator, m_referenceTables, m_eCountry);
      UniString code = PostalCodeText(candidate);
      UpperWithoutBlanks(code);
      UniString key(m_pAllocator, code);
      UniString locality = LocalityText(candidate, 0);
      keep = (ids.LoadFromText(key) || AcceptPostalCodeText(code)) && ids.LoadKind(locality, 1) &&
             ids.FindFirstInKind(1);
    }
    if (!keep) candidate.m_bActive = 0;
  }
  // 4. Later candidates with a bare street.
  if (position != 0 && streets != 0) {
    const CandidateRecord& head = m_candidates[0];
    if (candidate.IsStreetEntryBare(0, false) && candidate.GetStreetPartCount(0) != 0 &&
        (head.GetStreetCount() == 0 || !head.IsStreetEntryBare(0, false)) &&
        candidate.GetLocalityCount() != 0) {
      candidate.m_bActive = 0;
      if (position > 2 && candidate.GetLocalityCount() > 1 && v + 20 < bestScore) return true;
    }
    if (m_bDataVariant == 1 && candidate.GetStreetPartCount(0) == 0) {
      UniString text(m_pAllocator);
      candidate.AddressRecord::GetStreetText(0, text, false, true);
      if (!text.IsEmpty() && IsAsciiDigitUnit(text.GetUnits()[0]) &&
          IsAsciiDigitUnit(text.GetUnits()[text.GetUnitLength() - 1])) {
        candidate.m_bActive = 0;
      }
    }
  }
  // 5. A locality that starts with a digit.
  if (hasL1) {
    const UniString text = LocalityText(candidate, l1);
    if (!text.IsEmpty() && IsAsciiDigitUnit(text.GetUnits()[0])) return true;
  }
  return false;
}

}  // namespace QV
