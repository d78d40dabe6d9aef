// Checks of a result's house number against its street name, building,
// locality and source candidate: a letter that starts the street name comes
// off the number, a number that only repeats the end of the street text
// goes when the source candidate does not carry it, a prefix that repeats
// the street's last word is emptied, and the French, Brazilian, Czech and
// Slovak forms. A dropped number takes the street's number result with it.

#include "processors/base/CountryProcessor.h"

#include "processors/results/ResultCorrectionTexts.h"
#include "processors/terms/TermKeyRoles.h"
#include "text/UniStringClassTests.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ResultCorrection;

// A null record or an index past the street count gives an empty text, so without a source
// candidate no number counts as carried by it in CorrectHouseNumber.
UniString StreetTextOf(const CandidateRecord* r, std::uint64_t i) {
  UniString out;
  if (r != nullptr && i < r->GetStreetCount()) r->GetStreetText(i, out, false, true);
  return out;
}

UniString LastWordOf(const UniString& text) { return UniString::ConstructAfterLast(text, u' '); }

bool HoldsBlank(const UniString& text) { return text.FindChar(u' ', 0) >= 0; }

// Whether the letter h that ends the number really starts a word of the
// street: the input name and the matched text are walked word by word while
// both still hold a blank; the first word where only one of them starts
// with h decides.
bool LetterStartsStreetWord(UniString input, UniString matched, std::uint32_t h) {
  // The walk goes on only past word pairs that both start with h; a pair in which neither does
  // ends it with false. With h = B, input "B RUE" and matched "RUE DU BAC" differ at the first
  // word and give true.
  for (std::int32_t guard = Chars(input); guard >= 0; --guard) {
    if (!HoldsBlank(input) || !HoldsBlank(matched)) return false;
    const bool a = input.FirstCodePoint() == h;
    const bool b = matched.FirstCodePoint() == h;
    if (a != b) return true;
    if (!a) return false;
    UniString::TakeHeadAt(u' ', input);
    UniString::TakeHeadAt(u' ', matched);
  }
  return false;
}

}  // namespace

