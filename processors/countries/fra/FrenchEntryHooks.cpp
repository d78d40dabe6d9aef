// French entry hooks: "CEDEX" in a locality term, the French delivery
// words, a bare street "12BIS RUE DE LA PAIX", "ENTREE" as building name,
// a street demoted to residue or split off a line, and the house-number
// pairs and repetition suffixes of the street term.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/base/EntryErasers.h"
#include "text/constants/CountryIndex.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {


// Adjusts French locality, delivery, street and building entries together with the input term they
// came from. For a street, GetRouteWords leads to PrepareStreetEntry, which tidies the number and
// passes it to SplitStreetNumberWords before it looks at road names. AllowsRuleMove leads to
// SplitLineIntoStreet, which can start further candidates. The hooks report through edited
// entries, edited term texts and flags of the processor, so a return value alone does not tell
// what was changed.
bool IsStreetOrSubBuildingWord(const UniString& word) {
  UniString a(word);
  UniString b(word);
  return IsElementKeyword(a, Country::kFRA, 1, false) || IsElementKeyword(b, Country::kFRA, 4, false);
}

// The leading digits of `n` into `number`, the rest stays in `n`; false when
// it does not start with a digit.
bool CutLeadingNumber(UniString& n, UniString& number) {
  std::int32_t k = 0;
  const std::int32_t length = static_cast<std::int32_t>(n.GetCharLength());
  while (k < length && IsAsciiDigit(n.CodePointAt(k))) ++k;
  if (k == 0) return false;
  // The digits are copied out before KeepRight cuts them off: '12BIS' gives the number '12' and
  // leaves 'BIS'.
  number = UniString::ConstructLeft(n, k);
  n.KeepRight(length - k);
  return true;
}

UniString DecimalText(ZBRL::Allocator* allocator, std::uint32_t value) {
  return UniString::ConstructFromNumber(allocator, value);
}

}  // namespace

// Handles the term text and the locality name separately, and does nothing when list 5 already has
// text. For 'PARIS CEDEX' the term becomes 'PARIS', list 6 gets 'CEDEX' and list 1 gets 'PARIS'.
void CountryProcessorFRA::PrepareLocalityTerm(CandidateRecord& candidate, std::uint64_t i,
                                              InputTerm& term) {
  if (i >= candidate.GetLocalityCount()) return;
  if (!candidate.GetLocalityElementList(i, 5).JoinText().IsEmpty()) return;
  UniString& text = term.m_usCleanText;
  if (!text.EndsWithAscii("CEDEX")) return;
  text.Truncate(static_cast<std::int32_t>(text.GetCharLength()) - 5);
  text.TrimFull();
  if (text.IsEmpty()) {
    // A term that consists of the word alone gets it back, so the clean text does not end up
    // empty; the entry is left untouched.
    text.AssignLatin1("CEDEX", 5);
    return;
  }
  // The name loses "CEDEX" only when it ends with that word: the parse may
  // already have put CEDEX into the sorting code and left the name bare.
  UniString name = candidate.GetLocalityElementList(i, 1).JoinText();
  const std::int32_t n = static_cast<std::int32_t>(name.GetCharLength());
  // n > 5 keeps the index n - 6 from going negative. In 'PARIS CEDEX' n is 11 and position 5 is
  // the blank, which proves a separate word.
  if (n > 5 && name.EndsWithAscii("CEDEX") && name.CodePointAt(n - 6) == ' ') {
    UniString code = UniString::ConstructRight(name, 5);
    name.Truncate(n - 5);
    name.TrimFull();
    candidate.SetLocalityElementListText(i, 6, code);
    candidate.SetLocalityElementListText(i, 1, name);
  }
}

void CountryProcessorFRA::InspectDeliveryServiceTerm(CandidateRecord& /*candidate*/,
                                                     std::uint64_t /*i*/, InputTerm& term,
                                                     std::int64_t kind) {
  // The flag is only ever raised here; a term that does not match leaves an earlier value
  // standing.
  if (kind == kTermDeliveryService && IsFrenchDeliveryWordText(term.m_usCleanText)) {
    m_bDeliveryWordFlag = 1;
  }
}

