// Corrections of a result's sub-building descriptors against their numbers:
// a descriptor that only repeats the number is emptied, a number that only
// repeats the descriptor goes, the number is cut off the end of the
// descriptor, and a number part the reference data did not confirm is
// dropped. Addresses with sub-buildings at three levels get their own step.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultCorrectionTexts.h"
#include "text/UniStringClassTests.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ResultCorrection;

constexpr std::uint32_t kLetterBits = CC_UPPER | CC_LOWER;

// The texts are copies taken before any correction and do not follow the record, so the level
// methods return after the first rule that changes it. "Unit 5" gives the descriptor "UNIT 5" and
// the last word "5".
struct UnitTexts {
  UniString descriptor;  // D, trimmed and upper-cased
  UniString compact;     // C, D without blanks
  UniString number;      // N, upper-cased; empty without parts
  UniString lastWord;    // L
};

UnitTexts ReadUnitTexts(const CandidateRecord& r, std::uint64_t i, int level) {
  UnitTexts t;
  t.descriptor = ListText(r.GetSubBuildingElementList(i, 1));
  if (t.descriptor.IsEmpty()) t.descriptor = ListText(r.GetSubBuildingElementList(i, 3));
  if (t.descriptor.IsEmpty() && level == 1) t.descriptor = ListText(r.GetSubBuildingElementList(i, 2));
  t.descriptor.TrimIfSpaced();
  UpperCaseIfNeeded(t.descriptor);
  t.compact = t.descriptor;
  if (level == 1 && !t.compact.IsEmpty()) t.compact.NormalizeForCompare(false);
  if (!t.compact.IsEmpty()) RemoveAllAscii(t.compact, " ");
  if (r.GetSubBuildingPartCount(i) != 0) t.number = Upper(ListText(r.GetSubBuildingPartElementList(i, 0, 0)));
  t.lastWord = UniString::ConstructAfterLast(t.descriptor, u' ');
  return t;
}

