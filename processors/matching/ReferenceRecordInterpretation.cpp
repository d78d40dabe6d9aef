// The interpretation of a street-level reference record: each coded word
// becomes the search term of its element and level, is scored against the
// input and fills the working match state; the word-result table records
// which element result each of the first eight taken words feeds.

#include "processors/base/CountryProcessor.h"

#include "processors/base/ProcessorWordConstants.h"
#include "processors/search/ReferenceRecordCodes.h"
#include "processors/terms/TermTextRoles.h"
#include "processors/search/TypeMaskBits.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// An Indian street name whose text ends with a blank and one of the street
// words (the street types and the Indian street words): the name becomes
// the text without it, the descriptor the word; false when nothing splits.
bool SplitIndianStreetWord(UniString& name, UniString& descriptor, const UniString& text) {
  // A text without a blank is refused before any copy is made, so name and descriptor keep what
  // they held.
  if (text.FindChar(u' ', 0) < 0) return false;
  UniString rest(text);
  // The tail is cut from the copy, which leaves rest as the name part while text itself stays
  // whole for the caller.
  const UniString word = UniString::TakeTailAt(u' ', rest);
  for (const char* street : kStreetWords) {
    if (!word.EqualsAscii(street)) continue;
    name.AssignOrClear(rest);
    descriptor.AssignOrClear(word);
    return true;
  }
  return false;
}

// The variant marks of a filled match: the variant character at `position`
// and the option bit decide the mark and the base (1 or 2); the base is
// doubled for a level-1 word and once more when `doubleAgain`.
void ApplyVariantMarks(ElementMatch& match, const UniString& code, std::uint32_t position,
                       bool optionBit, bool level1, bool doubleAgain) {
  // A code too short to hold the variant character is treated like variant '3': it is marked only
  // when the option bit is set. Variant '0' never marks, and any other character marks regardless
  // of the option.
  const bool tooShort = code.GetUnitLength() <= position;
  const char16_t variant = CodeUnit(code, position);
  const bool marked = (tooShort && optionBit) || (!tooShort && variant == u'3' && optionBit) ||
                      (!tooShort && variant != u'0' && variant != u'3');
  match.m_abTrail[0] = marked ? 1 : 0;
  // For example, variant '1' on a level-1 word gives base 2, doubled to 4, and 8 with doubleAgain;
  // variant '0' on a deeper level stays at 1. doubleAgain has no effect below level 1.
  std::int32_t base = marked ? 2 : 1;
  if (level1) base *= 2;
  if (level1 && doubleAgain) base *= 2;
  match.m_i32CountValue = base;
}

// The match of an element word that is only marked: quality 4, kept level.
void MarkOnly(ElementMatch& match) {
  match.m_i32Quality = 4;
  match.m_bStrong = 1;
}

}  // namespace

ElementMatch* CountryProcessor::EnsureMatchRow(std::uint64_t row, std::int64_t kind) {
  // The range test comes before the growth, so a bad row or kind never enlarges the table. Asking
  // for row 2 of an empty table appends rows 0, 1 and 2.
  if (row >= MatchState::kMaxRows || kind < 0 || kind >= CandidateMatch::kGroups) return nullptr;
  while (m_matchState.m_rows.Count() <= row) m_matchState.m_rows.AppendNew();
  return &m_matchState.m_rows[row].m_aMatches[kind];
}

bool CountryProcessor::LookupDeliveryType(std::int64_t n, std::uint32_t& code) const {
  // The type number counts from 1, so n = 1 reads entry 0. On failure code is left untouched; on
  // success it keeps only the allowed type bits.
  if (n < 1 || static_cast<std::uint64_t>(n) > m_ui32DeliveryTypeCount) return false;
  code = m_aui32DeliveryTypes[n - 1] & kAllowedDeliveryServiceTypeBits;
  return true;
}

