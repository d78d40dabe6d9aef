// French house numbers in results: a reference range value taken as one
// plain number, the repetition suffix in its short form ('12BIS' is written
// '12 B'), the written number passed through the house-number routine, and
// the candidate's localities copied into a result slot.

#include "processors/countries/fra/CountryProcessorFRA.h"

namespace QV {
// Offset and length count text units, not characters. A span that does not lie wholly inside the
// block gives an empty text, so callers never read past its end.
UniString CountryProcessorFRA::RangeSpanText(const UniString& block, const ElementResult& result) {
  UniString out(block.GetAllocator());
  const std::int64_t at = result.m_i64Value;
  const std::int64_t length = result.m_i64Count;
  const auto size = static_cast<std::int64_t>(block.GetUnitLength());
  // Comparing the length with size - at avoids a sum that could overflow. With size 10 and at 8, a
  // length of 3 exceeds the 2 units left and the result is empty.
  if (at < 0 || length <= 0 || at > size || length > size - at) return out;
  out.AssignUnits(block.GetUnits() + at, static_cast<std::uint32_t>(length));
  return out;
}

bool CountryProcessorFRA::HoldsRangeMarks(const UniString& text) {
  return text.FindChar(u';', 0) >= 0 || text.FindChar(u'-', 0) >= 0 ||
         text.FindChar(u'+', 0) >= 0 || text.FindChar(u'~', 0) >= 0;
}

// Every path returns 0, so SkipsResultRecord never drops a slot on this account. The effect lies
// in the changes to the slot's result, its entry in m_astrSlotTexts and the match score.
std::int32_t CountryProcessorFRA::PrepareHouseNumberPart(MatchState& state,
                                                         const CandidateReference& reference,
                                                         std::uint64_t j) {
  if (j >= static_cast<std::uint64_t>(kNumberSlots)) return 0;
  ElementResult& part = state.m_aResults[j];
  const UniString& range = reference.m_ausTexts[kReferenceElementValues];
  UniString& text = m_astrSlotTexts[j];
  // A slot still open on a reference range: a plain value is kept as the slot's text and the
  // result is recoded, while a value with range marks is emptied and the result stays as it was.
  if ((state.m_ui32ReferenceKind & 0x40) != 0 && part.m_i64Count > 0 && part.m_bRuleFlag != 0 &&
      part.m_i32Quality == 4 && part.m_i32Code2 == 1 && part.m_usText1.IsEmpty()) {
    text = RangeSpanText(range, part);
    if (!HoldsRangeMarks(text)) {
      // One plain value: it costs the match 20,000.
      part.m_bRuleFlag = 0;
      part.m_i32Kind = 3;
      part.m_i32Quality = 7;
      part.m_i32Code2 = 0;
      SubtractClampedAtZero(state.m_i32Score, 20000);
    } else {
      text.TruncateTo(0);
    }
    return 0;
  }
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  // The opposite change, for slot 0 only: a plain range value already in use is withdrawn when the
  // matched street itself ends in a number.
  if (j == 0 && state.m_bWork == 0 && part.m_i64Count > 0 && part.m_bRuleFlag == 0 &&
      part.m_i32Kind == 0 && part.m_i32Quality == 8 && ResultLevel() <= 1 && street != nullptr) {
    const UniString last = UniString::ConstructAfterLast(street->m_usText, u' ');
    // For 'RUE DU 8 MAI 1945' the last word is '1945' and the test holds; for 'RUE VICTOR HUGO' it
    // does not.
    if ((last.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigits(last)) {
      text = RangeSpanText(range, part);
      if (!HoldsRangeMarks(text)) {
        text.TruncateTo(0);
        part.m_bRuleFlag = 1;
        part.m_i32Quality = 0;
        part.m_i32Code2 = 1;
      }
    }
  }
  return 0;
}

void CountryProcessorFRA::FormatHouseNumberParts(UniString* partTexts, MatchState& state) {
  const ElementResult& h = state.m_aResults[0];
  UniString& text = partTexts[0];
  auto respace = [&] {
    if (text.GetCharLength() <= 1) return;
    // A hyphenated value taken from the reference range stays as written; splitting it after its
    // first digits would break the range.
    if (h.m_i64Count > 0 && h.m_bRuleFlag == 0 && m_eProcessMode > kProcessBatch &&
        text.FindChar(u'-', 0) >= 0) {
      return;
    }
    const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
    if (h.m_i32Quality == 13 && IsAsciiDigit(text.CodePointAt(n - 1))) return;
    // k becomes the count of leading digits. A text of digits alone has no suffix and is left
    // unchanged.
    std::int32_t k = 0;
    while (k < n && IsAsciiDigit(text.CodePointAt(k))) ++k;
    if (k >= n) return;
    // '12BIS' has k = 2 and becomes '12 BIS'. Either way k is then the index of the blank, which
    // the Truncate below relies on.
    if (text.CodePointAt(k) != ' ') {
      text.InsertAsciiN(" ", k, 1);
      if (h.m_i32Quality != 7 && h.m_i32Quality != 8) m_bHouseNumberOverridden = 1;
    }
    // QUATER must stand before TER: it ends in the same three letters, and with TER first '12
    // QUATER' would come out as '12 T' instead of '12 Q'.
    static const struct {
      const char* word;
      const char* letter;
    } kSuffixes[] = {{"BIS", "B"}, {"QUATER", "Q"}, {"TER", "T"}, {"QUINQUES", "C"}};
    for (const auto& suffix : kSuffixes) {
      if (!text.EndsWithAscii(suffix.word)) continue;
      // The digits and their blank stay: '12 A BIS' becomes '12 B'.
      text.Truncate(k + 1);
      text.AppendAscii(suffix.letter);
      break;
    }
  };
  respace();
  // A text with small letters has its result adjusted along with it; the other slots keep both
  // unchanged.
  for (int k = 0; k < kNumberSlots; ++k) {
    if ((partTexts[k].GetClassFlags() & CC_LOWER) == 0) continue;
    LowerElementResult(state.m_aResults[k]);
    partTexts[k].ToUpper();
  }
}

void CountryProcessorFRA::AdjustWrittenHouseNumber(CandidateRecord& result, MatchState& state) {
  const ElementResult& h = state.m_aResults[0];
  if (h.m_i64Count > 0 && h.m_bRuleFlag == 0 && m_eProcessMode > kProcessBatch) return;
  const std::uint64_t s = result.FindStreetEntryByLevel(1, false);
  if (s >= result.GetStreetCount() || result.GetStreetPartCount(s) == 0) return;
  // This is a local text, so what the routine changes in it reaches the record only through the
  // write-back below.
  UniString number = result.GetStreetPartElementList(s, 0, 0).JoinText();
  SplitStreetNumberWords(result, number);
  result.SetStreetPartElementListText(s, 0, 0, number);
}

// Sets the quality of each slot without text to 0 until RestoreHeldParts puts it back. The values
// are held in the processor, not in the state, so each call needs its restore on the same state
// before the next call; a second call would overwrite them with 0.
void CountryProcessorFRA::HoldBackEmptyParts(const UniString* partTexts, MatchState& state) {
  for (int k = 0; k < kNumberSlots; ++k) {
    ElementResult& part = state.m_aResults[k];
    m_aiHeldPartQualities[k] = 0;
    if (!partTexts[k].IsEmpty() || part.m_i32Quality == 0) continue;
    m_aiHeldPartQualities[k] = part.m_i32Quality;
    part.m_i32Quality = 0;
  }
}

void CountryProcessorFRA::RestoreHeldParts(MatchState& state) {
  for (int k = 0; k < kNumberSlots; ++k) {
    // 0 means nothing was held, so a slot that had text keeps its present quality.
    if (m_aiHeldPartQualities[k] != 0) state.m_aResults[k].m_i32Quality = m_aiHeldPartQualities[k];
    m_aiHeldPartQualities[k] = 0;
  }
}

void CountryProcessorFRA::FinishResultCopy(CandidateRecord& result, const CandidateRecord& candidate,
                                           bool copyLocalities) {
  // Source and target may be the same record, and then there is nothing to copy.
  if (!copyLocalities || &result == &candidate) return;
  result.localityEntries.Assign(candidate.localityEntries);
  result.localityEntries.Spare().AssignFrom(candidate.localityEntries.Spare());
}

// ---- Slot overrides -----------------------------------------------------------

// The base leaves a French result's localities to this step while it copies
// a candidate it will complete from the reference data.
void CountryProcessorFRA::AdjustCandidateSelection(CandidateRecord& result,
                                                   const CandidateRecord& candidate,
                                                   bool provisional) {
  FinishResultCopy(result, candidate, provisional);
}

bool CountryProcessorFRA::SkipsResultRecord(MatchState& state, const CandidateReference& reference,
                                            std::uint64_t slot) {
  return PrepareHouseNumberPart(state, reference, slot) != 0;
}

void CountryProcessorFRA::CompareElementValues(UniString* texts, MatchState& state) {
  FormatHouseNumberParts(texts, state);
  HoldBackEmptyParts(texts, state);
}

// Second half of the pair begun in CompareElementValues: the held qualities go back before the
// written number is adjusted.
void CountryProcessorFRA::CompareRouteValues(CandidateRecord& result, MatchState& state) {
  RestoreHeldParts(state);
  AdjustWrittenHouseNumber(result, state);
}

}  // namespace QV