// Splits a level-1 street that has no parts and whose text stands undivided in list 0. '12BIS RUE
// DE LA PAIX' yields the part '12 BIS', the type 'RUE' in list 3 and the name 'DE LA PAIX' in list
// 2. All tests run on local texts, so a failing one leaves the entry as it was.
void CountryProcessorFRA::CompleteStreetEntry(CandidateRecord& candidate) {
  const std::uint64_t s = candidate.FindStreetEntryByLevel(1, false);
  if (s >= candidate.GetStreetCount()) return;
  if (!candidate.IsStreetEntryBare(s, false) || candidate.GetStreetPartCount(s) != 0) return;
  UniString t = candidate.GetStreetElementList(s, 0).JoinText();
  if (t.IsEmpty() || !IsAsciiDigit(t.CodePointAt(0))) return;
  t.KeepAlphanumerics(false, false);
  UniString n = UniString::TakeFirstWord(t);
  UniString m(m_pAllocator);
  if (!CutLeadingNumber(n, m)) return;
  // A suffix is required: '12 RUE' leaves n empty after the digits are cut, and the method
  // returns. A single character such as the 'B' of '12B' also counts.
  const bool suffix = n.EqualsAscii("BIS") || n.EqualsAscii("TER") || n.EqualsAscii("QUATER") ||
                      n.EqualsAscii("QUINQUES") || n.GetCharLength() == 1;
  if (!suffix) return;
  UniString w = UniString::TakeFirstWord(t);
  if (w.IsEmpty() || !IsStreetOrSubBuildingWord(w)) return;
  m.AppendAscii(" ");
  m.Append(n);
  const std::uint64_t part = candidate.AddStreetPart(s, 0, 0);
  candidate.SetStreetPartElementListText(s, part, 0, m);
  candidate.SetStreetElementListText(s, 3, w);
  candidate.SetStreetElementListText(s, 2, t);
  // List 0 is emptied last, because its text now stands in the part and in lists 3 and 2.
  candidate.GetStreetElementList(s, 0).Clear();
}

// Names a building that has a part but no text in the listed element lists. It returns false on
// every path; m_bEntranceName is what shows that the name was supplied.
bool CountryProcessorFRA::PrepareBuildingTerm(CandidateRecord& candidate, std::uint64_t i,
                                              InputTerm& /*term*/, std::uint64_t /*level*/) {
  if (i >= candidate.GetBuildingCount() || candidate.GetBuildingPartCount(i) == 0) return false;
  for (int e : {1, 2, 4, 3, 5, 8}) {
    if (!candidate.GetBuildingElementList(i, e).JoinText().IsEmpty()) return false;
  }
  candidate.SetBuildingElementListText(i, 1, UniString::ConstructFromText("ENTREE", 9));
  m_bEntranceName = 1;
  return false;
}

// Only list 0 of the street's first part goes to the residue, along with its line value; the rest
// of the entry disappears with the erase, so the copying has to come first. An index out of range
// also answers true.
bool CountryProcessorFRA::DemoteStreetToResidue(CandidateRecord& candidate, std::uint64_t i) {
  if (i >= candidate.GetStreetCount()) return true;
  const std::uint64_t r = candidate.AddResidueEntry(0x80000000u, 0);
  if (candidate.GetStreetPartCount(i) > 0) {
    candidate.SetResidueElementListText(r, 0,
                                        candidate.GetStreetPartElementList(i, 0, 0).JoinText());
    candidate.SetResidueTokenInfo1(r, candidate.GetStreetPartTokenInfo1(i, 0));
  }
  EraseStreetEntry(candidate, i);
  return true;
}