void CountryProcessor::CorrectHouseNumber(CandidateRecord& result, const CandidateRecord* source,
                                          MatchState& state) {
  const std::uint64_t b = result.FindStreetEntryByLevel(LevelFlag(1), false);
  if (b == kMissing || result.GetStreetPartCount(b) == 0) return;
  // b was found in the result but also indexes the source, so both records are expected to hold
  // this street at the same position; the count test only guards the range.
  const bool hasSource = source != nullptr && b < source->GetStreetCount();
  if (hasSource && source->ClassifyStreetNumbering(b) == 2) return;
  ElementMatch* street = state.MatchAt(0, kTermStreet);
  const std::int32_t q = QualityOf(street);
  ElementResult& number = state.m_aResults[0];
  const UniString sourceText = Upper(StreetTextOf(source, b));
  auto drop = [&] {
    number.Reset();
    result.ClearStreetParts(b);
  };
  // N is a working copy. Taking blanks out of it below changes only what later checks compare; the
  // SetListText call in the letter branch is what writes it back.
  UniString N = ListText(result.GetStreetPartElementList(b, 0, 0));
  if (N.IsEmpty()) return;

  if (m_eCountry == Country::kFRA && q == 7) {
    if ((N.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigitClass(N) && number.m_i32Quality == 13 &&
        hasSource && (source->GetStreetAttr1(b) & 0x80u) != 0) {
      return;
    }
    const UniString S = StreetTextOf(&result, b);
    // "12 B" is compared as "12B" unless the street text already ends with the spaced form. The
    // blank stays gone, so such a number no longer has the letter shape tested further down.
    if (!S.EndsWith(N) && HoldsBlank(N)) RemoveAllAscii(N, " ");
    // With N "1945" and the street "RUE DU 8 MAI 1945" the number goes, unless the source text
    // ends with 1945 as well.
    if (!N.IsEmpty() && Upper(S).EndsWith(N) && !sourceText.EndsWith(N)) {
      drop();
      return;
    }
  }

  const std::int32_t n = Chars(N);
  const bool letterShape = n >= 3 && !IsAsciiDigit(CharAt(N, n - 1)) && CharAt(N, n - 2) == u' ';
  if (letterShape) {
    UniString S = ListText(result.GetStreetElementList(b, 3));
    const bool fromDescriptor = !S.IsEmpty();
    if (!fromDescriptor) S = ListText(result.GetStreetElementList(b, 2));
    bool F = false;
    if (m_eCountry == Country::kFRA && fromDescriptor && street != nullptr &&
        street->m_i64InputTermRow == 0 && street->m_pInputTerm != nullptr &&
        DescriptorKey(*street->m_pInputTerm).IsEmpty()) {
      F = LetterStartsStreetWord(street->m_pInputTerm->m_usEntryText, street->m_usText, CharAt(N, n - 1));
    }
    // A single letter at the start of S, as in "D ARTAGNAN", may be the letter that the number
    // took. "12 D" is then cut to n - 2 = 2 characters, "12", but only if both letters agree and
    // the street match has quality 7.
    if ((Chars(S) > 2 && CharAt(S, 1) == u' ') || F) {
      if (q == 7 && CharAt(S, 0) == CharAt(N, n - 1)) {
        N.Truncate(n - 2);
        SetListText(result.GetStreetPartElementList(b, 0, 0), N);
      }
      if (street != nullptr && street->m_i32Quality == 7) {
        const UniString S2 = Upper(StreetTextOf(&result, b));
        InputTermRow& row = m_inputTermRows[0];
        // An input term may hold the name without its letter: "ARTAGNAN" has 8 characters, 2 fewer
        // than "D ARTAGNAN", and ends it. The 2 stand for the letter and its blank.
        for (std::uint64_t t = 0; t < row.Count(); ++t) {
          const UniString& text = row[t].m_usWorkingText;
          if (Chars(text) + 2 == Chars(S2) && S2.EndsWith(text)) MakeMatchPerfect(street, state);
        }
      }
      return;
    }
  } else if (m_eCountry == Country::kBRA && n > 1 && !IsAsciiDigit(CharAt(N, 0))) {
    UniString S = Upper(StreetTextOf(&result, b));
    UniString W = UniString::TakeLastWord(S);
    // The later checks see the number without its blanks too.
    if (HoldsBlank(N)) RemoveAllAscii(N, " ");
    if (W.HasSameUnits(N)) {
      drop();
      return;
    }
    if (HoldsBlank(S)) {
      W.Append(LastWordOf(S));
      if (W.HasSameUnits(N)) {
        drop();
        return;
      }
    }
  }

  const UniString prefixText = ListText(result.GetStreetPartElementList(b, 0, 2));
  if (!prefixText.IsEmpty()) {
    UniString S = Upper(StreetTextOf(&result, b));
    S.TrimIfSpaced();
    UniString P = Upper(prefixText);
    P.TrimIfSpaced();
    if (LastWordOf(S).HasSameUnits(P)) {
      result.GetStreetPartElementList(b, 0, 2).Clear();
      return;
    }
    // A street that ends in a digit hides the word to compare. For "HLAVNI BLOK 5" and the prefix
    // "BLOK" the "5" comes off first, and then the last word matches.
    if (!S.IsEmpty() && IsAsciiDigit(CharAt(S, Chars(S) - 1))) {
      UniString::TakeLastWord(S);
      if (LastWordOf(S).HasSameUnits(P)) {
        result.GetStreetPartElementList(b, 0, 2).Clear();
        return;
      }
    }
  }

  // This last check is not tied to a country. When there is no source, the street text alone
  // decides.
  if (q == 7) {
    const UniString S = Upper(StreetTextOf(&result, b));
    const UniString upperNumber = Upper(N);
    if (!upperNumber.IsEmpty() && S.EndsWith(upperNumber) && !sourceText.EndsWith(upperNumber)) drop();
  }
}

void CountryProcessor::DropHouseNumberInBuilding(CandidateRecord& result, MatchState& state) {
  ElementMatch* building = state.MatchAt(0, kTermBuilding);
  const std::int32_t q = QualityOf(building);
  // A building match of 13, the quality MakeMatchPerfect sets, is left alone, as is one below 7.
  if (q == 13 || q < 7 || state.m_aResults[0].m_i32Quality != 4 || state.m_aResults[4].m_i32Quality != 0) {
    return;
  }
  const std::uint64_t a = result.FindStreetEntryByLevel(LevelFlag(1), false);
  const std::uint64_t b = result.FindBuildingEntryByLevel(LevelFlag(1), false);
  if (a == kMissing || b == kMissing || result.GetStreetPartCount(a) == 0 ||
      result.GetBuildingPartCount(b) != 0) {
    return;
  }
  UniString H(m_pAllocator);
  result.GetStreetText(a, H, true);
  UpperCaseIfNeeded(H);
  UniString T(m_pAllocator);
  result.GetBuildingText(b, T, true, false);
  UpperCaseIfNeeded(T);
  if (H.IsEmpty() || !T.EndsWith(H)) return;
  result.ClearStreetParts(a);
  state.m_aResults[0].Reset();
  if (q == 8) SetKindQuality(building, 4, 7);
}

void CountryProcessor::DropHouseNumberFromLocality(CandidateRecord& result, MatchState& state) {
  const std::uint64_t l = result.FindLocalityEntryByLevel(LevelFlag(1), false);
  const std::uint64_t a = result.FindStreetEntryByLevel(LevelFlag(1), false);
  if (l == kMissing || a == kMissing || m_eProcessMode == kProcessFastCompletion) return;
  if (result.GetStreetPartCount(a) != 1 || state.m_aResults[0].m_i32Quality != 4) return;
  const std::uint32_t token = result.GetStreetPartTokenInfo3(a, 0);
  if (token == 512 || token == 256) return;
  const UniString X = ListText(result.GetLocalityElementList(l, 6));
  UniString H(m_pAllocator);
  result.GetStreetText(a, H, true);
  const ElementMatch* locality = state.MatchAt(0, kTermLocality);
  // The number goes only if it equals the locality's element 6 unit for unit, with no
  // upper-casing, and the locality's input term does not itself end with it. Without a match or an
  // input term the record stays unchanged.
  if (X.IsEmpty() || !X.HasSameUnits(H) || locality == nullptr || locality->m_pInputTerm == nullptr ||
      locality->m_pInputTerm->m_usWorkingText.EndsWith(H)) {
    return;
  }
  state.m_aResults[0].Reset();
  result.ClearStreetParts(a);
}

}  // namespace QV
