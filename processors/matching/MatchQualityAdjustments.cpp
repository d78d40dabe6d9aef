// Revisions of the match kinds and quality codes of a match state between
// matching and result writing: lowering a match whose reference text no
// longer agrees with the result entry, folding level-3 matches into level
// 2, settling the final kind of a match, dropping matches the chosen
// candidate does not hold and taking the number slots into the level rows.

#include "processors/base/CountryProcessor.h"


#include "processors/base/PatternText.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "text/japanese/FullWidthKatakana.h"

namespace QV {
namespace {

// Compared with GlobalPreferredDescriptor in RecheckEntryMatch: with street marking on, every
// other value makes streets, buildings and sub-buildings be compared by name alone.
constexpr std::int32_t kPreserveInputDescriptor = 2;

// Trimmed, upper-cased, no-break spaces as spaces.
void NormaliseForRecheck(UniString& text) {
  // Changes the text in place. Both sides of a comparison must pass through here, because
  // HasSameUnits compares exact units and a difference in case alone would lower a good match.
  text.TrimIfSpaced();
  UpperCaseIfNeeded(text);
  // A no-break space and a plain space take one unit each, so a replacement shifts nothing and the
  // search can go on at i + 1.
  for (std::int32_t i = text.FindChar(0xA0, 0); i >= 0; i = text.FindChar(0xA0, i + 1)) {
    text.SetCodePointAt(i, ' ');
  }
}

constexpr char16_t kAza = 0x5B57;  // the section character of Japanese localities

// The result entry `result` of a street is the name alone of the
// candidate's street `i`, which the address wrote with a street type: the
// typed type word is not the street's (GOODRAMGATE ST for the street
// GOODRAMGATE) and was dropped.
bool TypeWordDroppedFromStreet(const CandidateRecord& candidate, std::uint64_t i,
                               const UniString& result) {
  // Also turns away the start value 255 that RecheckEntryMatch gives an index before an entry is
  // found, unless the candidate really has that many streets.
  if (i >= candidate.GetStreetCount()) return false;
  // If element lists 3 and 4 are both empty, the street has nothing beside its name that could
  // have been dropped, so the answer is no.
  if (candidate.GetStreetElementList(i, 3).JoinText().IsEmpty() &&
      candidate.GetStreetElementList(i, 4).JoinText().IsEmpty()) {
    return false;
  }
  // Only the name is normalised here; `result` must already have been through NormaliseForRecheck,
  // as it has in RecheckEntryMatch.
  UniString name = candidate.GetStreetElementList(i, 2).JoinText();
  NormaliseForRecheck(name);
  return !name.IsEmpty() && name.HasSameUnits(result);
}

bool HasText(const ElementMatch& m) { return !m.m_usText.IsEmpty(); }
bool HasText(const ElementResult& e) { return !e.m_usText1.IsEmpty(); }

// Taking a slot into a match: its quality (and kind), and the resolution
// and extended codes where the match's own are 0.
void TakeSlot(ElementMatch& m, const ElementResult& slot, std::int32_t kind) {
  // The kind comes as an argument because some callers replace the slot's own, for example with 5
  // when a slot of quality 8 is taken.
  m.m_i32Kind = kind;
  m.m_i32Quality = slot.m_i32Quality;
  if (m.m_i32ResolutionCode == 0) m.m_i32ResolutionCode = slot.m_i32StatusDigit;
  if (m.m_i32ExtendedCode == 0) m.m_i32ExtendedCode = slot.m_i32Code2;
}

}  // namespace

// Lowers by one step: 1 or 4 becomes 2 with the kind kept, and 13 becomes 12 with kind 5. Other
// qualities stay, so a second call on the same match changes nothing further.
void CountryProcessor::LowerElementMatch(ElementMatch& match) {
  if (match.m_i32Quality == 1 || match.m_i32Quality == 4) {
    match.m_i32Quality = 2;
  } else if (match.m_i32Quality == 13) {
    match.m_i32Kind = 5;
    match.m_i32Quality = 12;
  }
}

// The same steps as LowerElementMatch, for a number slot; the two have to stay alike so that a
// quality means the same in both places.
void CountryProcessor::LowerElementResult(ElementResult& slot) {
  if (slot.m_i32Quality == 1 || slot.m_i32Quality == 4) {
    slot.m_i32Quality = 2;
  } else if (slot.m_i32Quality == 13) {
    slot.m_i32Kind = 5;
    slot.m_i32Quality = 12;
  }
}

// A match without a kind, or of quality 6, is left alone; whatever else the match held, it ends as
// kind 2, quality 4.
void CountryProcessor::MarkRuleAccepted(ElementMatch& match) {
  if (match.m_i32Kind != 0 && match.m_i32Quality != 6) {
    match.m_i32Kind = 2;
    match.m_i32Quality = 4;
  }
}

// RealignLevelMatches relies on this before it follows the link: the term must exist, and its
// level of 1 to 6 gives a row index of 0 to 5 once 1 is subtracted. The input-term row is tested
// for its lower bound only, so a caller that indexes by it has to check the upper one.
bool CountryProcessor::IsLinkedAcceptedMatch(const ElementMatch& match) {
  return match.m_pInputTerm != nullptr && match.m_pInputTerm->m_i64Level >= 1 &&
         match.m_pInputTerm->m_i64Level <= 6 && match.m_i32Quality > 6 &&
         match.m_i64InputTermRow >= 0 && match.m_i64InputTermColumn >= 0;
}

// Merges the codes of `source` into `target`; texts and links stay where they are. The tests run
// in order: an empty target copies, a clash gives kind 4 with quality 7, and after that only a
// target of quality 10 or more can still change.
void CountryProcessor::FoldLowerLevel(ElementMatch& target, const ElementMatch& source) {
  const std::int32_t tq = target.m_i32Quality;
  const std::int32_t sq = source.m_i32Quality;
  // An empty target takes kind and quality together, and a source of quality 0 leaves it empty.
  if (target.m_i32Kind == 0 && tq == 0) {
    if (sq != 0) {
      target.m_i32Kind = source.m_i32Kind;
      target.m_i32Quality = sq;
    }
    return;
  }
  // A 7 in the source wins over every target that is not empty. Quality 6 on one side against a
  // matched element on the other is a clash as well: target 6 with source 13 gives 4/7, while
  // target 6 with source 4 goes on and stays 6.
  if (sq == 7 || (sq == 6 && tq > 7) || (tq == 6 && (sq == 5 || sq >= 7))) {
    target.m_i32Kind = 4;
    target.m_i32Quality = 7;
    return;
  }
  // A target below 10 keeps its codes here, so target 4 with source 8 remains 4.
  if (tq < 10 || sq < 1 || sq > 9) return;
  if (HasText(source) || sq == 6) {
    // The source's lower quality replaces the high one: target 13 with a source of quality 4 that
    // has text becomes 4 with the source's kind. A source of 8 gives kind 5 whatever its own kind
    // was.
    target.m_i32Quality = sq;
    target.m_i32Kind = sq == 8 ? 5 : source.m_i32Kind;
  } else if (target.m_i32ExtendedCode == 0) {
    // A source without text does not touch the quality; it leaves code 6 behind, and only where no
    // extended code is set yet.
    target.m_i32ExtendedCode = 6;
  }
}

// Works from the quality as it was on entry. The qualities whose kind is fixed return early; the
// rest is settled by whether the match has text. The object itself is const, only the match passed
// in changes.
void CountryProcessor::SettleMatchCodes(ElementMatch& m, bool flag) const {
  const std::int32_t q = m.m_i32Quality;
  if (m.m_i32Kind != 0) {
    if (q == 3 || q == 5 || q == 6) {
      m.m_i32Kind = 3;
      return;
    }
    if (q == 9) {
      // Outside Canada a quality 9 that has a kind keeps that kind.
      if (m_eCountry == Country::kCAN) m.m_i32Kind = 1;
      return;
    }
    if (q == 4) {
      m.m_i32Kind = 2;
      return;
    }
    if (q <= 2) {
      // `flag` decides how qualities up to 2 end: without it all of them become 2/4, with it they
      // become kind 1 and the quality is worked out again from the term.
      if (!flag) {
        m.m_i32Kind = 2;
        m.m_i32Quality = 4;
      } else {
        m.m_i32Kind = 1;
        const InputTerm* term = m.m_pInputTerm;
        // Quality 1 needs the entry text to equal the term's normalized text unit for unit; a
        // difference gives 2. Without a linked term there is nothing to differ, so the result is
        // 1.
        m.m_i32Quality =
            term == nullptr || term->m_usEntryText.HasSameUnits(term->m_usNormalizedText) ? 1 : 2;
      }
      return;
    }
    // The pair 5/8 is already final. Without this return a match with text would be turned into
    // quality 7 further down.
    if (q == 8 && m.m_i32Kind == 5) return;
  }
  // Quality 7, 8, 10-13, or no kind.
  if (HasText(m)) {
    if (m.m_i32Kind == 0) {
      // Text without a kind is reported as quality 8, unless the quality is 5 or 9.
      if (q != 5 && q != 9) m.m_i32Quality = 8;
    } else if (q == 13) {
      m.m_i32Kind = 6;
    } else if (q >= 10 && q <= 12) {
      m.m_i32Kind = 5;
    } else if (q == 7 || q == 8) {
      // An 8 that reaches this point with a kind other than 5 becomes a 7: 2/8 ends as 4/7. Kinds
      // 3, 4 and 5 are kept.
      m.m_i32Quality = 7;
      if (m.m_i32Kind == 1 || m.m_i32Kind == 2 || m.m_i32Kind == 6) m.m_i32Kind = 4;
    }
    return;
  }
  if (q == 7 && (m.m_i32Kind == 1 || m.m_i32Kind == 2 || m.m_i32Kind == 6)) m.m_i32Kind = 4;
  if (q == 13) m.m_i32Kind = 6;
  // With neither text nor kind nothing is left to report, so the quality goes back to 0; 9 is the
  // one value kept.
  if (m.m_i32Kind == 0 && m.m_i32Quality != 9) m.m_i32Quality = 0;
}

// The counterpart of SettleMatchCodes for number slots, with different rules for some qualities: 1
// and 2 keep their codes when a kind is set, 0 is settled by `flag`, and a 9 can still become a 7.
void CountryProcessor::SettleResultCodes(ElementResult& e, bool flag) const {
  const std::int32_t q = e.m_i32Quality;
  const bool text = HasText(e);
  if (e.m_i32Kind != 0) {
    if (q == 3 || q == 5 || q == 6) {
      e.m_i32Kind = 3;
      return;
    }
    if (q == 9 && m_eCountry == Country::kCAN) {
      e.m_i32Kind = 1;
      return;
    }
    if (q == 4) {
      e.m_i32Kind = 2;
      return;
    }
    if (q == 0) {
      // A slot that has a kind but quality 0 ends as 1/1 with the flag and as 2/4 without it.
      e.m_i32Kind = flag ? 1 : 2;
      e.m_i32Quality = flag ? 1 : 4;
      return;
    }
    // Without text, 9 and the pair 5/8 are final. With text both go on: 9 becomes 7 below, and so
    // does 5/8, which keeps its kind 5.
    if ((q == 9 || (q == 8 && e.m_i32Kind == 5)) && !text) return;
  }
  // Quality 1, 2, 7, 8, 9 (outside Canada), 10-13, or no kind.
  if (text) {
    if (e.m_i32Kind == 0) {
      // Unlike in SettleMatchCodes, a 9 without a kind becomes 8 here too; only 5 is spared.
      if (q != 5) e.m_i32Quality = 8;
    } else if (q == 13) {
      e.m_i32Kind = 6;
    } else if (q >= 10 && q <= 12) {
      e.m_i32Kind = 5;
    } else if (q == 7 || q == 8 || q == 9) {
      e.m_i32Quality = 7;
      if (e.m_i32Kind == 1 || e.m_i32Kind == 2 || e.m_i32Kind == 6) e.m_i32Kind = 4;
    }
    return;
  }
  if (q == 7 && (e.m_i32Kind == 1 || e.m_i32Kind == 2 || e.m_i32Kind == 6)) e.m_i32Kind = 4;
  if (q == 13) e.m_i32Kind = 6;
  if (e.m_i32Kind == 0 && e.m_i32Quality != 9) e.m_i32Quality = 0;
}

// Dropping a match means setting its kind to 0; quality, text and link stay for later steps. A
// match is kept when some input term of its own row holds for the candidate, not necessarily the
// term it is linked to.
void CountryProcessor::DropUncoveredMatches(MatchState& state, std::uint64_t candidate) {
  // True as soon as one term of the row has the candidate in its set; with needClean that term
  // must also have a clean text. An empty row holds nothing.
  auto rowHolds = [&](std::int64_t row, bool needClean) {
    const InputTermRow& terms = m_inputTermRows[row];
    for (std::uint64_t t = 0; t < terms.Count(); ++t) {
      if (!TestBit(terms[t].m_bsCandidates, candidate)) continue;
      if (!needClean || !terms[t].m_usCleanText.IsEmpty()) return true;
    }
    return false;
  };
  if (state.m_emPostalCode.m_i32Kind != 0 && !rowHolds(kTermPostalCode, false)) {
    state.m_emPostalCode.m_i32Kind = 0;
  }
  for (std::uint64_t r = 0; r < state.m_rows.Count(); ++r) {
    for (std::int64_t g = 0; g < CandidateMatch::kGroups; ++g) {
      ElementMatch& m = state.m_rows[r].m_aMatches[g];
      // A quality 4 street while number slot 0 has no kind: a term with a number text but no clean
      // text may hold it as well. This reads the kind of slot 0 as it was before the loop at the
      // end clears slots, so the two loops must keep their order.
      if (g == kTermStreet && m.m_i32Quality == 4 && state.m_aResults[0].m_i32Kind == 0) {
        bool held = false;
        const InputTermRow& terms = m_inputTermRows[kTermStreet];
        for (std::uint64_t t = 0; t < terms.Count() && !held; ++t) {
          held = TestBit(terms[t].m_bsCandidates, candidate) &&
                 (!terms[t].m_usCleanText.IsEmpty() || !terms[t].m_usNumberText.IsEmpty());
        }
        if (!held) m.m_i32Kind = 0;
        continue;
      }
      if (m.m_i32Quality == 6 || !HasInputElement(g) || m.m_i32Kind == 0) continue;
      // The match is linked to a term of its own element that stands at another level than the
      // match's row. For example, a level 2 term matched in row 0 compares 2 with 1 and gets code
      // 7, unless a code is already set. The column is checked against the row's count before it
      // is used as an index.
      if (m.m_i64InputTermRow == g && m.m_i64InputTermColumn >= 0 &&
          static_cast<std::uint64_t>(m.m_i64InputTermColumn) < m_inputTermRows[g].Count() &&
          m_inputTermRows[g][static_cast<std::uint64_t>(m.m_i64InputTermColumn)].m_i64Level !=
              static_cast<std::int64_t>(r + 1) &&
          m.m_i32ExtendedCode == 0) {
        m.m_i32ExtendedCode = 7;
      }
      // Only streets need a term with clean text; for the other elements the candidate bit is
      // enough.
      if (!rowHolds(g, g == kTermStreet)) m.m_i32Kind = 0;
    }
  }
  for (ElementResult& slot : state.m_aResults) {
    if (slot.m_i32Kind == 0) continue;
    // The test does not depend on the slot: if no coverage record holds the candidate, or there
    // are no records, every slot loses its kind.
    bool covered = false;
    for (std::uint64_t k = 0; k < m_termCoverage.Count() && !covered; ++k) {
      covered = TestBit(m_termCoverage[k].m_bsCandidates, candidate);
    }
    if (!covered) slot.m_i32Kind = 0;
  }
}

void CountryProcessor::TakeSubBuildingNumberResult(MatchState& state, const CandidateRecord& candidate,
                                                   std::uint64_t row) {
  // Row r belongs to slot r + 5, so the second test keeps the slot index inside the array; it also
  // keeps the shift by `row` below small.
  if (row >= state.m_rows.Count() || row + 5 >= kNumberSlots) return;
  ElementMatch& m = state.m_rows[row].m_aMatches[kTermSubBuilding];
  const ElementResult& slot = state.m_aResults[row + 5];
  // Only a match of kind 1 or 2, or of quality 0, may be replaced, and only by a slot that is not
  // itself of kind 1 or 2.
  if (!(m.m_i32Kind == 1 || m.m_i32Kind == 2 || m.m_i32Quality == 0)) return;
  if (slot.m_i32Kind == 1 || slot.m_i32Kind == 2 || slot.m_i32Quality < 0) return;
  const std::uint64_t i = candidate.FindSubBuildingEntryByLevel(1u << row, false);
  if (i >= candidate.subBuildingEntries.Count()) return;
  // If the candidate's entry at this level has no elements, the number is all there is to judge,
  // so the slot's codes are taken whole. Otherwise only 8 and 13 pass to the match, as 5/8 and
  // 6/13 with extended code 6.
  if (candidate.AreSubBuildingElementsEmpty(i)) {
    m.m_i32Kind = slot.m_i32Kind;
    m.m_i32Quality = slot.m_i32Quality;
  } else if (slot.m_i32Quality == 8 || slot.m_i32Quality == 13) {
    m.m_i32Kind = slot.m_i32Quality == 8 ? 5 : 6;
    m.m_i32Quality = slot.m_i32Quality;
    m.m_i32ExtendedCode = 6;
  }
}

// Carries slots 2, 4, 5 and 6 into the delivery service, building and sub-building matches, then
// applies the candidate's position marks. The marks come second because they overrule what was
// taken from the slots.
void CountryProcessor::AdjustMatchForCandidate(MatchState& state, const CandidateRecord& candidate) {
  // The blocks below index row 0 without a check, so an empty state gets its first row here.
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  ElementResult* slots = state.m_aResults;
  // Delivery service, level 1, from slot 2.
  {
    ElementMatch& m = state.m_rows[0].m_aMatches[kTermDeliveryService];
    const ElementResult& s = slots[2];
    // A slot of quality 0 has nothing to give. Otherwise the lower quality number wins, so a slot
    // of 8 replaces a 13; the exception is a slot of 4, which replaces a 1.
    if (s.m_i32Quality != 0 &&
        (m.m_i32Kind == 0 || m.m_i32Quality > s.m_i32Quality || (m.m_i32Quality == 1 && s.m_i32Quality == 4))) {
      // Reached only when the match has no kind, since 8 is not above 13: the match keeps its 8
      // and just gets kind 5.
      if (m_eCountry != Country::kCAN && s.m_i32Quality == 13 && m.m_i32Quality == 8) {
        m.m_i32Kind = 5;
      } else {
        std::int32_t kind = s.m_i32Kind;
        // A slot of quality 8 may have no kind; taking it as it is would erase the kind of a match
        // that has one.
        if (kind == 0 && m.m_i32Kind != 0 && s.m_i32Quality == 8) kind = 5;
        TakeSlot(m, s, kind);
      }
    }
  }
  // Building, level 1, from slot 4.
  {
    ElementMatch& m = state.m_rows[0].m_aMatches[kTermBuilding];
    const ElementResult& s = slots[4];
    const std::int32_t sq = s.m_i32Quality;
    const bool slotText = !s.m_usText1.IsEmpty() || !s.m_usText2.IsEmpty();
    const bool content = candidate.GetBuildingCount() != 0 && candidate.HasBuildingContent(0);
    if (m.m_i32Quality <= 6) {
      if (sq != 0 && (m.m_i32Kind == 0 || (sq == 4 && m.m_i32Quality == 1) ||
                      (s.m_i32Kind != 0 && m.m_i32Quality > sq))) {
        TakeSlot(m, s, s.m_i32Kind);
      }
    } else if (sq == 4) {
      // The name match stays above 6 although the slot has 4; the difference is recorded in the
      // extended code only.
      m.m_i32ExtendedCode = 6;
    } else if (candidate.GetBuildingCount() != 0 && sq == 0 && content) {
      // The slot found nothing although the candidate has building content, so the last character
      // of the matched text decides whether it carries a number. Empty text yields 0, which is not
      // a digit.
      const std::uint32_t last = m.m_usText.IsEmpty() ? 0 : m.m_usText.CodePointAt(
                                                                 static_cast<std::int32_t>(m.m_usText.GetCharLength()) - 1);
      if (m.m_i32Quality == 8) {
        // stays
      } else if (m.m_usText.IsEmpty() || last < '0' || last > '9') {
        m.m_i32ExtendedCode = 6;
      } else if (m.m_i32Quality == 13 && slotText) {
        m.m_i32Kind = 4;
        m.m_i32Quality = 7;
      }
    } else if (m.m_i32Quality == 13) {
      const bool number = m.m_pInputTerm != nullptr && !m.m_pInputTerm->m_usNumberText.IsEmpty();
      if (sq == 12) {
        m.m_i32Kind = 5;
        m.m_i32Quality = 12;
      } else if (content || number) {
        // With building content or a number in the input term, slot text of a quality other than
        // 13 (and other than 4 and 12, handled above) makes the pair 4/7; a slot without text and
        // of quality 8 makes it 5/8.
        if (slotText && sq != 13) {
          m.m_i32Kind = 4;
          m.m_i32Quality = 7;
        } else if (!slotText && sq == 8) {
          m.m_i32Kind = 5;
          m.m_i32Quality = 8;
        }
      } else if (sq == 8) {
        m.m_i32Kind = 5;
        m.m_i32Quality = 8;
      }
    }
  }
  // Sub-building, levels 1 and 2, from slots 5 and 6.
  for (std::uint64_t level = 0; level < 2; ++level) {
    const ElementResult& s = slots[5 + level];
    if (level == 1 && state.m_rows.Count() < 2) {
      // The second row is created only when slot 6 has a kind, so no empty level is added for
      // nothing.
      if (s.m_i32Kind == 0) break;
      while (state.m_rows.Count() < 2) state.m_rows.AppendNew();
    }
    // Taken after the append, which may move the rows; an earlier reference could dangle.
    ElementMatch& m = state.m_rows[level].m_aMatches[kTermSubBuilding];
    if (m.m_abTrail[1] != 0) continue;
    const std::int32_t sq = s.m_i32Quality;
    if (m.m_i32Kind == 0) {
      if (s.m_i32Kind != 0 || sq == 8 || (m.m_i32Quality == 1 && sq == 4)) TakeSlot(m, s, s.m_i32Kind);
    } else if (m.m_i32Quality == 13 && sq == 8) {
      TakeSlot(m, s, 5);
    } else if (m.m_i32Quality == 1 && sq == 4) {
      TakeSlot(m, s, s.m_i32Kind);
    } else if (s.m_i32Kind != 0) {
      // A slot with a kind replaces a match of higher quality number: 7 against a slot of 2/4
      // becomes 2/4, and 13 is replaced by any lower quality.
      if (m.m_i32Quality > sq) {
        TakeSlot(m, s, sq == 8 ? 5 : s.m_i32Kind);
      } else if (level == 0 && m.m_i32Quality == 7 && s.m_i32Kind == 1 && sq == 9) {
        m.m_i32Kind = 3;
        m.m_i32Quality = 9;
        m.m_i32ExtendedCode = 1;
        SetResultLevel(state.m_i32Mark < 1 ? 1 : state.m_i32Mark);
      }
    }
  }
  const std::uint32_t corrected = candidate.m_ui32ElementPositionMarks;
  const std::uint32_t adjusted = candidate.m_ui32AdjustedPositionMarks;
  // Bit 14 marks the sub-building and bit 8 the house number in both mark words; the shift binds
  // tighter than the &. This replaces whatever the loop above put into the level 1 match.
  if ((corrected >> 14 & 1u) != 0 && (slots[5].m_i32Quality == 4 || slots[5].m_i32Quality == 13)) {
    ElementMatch& unit = state.m_rows[0].m_aMatches[kTermSubBuilding];
    unit.m_i32Kind = 4;
    unit.m_i32Quality = 7;
    unit.m_i32ExtendedCode = 3;
  }
  ElementResult& house = slots[0];
  // A corrected house number takes this branch even if it is also marked as adjusted, so the
  // lowering below is not applied on top. Canada turns 4 and 9 into 4/9 and 13 into 4/7; elsewhere
  // only a 4 changes, to 2/2.
  if ((corrected >> 8 & 1u) != 0) {
    if (m_eCountry == Country::kCAN) {
      if (house.m_i32Quality == 4 || house.m_i32Quality == 9) {
        house.m_i32Kind = 4;
        house.m_i32Quality = 9;
      } else if (house.m_i32Quality == 13) {
        house.m_i32Kind = 4;
        house.m_i32Quality = 7;
      }
    } else if (house.m_i32Quality == 4) {
      house.m_i32Kind = 2;
      house.m_i32Quality = 2;
      house.m_i32Code2 = 2;
    }
  } else if (m_bHouseNumberFlag != 0 || (adjusted >> 8 & 1u) != 0) {
    // The same lowering as LowerElementResult, except that a 1 is left as it is.
    if (house.m_i32Quality == 13) {
      house.m_i32Kind = 5;
      house.m_i32Quality = 12;
    } else if (house.m_i32Quality == 4) {
      house.m_i32Quality = 2;
    }
  }
  // Comes last, so that it works on the codes as the steps above left them.
  ConvertTermTokens(state);
}

// Compares the result text with the candidate's text for the same element and level. Agreement in
// one of the accepted spellings leaves the match alone; otherwise it is lowered. `text` is changed
// in place, so the caller gets it back normalised.
void CountryProcessor::RecheckEntryMatch(UniString& text, const CandidateRecord& candidate,
                                         MatchState& state, ElementMatch& match, std::int64_t kind,
                                         std::int64_t levelIndex) {
  if (levelIndex > 5 || levelIndex < 0 || kind > 8 || kind < 0 ||
      static_cast<std::uint64_t>(levelIndex) >= state.m_rows.Count()) {
    return;
  }
  // These are the qualities LowerElementMatch can lower; for the others the check ends before the
  // text is touched.
  if (match.m_i32Quality != 1 && match.m_i32Quality != 4 && match.m_i32Quality != 13) return;
  NormaliseForRecheck(text);
  std::int64_t k = kind;
  std::int64_t b = levelIndex;
  if (match.m_pInputTerm != nullptr && match.m_i64InputTermRow >= 0 &&
      match.m_i64InputTermRow < kInputTermRowCount && match.m_i64InputTermColumn >= 0 &&
      static_cast<std::uint64_t>(match.m_i64InputTermColumn) <
          m_inputTermRows[match.m_i64InputTermRow].Count() &&
      match.m_pInputTerm->m_i64Level >= 1 && match.m_pInputTerm->m_i64Level <= 6) {
    // The linked term's own place counts, not the row the match stands in: a match in row 0 linked
    // to a level 2 term gives b = 1 and flag 2, so the candidate's level 2 entry is looked up.
    b = match.m_pInputTerm->m_i64Level - 1;
    k = match.m_i64InputTermRow;
  }
  const std::uint32_t flag = 1u << b;
  const std::uint32_t adjusted = candidate.m_ui32AdjustedPositionMarks;
  const bool nameOnly = m_bStreetMarking != 0 && m_pResultParameters != nullptr &&
                        m_pResultParameters->GlobalPreferredDescriptor != kPreserveInputDescriptor;
  UniString reference(m_pAllocator);
  // A start value for the kinds that look up no entry. Their reference stays empty and they leave
  // at the IsEmpty test, so the code after it can rely on `i` being a found entry.
  std::uint64_t i = 255;
  switch (k) {
    case kTermStreet:
      // An adjusted position is a known difference, so the match is lowered without comparing
      // texts. The other elements use their own bits: 10, 12, 14 and 16.
      if ((adjusted >> 6 & 1u) != 0) return LowerElementMatch(match);
      i = candidate.FindStreetEntryByLevel(flag, false);
      if (i < candidate.streetEntries.Count()) {
        if (nameOnly) {
          reference = candidate.GetStreetElementList(i, 2).JoinText();
        } else {
          // The qualified call picks the AddressRecord form of the text even if CandidateRecord
          // has one of its own.
          candidate.AddressRecord::GetStreetText(i, reference, false, false);
        }
      }
      break;
    case kTermDeliveryService:
      if ((adjusted >> 10 & 1u) != 0) return LowerElementMatch(match);
      i = candidate.FindDeliveryServiceEntryByLevel(flag, false);
      if (i < candidate.deliveryServiceEntries.Count()) candidate.GetDeliveryServiceText(i, reference, false, true);
      break;
    case kTermBuilding:
      if ((adjusted >> 12 & 1u) != 0) return LowerElementMatch(match);
      i = candidate.FindBuildingEntryByLevel(flag, false);
      if (i < candidate.buildingEntries.Count()) {
        if (nameOnly) {
          reference = candidate.GetBuildingElementList(i, 1).JoinText();
        } else {
          const bool digitFirst = !text.IsEmpty() && text.CodePointAt(0) >= '0' && text.CodePointAt(0) <= '9';
          candidate.AddressRecord::GetBuildingText(i, reference, digitFirst, true);
        }
      }
      break;
    case kTermSubBuilding:
      if ((adjusted >> 14 & 1u) != 0) return LowerElementMatch(match);
      i = candidate.FindSubBuildingEntryByLevel(flag, false);
      if (i < candidate.subBuildingEntries.Count()) {
        if (nameOnly) {
          reference = candidate.GetSubBuildingElementList(i, 1).JoinText();
        } else {
          candidate.AddressRecord::GetSubBuildingText(i, reference, false);
        }
      }
      break;
    case kTermOrganization:
      if ((adjusted >> 16 & 1u) != 0) return LowerElementMatch(match);
      if (b < 3) {
        i = candidate.FindOrganizationEntryByLevel(flag, false);
        if (i < candidate.organizationEntries.Count()) candidate.GetOrganizationText(i, reference);
      }
      break;
    case kTermLocality:
      i = candidate.FindLocalityEntryByLevel(flag, false);
      if (i < candidate.localityEntries.Count()) candidate.GetLocalityText(i, reference, true);
      break;
    default:
      break;
  }
  // Without a reference text nothing can be shown to differ, so the match keeps its codes. The
  // exception is a sub-building of quality 13 on level 1 or 2 whose number slot is 13 too: it goes
  // to 5/12 with code 3.
  if (reference.IsEmpty()) {
    // The entry's own kind and level index (those of its input term).
    const std::uint64_t slot = b == 0 ? 5 : 6;
    if (k == kTermSubBuilding && match.m_i32Quality == 13 && !text.IsEmpty() && b <= 1 &&
        state.m_aResults[slot].m_i32Quality == 13) {
      match.m_i32Kind = 5;
      match.m_i32Quality = 12;
      match.m_i32ExtendedCode = 3;
    }
    return;
  }
  NormaliseForRecheck(reference);
  // Japan: kana compared in full-width katakana too; a leading section
  // character of the result text that the reference lacks is dropped.
  UniString kana(m_pAllocator);
  if (m_eCountry == Country::kJPN) {
    // Both sides must contain kana; otherwise `kana` stays empty and is skipped in the comparison.
    if ((reference.GetClassFlags() & CC_KANA) != 0 && (text.GetClassFlags() & CC_KANA) != 0) {
      kana = ConvertToFullWidthKatakana(m_pAllocator, text);
    }
    if ((text.GetClassFlags() & CC_HAN) != 0 && text.FirstCodePoint() == kAza &&
        reference.FirstCodePoint() != kAza) {
      text.KeepRange(1, -1);
    }
  }
  if (reference.HasSameUnits(text) || (!kana.IsEmpty() && reference.HasSameUnits(kana))) return;
  // The first form of the text did not agree, so each element tries its other accepted forms; a
  // `break` leads to the lowering at the end.
  switch (k) {
    case kTermDeliveryService:
      candidate.GetDeliveryServiceText(i, reference, true, true);
      NormaliseForRecheck(reference);
      if (reference.HasSameUnits(text)) return;
      // In New Zealand a bare "RD" is accepted when number slot 2 has quality 13, although the
      // reference text is longer or different.
      if (m_eCountry == Country::kNZL && text.EqualsAscii("RD") && state.m_aResults[2].m_i32Quality == 13) {
        return;
      }
      break;
    case kTermBuilding:
      candidate.AddressRecord::GetBuildingText(i, reference, true, false);
      NormaliseForRecheck(reference);
      if (reference.HasSameUnits(text)) return;
      break;
    case kTermSubBuilding:
      // In Singapore a level 1 reference of just "#" holds no unit to compare with, so it does not
      // count against the match.
      if (m_eCountry == Country::kSGP && b == 0 && reference.EqualsAscii("#")) return;
      candidate.AddressRecord::GetSubBuildingText(i, reference, true);
      NormaliseForRecheck(reference);
      if (reference.HasSameUnits(text)) return;
      break;
    case kTermStreet:
      if (m_eCountry == Country::kTWN && (reference.GetClassFlags() & CC_HEBREW) == 0) {
        // The street text with its directional words first.
        candidate.GetFullStreetText(i, reference);
        NormaliseForRecheck(reference);
        if (reference.HasSameUnits(text)) return;
      }
      // In Brazil a result text that is the beginning or the end of the reference is enough: SETE
      // DE SETEMBRO agrees with AVENIDA SETE DE SETEMBRO.
      if (m_eCountry == Country::kBRA && (reference.StartsWith(text) || reference.EndsWith(text))) {
        return;
      }
      // A dropped type word is a correction, as a wrong type of a street
      // that has one is, not another spelling of the same street.
      if (match.m_i32Quality == 13 && TypeWordDroppedFromStreet(candidate, i, text)) {
        match.m_i32Kind = 4;
        match.m_i32Quality = 7;
        if (ResultLevel() < 1) SetResultLevel(1);
        return;
      }
      break;
    default:
      break;
  }
  // No accepted form agreed: 1 and 4 become 2, and 13 becomes 5/12.
  LowerElementMatch(match);
}

}  // namespace QV