// Walks words and codes in step and returns false to reject the record, either at once from inside
// a case or through the country and level rules after the loop. An early false does not undo
// anything: terms, matches, flags and word results written up to then stay in the processor.
bool CountryProcessor::InterpretReferenceRecord(const StringList& words, const StringList& codes,
                                                std::uint32_t referenceId) {
  m_bPassByte = 0;
  MatchState& state = m_matchState;
  // The reference writes straight into the state's outcome flags, so each bit set below takes
  // effect at once and survives an early return.
  std::uint32_t& flags = reinterpret_cast<std::uint32_t&>(state.m_i32OutcomeFlags);
  const std::uint8_t firstOptions = m_abVariantOptions[0];
  const std::uint8_t secondOptions = m_abVariantOptions[1];
  // Index of the current word in the word-result table. Marked-only and unmatched words count too,
  // whereas additions and codes without a row do not.
  std::uint64_t taken = 0;
  // Words whose match found input words (marked-only words never do). The
  // matches are classified only after the interpretation, so a match counts
  // when the filling left it linked to an input term.
  std::uint64_t matched = 0;
  bool level2Street = false;
  bool level1StreetTaken = false;
  bool buildingTaken = false;
  bool deliveryTaken = false;
  UniString w(m_pAllocator);
  auto setSlot = [&](std::int64_t value) {
    // Words after the eighth are still interpreted but get no entry. The value -1 says that the
    // word feeds no element result.
    if (taken < 8) m_ai64WordResults[taken] = value;
  };

  const StringList::Node* word = words.GetHead();
  // The walk ends with the shorter list, so a word without a code or a code without a word is
  // ignored.
  for (const StringList::Node* node = codes.GetHead(); node != nullptr && word != nullptr;
       node = node->next, word = word->next) {
    const UniString& c = node->text;
    const char16_t letter = CodeUnit(c, 0);
    // An addition belongs to the value before it; the look-ahead in the street case reads it from
    // there.
    if (letter == u'A') continue;
    const std::int64_t row = CodeRow(c);
    if (row < 0) continue;
    const std::uint64_t r = static_cast<std::uint64_t>(row);
    // Growing the table here guarantees that row 0 exists as well, which the Japanese organization
    // test and the level rules after the loop read directly.
    EnsureMatchRow(r, kTermStreet);
    w.AssignOrClear(word->text);
    ToUpperIfLower(w);
    switch (letter) {
      case u'S': {
        if (row == 0) {
          m_bLevel1Street = 1;
          level1StreetTaken = true;
          flags |= 0x4;
          setSlot(0);
        } else {
          // Every deeper street level sets the same flag, but only level 2 has a word result of
          // its own.
          flags |= 0x2000;
          if (row == 1) {
            setSlot(1);
            level2Street = true;
          }
        }
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermStreet, row)];
        ElementMatch& match = *EnsureMatchRow(r, kTermStreet);
        // An unchanged word keeps the term and its score from the earlier interpretation, which
        // saves scoring it again. A Japanese level-2 term with score 0 is refilled even when the
        // word is the same.
        const bool same = SameUnits(term.m_usWorkingText, w) &&
                          !(m_eCountry == Country::kJPN && row == 1 && term.m_i32Score == 0);
        if (same) {
          if (row == 0) m_usLevel1AltCode.AssignOrClear(term.m_usAlternativeCode);
          if (row == 1 && term.m_i32Score < kExactScore) EmptyText(term.m_usTrailingText);
        } else {
          // Filling a term that was still empty does not count as a change of the street text.
          if (!term.m_usWorkingText.IsEmpty()) m_bStreetTextChanged = 1;
          const std::int64_t language = CodeDigit(c, 4);
          FillSearchTermFromReference(term, w, language);
          // The split is tried only while key and text still agree. The key is passed as a copy
          // because the call writes into the term it was read from.
          if (m_eCountry == Country::kIND &&
              SameUnits(NormalizedKey(term), NormalizedText(term)) &&
              SplitIndianStreetWord(TermText(term), PostDescriptor(term),
                                    UniString(m_pAllocator, NormalizedKey(term)))) {
            term.m_i32CodeValue = 13;
            ++term.m_i32CodeCounter;
          }
          // Unless the hash marker is set, a street entry beginning with '#' rejects the whole
          // record.
          if (m_bHashMarker == 0 && term.m_usEntryText.StartsWithAscii("#", 1)) return false;
          // Level-1 streets, and Taiwanese streets of every level, are scored against the input
          // and then passed to the hook. Other deeper levels only have their words matched,
          // without the hook.
          if (row == 0 || m_eCountry == Country::kTWN) {
            ScoreSearchTermAgainstInput(term, 0, 0, GetScoreLimit(kTermStreet, row), 1, 1);
            OnStreetTermScored(term);
          } else {
            MatchTermWords(term, kTermStreet, GetScoreLimit(kTermStreet, row), true);
          }
          match.m_i64Value = language;
          term.m_u64LanguageDigit = static_cast<std::uint64_t>(language);
          term.m_bScoreBack = 1;
        }
        FillElementMatch(match, term, referenceId);
        OnSuiteKeyword(term, c);
        if (match.IsLinked()) ++matched;
        // Only an exactly matched street looks for another language, and whatever it finds
        // replaces the language digit taken from the street's own code.
        if (term.m_i32Score == kExactScore && m_i32LevelSettingValue == 3) {
          // The direct alternatives that follow may name the language the
          // input used.
          const StringList::Node* altWord = word->next;
          for (const StringList::Node* alt = node->next; alt != nullptr && altWord != nullptr;
               alt = alt->next, altWord = altWord->next) {
            // The additions of a street follow it directly, so the first other letter ends its
            // group. The outer loop later skips the same nodes.
            if (CodeUnit(alt->text, 0) != u'A') break;
            if (CodeUnit(alt->text, 2) != u'3') continue;
            // The alternative is prepared in a scratch term so that the street term keeps its own
            // words and score.
            SearchTerm scratch(m_pAllocator, m_eCountry, kTermStreet, row);
            PrepareSearchTermWords(scratch, altWord->text);
            const InputTermRow& inputs = m_inputTermRows[kTermStreet];
            for (std::uint64_t k = 0; k < inputs.Count(); ++k) {
              const InputTerm& input = inputs[k];
              // Input levels count from 1 and rows from 0, so row 0 is compared with inputs of
              // level 1.
              if (input.m_i64Level != row + 1) continue;
              if (SameUnits(input.m_usNormalizedText, scratch.m_usNormalizedText) ||
                  SameUnits(input.m_usWorkingText, scratch.m_usWorkingText)) {
                match.m_i64Value = CodeDigit(alt->text, 3);
                term.m_u64LanguageDigit = static_cast<std::uint64_t>(CodeDigit(alt->text, 3));
                // This leaves only the loop over the inputs. The remaining alternatives are still
                // tried, so the last one that matches sets the language.
                break;
              }
            }
          }
        }
        // The street's variant is the sixth character of its code; level 1 and the deeper levels
        // take their option bit from different bytes.
        ApplyVariantMarks(match, c, 5,
                          row == 0 ? (firstOptions & 0x40) != 0 : (secondOptions & 0x10) != 0,
                          row == 0, false);
        break;
      }
      case u'D': {
        ElementMatch& match = *EnsureMatchRow(r, kTermDeliveryService);
        // In mode 3 a level-1 delivery service is marked without being looked up. deliveryTaken
        // stays false, so the rules after the loop treat the record as having no delivery service
        // unless another word supplies one.
        if (m_i32InterpretationMode == 3 && row == 0) {
          MarkOnly(match);
          m_bMarkedElement = 1;
          setSlot(-1);
          break;
        }
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermDeliveryService, row)];
        std::uint32_t code = 0;
        // A word whose delivery type the table lacks stays unmatched.
        if (!LookupDeliveryType(CodeDeliveryType(c), code)) {
          setSlot(-1);
          break;
        }
        m_bPassByte = 1;
        deliveryTaken = true;
        if (row == 0) {
          // Emptying the text makes the comparison below fail, so a repeated "RD" is filled anew
          // instead of being reused.
          if (m_eCountry == Country::kNZL && w.EqualsAscii("RD") &&
              SameUnits(term.m_usWorkingText, w)) {
            EmptyText(term.m_usWorkingText);
          }
          // With the South African switch on, the level-1 delivery word must occur in the input,
          // as an entry text or as a leading descriptor; otherwise the record is rejected.
          if (m_eCountry == Country::kZAF && m_bSouthAfricanDelivery != 0) {
            bool found = false;
            const InputTermRow& inputs = m_inputTermRows[kTermDeliveryService];
            for (std::uint64_t k = 0; k < inputs.Count() && !found; ++k) {
              found = SameUnits(inputs[k].m_usEntryText, w) ||
                      SameUnits(inputs[k].m_usLeadingDescriptor, w);
            }
            if (!found) return false;
          }
        }
        // Both the word and its masked type must agree before the term is reused, since the same
        // word can come with another type. Flag 0x10 is set only on this reuse.
        if (SameUnits(term.m_usWorkingText, w) && code == m_ui32LastDeliveryType) {
          flags |= 0x10;
          FillElementMatch(match, term, referenceId);
        } else {
          m_ui32LastDeliveryType = code;
          FillDeliveryServiceTerm(term, static_cast<std::int32_t>(CodeDigit(c, 2)),
                                  static_cast<std::int32_t>(CodeDigit(c, 3)), w, referenceId);
          term.m_bScoreBack = 1;
        }
        if (match.IsLinked()) ++matched;
        ApplyVariantMarks(match, c, 4, (firstOptions & 0x10) != 0, row == 0, false);
        if (row == 0) setSlot(2);
        if (row == 1) setSlot(3);
        break;
      }
      case u'B': {
        ElementMatch& match = *EnsureMatchRow(r, kTermBuilding);
        // Any mode other than 0 merely marks the building. buildingTaken then stays false, so a
        // required street and building pair is not met by a marked word.
        if (m_i32InterpretationMode != 0) {
          MarkOnly(match);
          m_bMarkedElement = 1;
          setSlot(-1);
          break;
        }
        flags |= 0x2;
        buildingTaken = true;
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kTermBuilding, row)];
        if (!SameUnits(term.m_usWorkingText, w)) {
          FillSearchTermFromReference(term, w, 0);
          MatchTermWords(term, kTermBuilding, GetScoreLimit(kTermBuilding, row), true);
        }
        FillElementMatch(match, term, referenceId);
        if (match.IsLinked()) ++matched;
        term.m_bScoreBack = 1;
        OnBuildingMatchFilled(match, term);
        OnStreetKeyword(term, c);
        // Singapore and Hong Kong double a level-1 building twice: an unmarked one ends at 4, a
        // marked one at 8.
        ApplyVariantMarks(match, c, 4, (secondOptions & 0x01) != 0, row == 0,
                          m_eCountry == Country::kSGP || m_eCountry == Country::kHKG);
        if (row == 0) setSlot(4);
        break;
      }
      case u'U':
      case u'O': {
        const std::int64_t kind = letter == u'U' ? kTermSubBuilding : kTermOrganization;
        ElementMatch& match = *EnsureMatchRow(r, kind);
        // A Japanese organization needs a level-1 organization match or a postal code match
        // already present; with neither, the record is rejected.
        if (kind == kTermOrganization && m_eCountry == Country::kJPN &&
            m_matchState.m_rows[0].m_aMatches[kTermOrganization].m_i32Kind == 0 &&
            m_matchState.m_emPostalCode.m_i32Kind == 0) {
          return false;
        }
        if (m_i32InterpretationMode != 0) {
          MarkOnly(match);
          m_bMarkedElement = 1;
          setSlot(-1);
          break;
        }
        // Outside fast completion, and with the lowest settings bit clear, a Canadian organization
        // is not compared at all: its match is emptied and marked strong. The word still counts as
        // taken.
        if (kind == kTermOrganization && m_eCountry == Country::kCAN &&
            m_eProcessMode != kProcessFastCompletion && (m_ui32SettingsFlags & 0x1) == 0) {
          match.Reset(false);
          match.m_bStrong = 1;
          m_bMarkedElement = 1;
          break;
        }
        flags |= kind == kTermSubBuilding ? 0x100 : 0x1;
        SearchTerm& term = m_searchTerms[FindOrAddSearchTerm(kind, row)];
        if (!SameUnits(term.m_usWorkingText, w)) {
          if (m_bWordPreparation != 0) {
            PrepareSearchTermWords(term, w);
          } else {
            if (kind == kTermSubBuilding && m_eCountry == Country::kIND) {
              term.SetFromRecordRange(w, 1, 3);
            } else {
              term.SetFromRecord(w, 1);
            }
            // SplitTermName gets a copy of the entry text because it works on the term that owns
            // that text. The keys are composed after the split so that they reflect its parts.
            SplitTermName(term, UniString(m_pAllocator, term.m_usEntryText));
            term.ComposeKeys(kind, m_eCountry);
          }
        }
        // Unlike streets and buildings, these kinds are matched again even when the term already
        // held the same word.
        MatchTermWords(term, kind, GetScoreLimit(kind, row), true);
        FillElementMatch(match, term, referenceId);
        if (match.IsLinked()) ++matched;
        if (kind == kTermSubBuilding) {
          ApplyVariantMarks(match, c, 5, (secondOptions & 0x02) != 0, row == 0, false);
          if (row == 0) setSlot(5);
          if (row == 1) setSlot(6);
        } else {
          ApplyVariantMarks(match, c, 3, (secondOptions & 0x04) != 0, row == 0, false);
        }
        break;
      }
      default:
        break;
    }
    // Each break of the switch arrives here, so a marked or unmatched word also uses up one
    // position of the table.
    ++taken;
  }

  // A level-2 street swaps the street slots of both levels.
  if (level2Street && m_eCountry != Country::kIRL && m_eCountry != Country::kTWN) {
    // Results 0, 1, 4 become 1, 0, 4. The else keeps a slot just changed from 0 to 1 from being
    // turned back.
    for (std::int64_t& slot : m_ai64WordResults) {
      if (slot == 0) {
        slot = 1;
      } else if (slot == 1) {
        slot = 0;
      }
    }
  }
  // Without a delivery service the remembered type is cleared, so neither the next record's reuse
  // test nor the 0x80000 test below sees a stale type.
  if (!deliveryTaken) {
    m_ui32LastDeliveryType = 0;
  } else if (m_eCountry == Country::kUSA && state.m_rows.Count() != 0) {
    const ElementMatch& delivery = state.m_rows[0].m_aMatches[kTermDeliveryService];
    // In the USA a level-1 delivery match that has a kind but a quality of 9 or less rejects the
    // record.
    if (delivery.m_i32Kind != 0 && delivery.m_i32Quality <= 9) return false;
  }
  if (m_eCountry != Country::kARE && m_bStreetAndBuildingRequired != 0 &&
      !(level1StreetTaken && buildingTaken)) {
    return false;
  }
  const bool levelFlag = (m_ui32SettingsFlags & 0x10) != 0;
  // The pass byte is 1 once a delivery word with a known type was taken and 0 otherwise, so this
  // rejects records without one when a pass is required.
  if (levelFlag && m_i32LevelMode == 2 && m_bPassByte < m_bRequiredPass) return false;
  if (levelFlag && m_i32LevelMode == 2 && level1StreetTaken) {
    if (!deliveryTaken && m_bDeliveryRequired != 0) return false;
    // A street match of kind 3 is demoted on levels 1 and 2 together, so the second level does not
    // keep a standing the first has lost.
    if (state.m_rows[0].m_aMatches[kTermStreet].m_i32Kind == 3) {
      DemoteElementMatch(state, kTermStreet, 0, true);
      DemoteElementMatch(state, kTermStreet, 1, true);
    }
    m_ui32LevelFixBits |= 1;
    state.m_rows[0].m_aMatches[kTermDeliveryService].m_i32ExtendedCode = 10;
  }
  // The counterpart for level mode 0 with the roles exchanged: the delivery service leads, the
  // street may be required, and the street match receives the extended code.
  if (m_i32LevelMode == 0 && (m_ui32SettingsFlags & 0x4) != 0 && deliveryTaken) {
    if (!level1StreetTaken && m_bStreetRequired != 0) return false;
    if (state.m_rows[0].m_aMatches[kTermDeliveryService].m_i32Kind == 3) {
      DemoteElementMatch(state, kTermDeliveryService, 0, true);
      DemoteElementMatch(state, kTermDeliveryService, 1, true);
    }
    m_ui32LevelFixBits |= 2;
    state.m_rows[0].m_aMatches[kTermStreet].m_i32ExtendedCode = 10;
  }
  // One linked match is enough. Without any, the record passes only through one of the exceptions
  // below; the last of them needs every bit of 0x611f clear, so a settings value of 0x4 alone
  // fails it.
  if (matched != 0) return true;
  return m_eCountry == Country::kCAN || (state.m_i32RuleState & 0x10) != 0 ||
         (m_ui32LastDeliveryType & 0x80000) != 0 || levelFlag ||
         (m_ui32SettingsFlags & 0x611f) == 0;
}

// These hooks do nothing here, so terms and matches keep the values that scoring and filling gave
// them.
void CountryProcessor::OnStreetTermScored(SearchTerm&) {}
void CountryProcessor::OnBuildingMatchFilled(ElementMatch&, SearchTerm&) {}
void CountryProcessor::OnAlternativeAdopted(SearchTerm&, const UniString&) {}

}  // namespace QV