// Adds a second street from the line and tries up to two readings: first the candidate with both
// streets, then a copy in which the new street is level 1 and the old one a building. The
// candidate itself is changed, and the added street stays even when the answer is false.
bool CountryProcessorFRA::SplitLineIntoStreet(CandidateRecord& candidate, const UniString& text) {
  if (candidate.GetStreetCount() != 1) return false;
  UniString rest(text);
  UniString number(m_pAllocator);
  UniString type(m_pAllocator);
  UniString name(m_pAllocator);
  if (!SplitStreetLine(candidate, rest, number, type, name, true)) return false;
  const std::uint64_t s = candidate.AddStreetEntry(0x42, 0, 0);
  if (!number.IsEmpty()) {
    const std::uint64_t part = candidate.AddStreetPart(s, 0, 0);
    candidate.SetStreetPartElementListText(s, part, 0, number);
  }
  candidate.SetStreetElementListText(s, 3, type);
  candidate.SetStreetElementListText(s, 2, name);
  if (number.IsEmpty()) return false;
  if (ApplyCandidateRulesGuarded(candidate)) return true;
  // The candidate is the split rule's copy, one level below the candidate
  // the rule was given; at the depth bound a copy of it would stand below
  // every candidate the dispatcher may make.
  if (!IsRuleCopyWithinDepth(candidate)) return false;
  CandidateRecord& copy = AppendRuleCopy(candidate, 23, 0);
  // The new street is the last entry, index 1 of two. Its level is set before street 0 is moved
  // away and the positions change.
  copy.SetStreetLevel(copy.GetStreetCount() - 1, 1);
  copy.MoveStreetToBuilding(0, true);
  // This copy is not run through the rules here. True is returned only when the number of
  // candidates is no longer within the limit.
  return !IsCandidateCountWithinLimit();
}

void CountryProcessorFRA::PrepareStreetEntry(CandidateRecord& candidate, InputTerm& term) {
  UniString& number = term.m_usNumberText;
  if (!number.IsEmpty()) {
    number.TrimFull();
    // SplitStreetNumberWords compares with capital suffixes such as 'BIS', so the number has to be
    // in upper case before the call below.
    if ((number.GetClassFlags() & CC_LOWER) != 0) number.ToUpper();
  }
  SplitStreetNumberWords(candidate, number);
  // The number is split in all modes; the road-name step that follows is left out for fast
  // completion and for an empty number.
  if (m_eProcessMode == kProcessFastCompletion || number.IsEmpty()) return;
  const std::uint64_t s = candidate.FindStreetEntryByLevel(1, false);
  if (s >= candidate.GetStreetCount() || m_bCompassWords != 0) return;
  if ((candidate.GetStreetAttr1(s) & 0x40) == 0) return;
  const UniString& typeWord = term.m_usLeadingDescriptor;
  if (!(typeWord.EqualsAscii("ROUTE") || typeWord.EqualsAscii("RTE")) ||
      !term.m_usCleanText.EqualsAscii("NATIONALE")) {
    return;
  }
  // 'ROUTE NATIONALE 7': the number belongs to the name.
  term.m_usCleanText.AppendAscii(" ");
  // number refers to the term's own text, so it must be appended to both term texts before it is
  // emptied. 'NATIONALE' with '7' becomes 'NATIONALE 7' in the term and in list 2.
  term.m_usCleanText.Append(number);
  term.m_usWorkingText.AppendAscii(" ");
  term.m_usWorkingText.Append(number);
  candidate.SetStreetElementListText(s, 2, term.m_usCleanText);
  number.TruncateTo(0);
  term.m_usExtraText1.TruncateTo(0);
  // Only the text of the part is cleared; the part itself remains and still counts in
  // GetStreetPartCount.
  if (candidate.GetStreetPartCount(s) > 0) candidate.GetStreetPartElementList(s, 0, 0).Clear();
  m_bStreetNumberSeen = 0;  // the street carries no house number any more
}