// A blank or an accented letter gives false. An empty text gives true, but
// CorrectSubBuildingLevel1 has ruled that out before it asks.
bool IsAsciiLetterOrDigitText(const UniString& text) {
  const char16_t* u = text.GetUnits();
  for (std::uint32_t k = 0; k < text.GetUnitLength(); ++k) {
    const char16_t c = u[k];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool HoldsLettersAndDigits(const UniString& text) {
  return (text.GetClassFlags() & kLetterBits) != 0 && (text.GetClassFlags() & CC_DIGIT) != 0;
}

// Element 1 becomes the descriptor without its last word.
void DropLastDescriptorWord(CandidateRecord& r, std::uint64_t i, const UniString& descriptor) {
  // The rest goes to element 1 even when the descriptor was read from another element, and in the
  // trimmed upper-case form of UnitTexts.
  UniString rest(descriptor);
  UniString::TakeLastWord(rest);
  SetListText(r.GetSubBuildingElementList(i, 1), rest);
}

void EmptyDescriptors(CandidateRecord& r, std::uint64_t i) {
  r.GetSubBuildingElementList(i, 1).Clear();
  r.GetSubBuildingElementList(i, 3).Clear();
}

// A descriptor such as "A05" beside the number 5: the zero before the
// number follows a non-digit.
bool HasZeroPaddedNumber(const UnitTexts& t) {
  // For "A05" and "5", n is 1 and d is 3: position 1 holds the zero and position 0 the A, so the
  // test passes. "A105" fails, as a digit stands before the zero. The condition n + 1 < d keeps d
  // - n - 2 from going below 0.
  const std::int32_t n = Chars(t.number);
  const std::int32_t d = Chars(t.descriptor);
  return HoldsLettersAndDigits(t.lastWord) && (t.number.GetClassFlags() & CC_DIGIT) != 0 &&
         IsAllDigitClass(t.number) && n + 1 < d && t.descriptor.EndsWith(t.number) &&
         CharAt(t.descriptor, d - n - 1) == u'0' && !IsAsciiDigit(CharAt(t.descriptor, d - n - 2));
}

}  // namespace

void CountryProcessor::CorrectSubBuildingLevel1(CandidateRecord& result, MatchState& state) {
  const std::uint64_t i = result.FindSubBuildingEntryByLevel(LevelFlag(1), false);
  if (i == kMissing) return;
  const UnitTexts t = ReadUnitTexts(result, i, 1);
  const UniString& D = t.descriptor;
  const UniString& N = t.number;
  if (D.IsEmpty() || N.IsEmpty()) return;
  if (D.HasSameUnits(N) || t.compact.HasSameUnits(N)) {
    // One copy survives. "5B" beside the number "5B" loses the descriptor; "5 B" matches only in
    // its compact form and holds a blank, so there the descriptor stays and the number part goes.
    if (IsAsciiLetterOrDigitText(D) || D.HasSameUnits(N)) {
      EmptyDescriptors(result, i);
    } else {
      result.ClearSubBuildingParts(i);
    }
    return;
  }
  // The start is tested before the end, so "5 FLAT 5" keeps its descriptor and loses the number
  // part, while "FLAT 5" becomes "FLAT" and keeps the number.
  if (StartsWithWord(D, N)) {
    result.ClearSubBuildingParts(i);
    return;
  }
  if (EndsWithWord(D, N)) {
    DropLastDescriptorWord(result, i, D);
    return;
  }

  ElementMatch* unit = state.MatchAt(0, kTermSubBuilding);
  std::int32_t q = QualityOf(unit);
  ElementResult& R = state.m_aResults[5];
  const bool gbr = m_eCountry == Country::kGBR;
  if ((q == 7 || q == 13) && R.m_i32Quality == 4) {
    if (HasZeroPaddedNumber(t)) {
      result.ClearSubBuildingParts(i);
      return;
    }
    // In Great Britain a last word that mixes letters and digits ends the method here, whether or
    // not the part is cleared.
    if (gbr && HoldsLettersAndDigits(t.lastWord)) {
      UniString word(t.lastWord);
      if (IsUnitWordKept(word, N) && word.HasSameUnits(N)) result.ClearSubBuildingParts(i);
      return;
    }
  }

  // Outside Ireland, setting irishRule means that the method ends without a change, because the
  // country test further down returns. A one-word descriptor takes this way at once.
  bool irishRule = D.FindChar(u' ', 0) < 0;
  if (!irishRule && q == 13) {
    if (!gbr) {
      irishRule = true;
    } else {
      if (!IsAsciiDigit(CharAt(D, Chars(D) - 1))) return;
      // A British match of quality 13 with "UNIT 7" and the number 2 goes on to the part removal
      // rules, while "FLAT 7" ends unchanged.
      if (!D.StartsWithAscii("UNIT ")) irishRule = true;
    }
  }
  if (!irishRule) {
    if (q == 0 || q == 4) {
      irishRule = true;
    } else if (R.m_i32Kind == 0) {
      if (R.m_i32Quality == 0) RemoveLastEntryPart(result.subBuildingEntries.At(i));
      return;
    } else {
      // With "FLAT A12" and the number "A" the last word already holds the number, so the part
      // goes and its result is reset with it.
      if (q == 7 && R.m_i32Kind == 2 && (N.GetClassFlags() & kLetterBits) != 0 &&
          t.lastWord.Find(N, 0) >= 0) {
        RemoveLastEntryPart(result.subBuildingEntries.At(i));
        R.Reset();
      }
      return;
    }
  }

  if (m_eCountry != Country::kIRL || unit == nullptr) return;
  const UniString& M = unit->m_usText;
  if (M.IsEmpty() || !IsAsciiDigit(CharAt(M, Chars(M) - 1)) || q <= 6 || R.m_bRuleFlag == 0 ||
      R.m_i32Quality > 6) {
    return;
  }
  // For the descriptor "APARTMENT", the number "5" and the matched text "APARTMENT 5" only the
  // number's result is reset; the part stays in the record.
  if ((D.GetClassFlags() & CC_DIGIT) == 0 && UniString::ConstructLastWord(M).HasSameUnits(N)) {
    R.Reset();
    return;
  }
  // Whole-word endings were handled above, so this is left with joined forms such as "BLOCK5" and
  // the number 5, and only if the input term has no number text.
  if (D.EndsWith(N) && unit->m_pInputTerm != nullptr && unit->m_pInputTerm->m_usNumberText.IsEmpty()) {
    R.Reset();
    result.ClearSubBuildingParts(i);
  }
}

void CountryProcessor::CorrectSubBuildingLevel2(CandidateRecord& result, MatchState& state) {
  const std::uint64_t i = result.FindSubBuildingEntryByLevel(LevelFlag(2), false);
  if (i == kMissing || state.m_rows.Count() < 2) return;
  const UnitTexts t = ReadUnitTexts(result, i, 2);
  const UniString& D = t.descriptor;
  const UniString& N = t.number;
  if (D.IsEmpty() || N.IsEmpty()) return;
  // Unlike level 1, equal texts empty the descriptor here even when it holds a blank: "5 B" beside
  // "5B" keeps the number.
  if (D.HasSameUnits(N) || t.compact.HasSameUnits(N)) {
    EmptyDescriptors(result, i);
    return;
  }
  bool tryEnd = true;
  if (D.StartsWith(N)) {
    if (StartsWithWord(D, N)) {
      result.ClearSubBuildingParts(i);
      return;
    }
    if (Chars(D) <= Chars(N)) tryEnd = false;
  }
  if (tryEnd && EndsWithWord(D, N)) {
    DropLastDescriptorWord(result, i, D);
    return;
  }
  const std::int32_t q = QualityOf(state.MatchAt(1, kTermSubBuilding));
  const ElementResult& R = state.m_aResults[6];
  if (D.FindChar(u' ', 0) >= 0 && q != 0 && q != 4 && q != 13 && R.m_i32Kind == 0 &&
      R.m_i32Quality == 0) {
    RemoveLastEntryPart(result.subBuildingEntries.At(i));
  }
}

void CountryProcessor::CorrectSubBuildingTriple(CandidateRecord& result, MatchState& state) {
  const std::uint64_t i = result.FindSubBuildingEntryByLevel(LevelFlag(1), false);
  if (i == kMissing || result.FindSubBuildingEntryByLevel(LevelFlag(2), false) == kMissing ||
      result.FindSubBuildingEntryByLevel(LevelFlag(3), false) == kMissing) {
    return;
  }
  while (state.m_rows.Count() < 3) state.m_rows.AppendNew();
  ElementMatch* unit = state.MatchAt(0, kTermSubBuilding);
  if (unit == nullptr || !unit->m_usText.IsEmpty()) return;
  const ElementResult& R5 = state.m_aResults[5];
  const ElementResult& R6 = state.m_aResults[6];
  const ElementResult& R7 = state.m_aResults[7];
  auto confirms = [](const ElementResult& r, const UniString& text) {
    return r.m_i32Quality == 13 && r.m_usText1.HasSameUnits(text);
  };
  UniString T(m_pAllocator);
  result.AddressRecord::GetSubBuildingText(i, T, false);
  UpperCaseIfNeeded(T);
  // A text that slot 6 or 7 confirms is already held there, so the level-1 entry and its match are
  // emptied. The method ends here for a text that neither confirms, too.
  if (!T.IsEmpty()) {
    if (confirms(R6, T) || confirms(R7, T)) {
      result.ClearSubBuildingEntry(i);
      unit->Reset(false);
    }
    return;
  }
  if (R5.m_i32Quality == 0 && result.GetSubBuildingPartCount(i) != 0) {
    result.GetSubBuildingText(i, T, true);
    // Slot 7 counts only while slot 6 has quality 0, so a level-2 result with a different text
    // keeps the number part in place.
    if (confirms(R6, T) || (R6.m_i32Quality == 0 && confirms(R7, T))) result.ClearSubBuildingParts(i);
  }
  // This reset does not depend on the part having been cleared above; it is reached whenever the
  // level-1 text was empty.
  if ((R6.m_i32Quality > 6 || R7.m_i32Quality > 6) && unit->m_i32Kind == 3) unit->Reset(false);
}

}  // namespace QV
