// Text helpers of the candidate rules and the derived processors: where a
// left-over text goes in a candidate, a locality word that the input wrote
// right after the street or the delivery service, and whether an input line
// holds nothing but a street and its number.

#include "processors/base/CountryProcessor.h"

#include "processors/rules/CountryRuleTexts.h"
#include "processors/base/EntryErasers.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {

using namespace country_rules;

namespace {

constexpr std::uint32_t kResidueLevel = 0x80000000u;
// Rule bits of set 0 of the two locality joins.
constexpr std::uint32_t kLocalityIntoStreetBit = 13;
constexpr std::uint32_t kLocalityIntoDeliveryBit = 14;
// The placement of a left-over text that may become a locality.
constexpr std::uint64_t kLocalityPlacement = 5;

// The line with , ; - _ and ' as blanks, blank runs shrunk, trimmed.
UniString CleanedLine(const UniString& line) {
  // Blanks are collapsed after the replacement because ", " turns into two blanks. "MAIN ST, 5"
  // ends as "MAIN ST 5", nine characters, and the line test compares such lengths.
  UniString out(line);
  for (char16_t c : {u',', u';', u'-', u'_', u'\''}) out.ReplaceCodePoint(c, u' ');
  out.CollapseRuns(u' ');
  out.TrimFull();
  return out;
}

// An empty part counts as contained. Order and overlap of the parts are not checked, so the caller
// still has to compare lengths.
bool ContainsEach(const UniString& line, const UniString& a, const UniString& b,
                  const UniString& c) {
  for (const UniString* part : {&a, &b, &c}) {
    if (!part->IsEmpty() && line.Find(*part, 0) < 0) return false;
  }
  return true;
}

}  // namespace

// True means the text became a street or a building. False does not mean it was lost: apart from
// an empty text, it was stored as a sub-building, locality or residue.
bool CountryProcessor::PlaceLeftoverText(CandidateRecord& candidate, const UniString& text,
                                         std::uint64_t level, std::uint64_t placement) {
  if (text.IsEmpty()) return false;
  if (text.FindChar(u' ', 0) >= 0) {
    UniString rest(text);
    // The last word is taken off `rest` and upper-cased for the lookup; a new street entry gets
    // that upper-case form, with `rest` as its name.
    UniString word = Upper(TakeLastWord(rest));
    if (IsElementKeyword(word, m_eCountry, 1, false)) {
      const auto addStreet = [&]() {
        const std::uint64_t s = candidate.AddStreetEntry(kAddedLevel1, 0, 0);
        candidate.SetStreetElementListText(s, 4, word);
        candidate.SetStreetElementListText(s, 2, rest);
      };
      const std::uint64_t s1 = candidate.FindStreetEntryByLevel(0x1, false);
      // The search answers with an index at or past the count when no street has level 1.
      if (s1 >= candidate.GetStreetCount()) {
        addStreet();
        return true;
      }
      // A level 1 street with lists 3 and 4 empty and no content gives way: it moves to the
      // buildings and the new text, which has a street word, takes its place.
      if (candidate.GetStreetElementList(s1, 4).IsEmpty() &&
          candidate.GetStreetElementList(s1, 3).IsEmpty() && !candidate.HasStreetContent(s1)) {
        candidate.MoveStreetToBuilding(s1, true);
        addStreet();
        return true;
      }
      // In Brazil a second street is not added; the text goes on to the placements below.
      if (m_eCountry != Country::kBRA) {
        candidate.AddStreet(text);
        return true;
      }
    } else if (IsElementKeyword(word, m_eCountry, 3, false)) {
      candidate.AddBuilding(text, 0, 0);
      return true;
    }
  }
  // Takes "12" or "12 B", but only while the candidate has no sub-building.
  if (candidate.GetSubBuildingCount() == 0 &&
      (IsAllDigitClass(text) || (HasDigitClass(text) && HasLetterClass(text)))) {
    candidate.AddSubBuilding(text, 0);
    return false;
  }
  // Becoming a locality needs all of these conditions, and only Japan and India may go beyond two
  // localities. Everything else is kept as residue.
  if (placement == kLocalityPlacement && level == 0 && (m_usElementPresence & 1) != 0 &&
      (candidate.GetLocalityCount() < 2 || m_eCountry == Country::kJPN ||
       m_eCountry == Country::kIND)) {
    candidate.AddLocality(text, 0);
  } else {
    const std::uint64_t r = candidate.AddResidueEntry(kResidueLevel, 0);
    candidate.SetResidueElementListText(r, 1, text);
  }
  return false;
}