// Reads a number pair as a house-number range or as house number plus entrance, then shortens a
// repetition suffix. True means that an entrance building was added; a shortened suffix or a
// plausible range does not show in the answer.
bool CountryProcessorFRA::SplitStreetNumberWords(CandidateRecord& candidate,
                                                 UniString& numberText) {
  bool answer = false;
  const std::uint64_t s = candidate.FindStreetEntryByLevel(1, false);
  const bool hasStreet = s < candidate.GetStreetCount();
  if (!numberText.IsEmpty()) {
    numberText.ApplyConversionPass(18, 0);
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    char16_t letter = 0;
    if (ParseHouseNumberPair(numberText, first, second, letter, false)) {
      numberText = DecimalText(m_pAllocator, first);
      if (letter != 0) numberText.AppendCodePoint(letter);
      // When second is smaller the unsigned subtraction wraps, but the value is used only under
      // second > first.
      const std::uint64_t difference = static_cast<std::uint64_t>(second) - first;
      // A range must rise by an even step of at most 9, or repeat a number from 3 up. '12-14'
      // passes; '12-15' (odd step), '12-24' (step 12) and '12-3' (falling) do not, nor does '2-2'.
      const bool implausible = second < first || (second == first && first < 3) ||
                               (second > first && (difference > 9 || difference % 2 != 0));
      if (implausible) {
        std::uint64_t entrance = 255;
        for (std::uint64_t b = 0; b < candidate.GetBuildingCount(); ++b) {
          UniString text(m_pAllocator);
          candidate.AddressRecord::GetBuildingText(b, text, true, false);
          text.TrimFull();
          if ((text.GetClassFlags() & CC_LOWER) != 0) text.ToUpper();
          if (text.EqualsAscii("ENTREE")) {
            entrance = b;
            break;
          }
        }
        // An entrance building that already has a part is kept, and the second number is not
        // stored; the change is only marked, unless that number is 0.
        if (entrance != 255 && candidate.GetBuildingPartCount(entrance) > 0) {
          if (second != 0) MarkHouseNumberCorrected(candidate);
        } else {
          // A bare 'ENTREE' is erased before the numbered one is added. That avoids two entrances
          // and keeps the building count used for the status digit right.
          if (entrance != 255) EraseBuildingEntry(candidate, entrance);
          UniString building = UniString::ConstructFromText("ENTREE ", 9);
          building.Append(DecimalText(m_pAllocator, second));
          candidate.AddBuilding(building, 3, 0);
          m_elementStatusCodes.SetDigit2(candidate.GetBuildingCount() > 1 ? 13 : 12, 9);
          if (hasStreet && candidate.GetStreetPartCount(s) > 0) {
            // The street part still holds the whole pair, so it is brought in line with the
            // shortened numberText.
            candidate.SetStreetPartElementListText(s, 0, 0, numberText);
          }
          answer = true;
        }
      } else {
        MarkHouseNumberCorrected(candidate);
      }
    }
  }
  // Measured only now, because the pair step may have replaced the text.
  const std::int32_t n = static_cast<std::int32_t>(numberText.GetCharLength());
  // One letter of the suffix remains: '12BIS' has 5 characters and is cut to 3, giving '12B'.
  if (numberText.EndsWithAscii("BIS")) {
    numberText.Truncate(n - 2);
    m_bHouseNumberOverridden = 1;
  } else if (numberText.EndsWithAscii("QUATER")) {
    numberText.Truncate(n - 5);
    m_bHouseNumberOverridden = 1;
  } else if (numberText.EndsWithAscii("TER")) {
    numberText.Truncate(n - 2);
    m_bHouseNumberOverridden = 1;
  } else if (numberText.EndsWithAscii("QUINQUES")) {
    // Here the whole suffix goes and 'C' takes its place, so '12QUINQUES' gives '12C' and stays
    // distinct from the '12Q' of 'QUATER'.
    numberText.Truncate(n - 8);
    numberText.AppendAscii("C");
    m_bHouseNumberOverridden = 1;
  }
  return answer;
}

bool CountryProcessorFRA::AllowsRuleMove(CandidateRecord& candidate, const UniString& text) {
  return SplitLineIntoStreet(candidate, text);
}

// ---- Slot overrides -----------------------------------------------------------

void CountryProcessorFRA::GetRouteWords(CandidateRecord& candidate, InputTerm& input) {
  PrepareStreetEntry(candidate, input);
}

}  // namespace QV
