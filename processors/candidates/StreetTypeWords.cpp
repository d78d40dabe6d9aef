// Street-type words: the tail of a one-word street name that may be split
// off as its type, and the split of a trailing type word into the street's
// trailing descriptor.

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// No item of the list holds anything but blanks.
bool IsBlankList(const ElementItemList& list) {
  const UniString text = list.JoinText();
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    if (text.GetUnits()[i] != u' ') return false;
  }
  return true;
}

}  // namespace

bool CountryProcessor::IsCompoundStreetSuffix(const UniString& word) const {
  UniString w(word);
  if (IsElementKeyword(w, m_eCountry, 1, true)) {
    if (word.EqualsAscii("ALLEE") || word.EqualsAscii("STR")) return true;
    UniString us(word);
    return !IsElementKeyword(us, Country::kUSA, 1, true);
  }
  for (const char* listed : {"SIEDLUNG", "SDLG", "SDL", "SDLG.", "SDL.", "STRABE"}) {
    if (word.EqualsAscii(listed)) return true;
  }
  return word.GetCharLength() <= 9 && word.StartsWithAscii("STRASSE");
}

void CountryProcessor::SplitTrailingStreetType(CandidateRecord& candidate, std::uint64_t street) const {
  if (street >= candidate.GetStreetCount()) return;
  if (!IsBlankList(candidate.GetStreetElementList(street, 4)) ||
      !IsBlankList(candidate.GetStreetElementList(street, 6))) {
    return;
  }
  UniString name = candidate.GetStreetElementList(street, 2).JoinText();
  UniString last = UniString::ConstructAfterLast(name, u' ');
  if (!IsElementKeyword(last, m_eCountry, 1, false)) return;
  const UniString word = UniString::TakeTailAt(u' ', name);
  candidate.SetStreetElementListText(street, 2, name);
  candidate.SetStreetElementListText(street, 4, word);
}

}  // namespace QV