// The result tells whether the candidate limit is reached, not whether a copy was made. With
// street MAIN, locality ROAD and a line holding "MAIN ROAD", the copy takes ROAD as street word
// and locality m moves to level 1.
bool CountryProcessor::JoinLocalityIntoStreet(CandidateRecord& candidate, const UniString& line,
                                              std::uint64_t s, std::uint64_t l, std::uint64_t m) {
  if (!IsCandidateCountWithinLimit()) return true;
  const std::uint64_t localities = candidate.GetLocalityCount();
  // `l` and `m` must differ, since the copy loses entry l and promotes entry m.
  if (s >= candidate.GetStreetCount() || l >= localities || m >= localities || l == m) return false;
  UniString word(m_pAllocator);
  candidate.GetLocalityText(l, word, false);
  UniString key(word);
  if (!IsElementKeyword(key, m_eCountry, 1, false)) return false;
  UniString joined(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetStreetText(s, joined, false, false);
  AppendWord(joined, word);
  if (line.Find(joined, 0) >= 0) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kLocalityIntoStreetBit, 0);
    copy.SetStreetElementListText(0, 4, word);
    // The level is set before the removal, while `m` still counts with entry l in place.
    copy.SetLocalityLevel(m, 1);
    copy.RemoveLocalityEntry(l);
  }
  return !IsCandidateCountWithinLimit();
}

// Works like the street join and returns the same limit signal, but looks up no keyword: any
// locality text that directly follows the delivery service in the line is added as a further one.
bool CountryProcessor::JoinLocalityIntoDeliveryService(CandidateRecord& candidate,
                                                       const UniString& line, std::uint64_t d,
                                                       std::uint64_t l, std::uint64_t m) {
  if (!IsCandidateCountWithinLimit()) return true;
  const std::uint64_t localities = candidate.GetLocalityCount();
  if (d >= candidate.GetDeliveryServiceCount() || l >= localities || m >= localities || l == m) {
    return false;
  }
  UniString word(m_pAllocator);
  candidate.GetLocalityText(l, word, false);
  UniString joined(m_pAllocator);
  candidate.GetDeliveryServiceText(d, joined, true, false);
  AppendWord(joined, word);
  if (line.Find(joined, 0) >= 0) {
    CandidateRecord& copy = AppendRuleCopy(candidate, kLocalityIntoDeliveryBit, 0);
    copy.AddDeliveryService(word);
    copy.SetLocalityLevel(m, 1);
    copy.RemoveLocalityEntry(l);
  }
  return !IsCandidateCountWithinLimit();
}

// Compares lengths: street "MAIN ST" and number "5" give n = 7 + 1 + 1 = 9, equal to the cleaned
// line "MAIN ST 5". `line` is an output and can be filled even when the result is false.
bool CountryProcessor::IsLineOnlyStreetAndNumber(CandidateRecord& candidate, std::uint64_t s,
                                                 UniString& line) {
  line = UniString(m_pAllocator);
  if (s >= candidate.GetStreetCount()) return false;
  const UniString extra = candidate.GetStreetElementList(s, 9).JoinText();
  UniString street(m_pAllocator);
  // The cast selects the AddressRecord overload for the street text; the shorter call on the
  // candidate further down reads the number.
  static_cast<const AddressRecord&>(candidate).GetStreetText(s, street, false, false);
  std::uint64_t n = street.GetCharLength();
  if (!extra.IsEmpty()) {
    // Leaves when nothing of the street would remain, which also keeps the cut length above zero.
    if (extra.GetCharLength() + 1 >= n) return false;
    // The street text ends with its additional information: cut it off,
    // so that the line may hold the two apart. The length still counts it.
    street = UniString::ConstructHead(
        street, static_cast<std::int32_t>(n - extra.GetCharLength() - 1));
  }
  UniString number(m_pAllocator);
  if (candidate.GetStreetPartCount(s) != 0) {
    candidate.GetStreetText(s, number, false);
    n += number.GetCharLength() + 1;
  }
  const AddressRecord& input = m_inputCandidate;
  bool found = false;
  // The first line that holds all parts wins, and delivery address lines are searched only when no
  // formatted line does.
  for (std::uint64_t i = 0; !found && i < input.formattedAddressLineEntries.Count(); ++i) {
    const UniString text = input.GetFormattedAddressLineElementList(i, 0).JoinText();
    if (ContainsEach(text, street, extra, number)) {
      line = text;
      found = true;
    }
  }
  for (std::uint64_t i = 0; !found && i < input.deliveryAddressLineEntries.Count(); ++i) {
    const UniString text = input.GetDeliveryAddressLineElementList(i, 0).JoinText();
    if (ContainsEach(text, street, extra, number)) {
      line = text;
      found = true;
    }
  }
  if (!found) return false;
  // Cleaning waits until after the search, because a street text with a hyphen or apostrophe would
  // no longer be found in a cleaned line.
  line = CleanedLine(line);
  const std::uint64_t length = line.GetCharLength();
  if (n >= length) return true;
  const std::uint64_t u1 = candidate.FindSubBuildingEntryByLevel(0x1, false);
  // A longer line can still pass, but only if the candidate's single sub-building, at level 1,
  // explains the rest.
  if (u1 >= candidate.GetSubBuildingCount() || candidate.GetSubBuildingCount() != 1) return false;
  UniString unit(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetSubBuildingText(u1, unit, true);
  // With n = 9 and unit "B", the line "MAIN ST 5 B" has 11 characters and 1 + 9 + 1 reaches it.
  // The unit is then erased from the candidate, so a true result may have changed it.
  if (!unit.IsEmpty() && line.Find(unit, 0) >= 0 && unit.GetCharLength() + n + 1 >= length) {
    EraseSubBuildingEntry(candidate, u1);
    return true;
  }
  return false;
}

}  // namespace QV
