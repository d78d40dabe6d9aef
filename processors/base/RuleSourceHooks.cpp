// The base processor's own country adjustments at fixed points of the run:
// the South African delivery words, the Turkish street-type patterns, the
// Russian street word, the street text before the street-type split
// (Russian endings, German umlaut spellings) and the Malaysian street terms
// that end in a number; the number results of a match state (a placed
// sub-building term, the house-number flags), a province written out in
// full, and the postal-code extensions of Iran and Saudi Arabia. Each acts
// for its countries only and leaves every other country alone.

#include "processors/base/CountryProcessor.h"

#include <string_view>

#include "processors/terms/InputTermRow.h"
#include "processors/base/ProcessorUtilities.h"
#include "processors/base/ProcessorWordConstants.h"
#include "processors/rules/RuleWordTables.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

std::u16string_view Units(const UniString& text) {
  return std::u16string_view(text.GetUnits(), text.GetUnitLength());
}

// Unit-for-unit equality with an ASCII word; an empty text equals nothing.
bool EqualsWordExactly(const UniString& text, const char* word) {
  return !text.IsEmpty() && text.EqualsAscii(word);
}

bool IsRussianEnding(const UniString& word) {
  for (const char* ending : kSyllables) {
    if (word.EqualsAscii(ending)) return true;
  }
  return false;
}

// Replaces every `pattern` by `replacement`; the replacement is skipped when
// the text lacks a class bit of the pattern's first character.
void ReplaceSpelling(UniString& text, const char* pattern, char16_t replacement) {
  UniString from(text.GetAllocator());
  from.AppendAscii(pattern);
  UniString to(text.GetAllocator());
  to.AppendCodePoint(replacement);
  text.ReplaceAllFast(from, to);
}

}  // namespace

void CountryProcessor::NoteDeliveryServiceTerm(CandidateRecord& /*candidate*/,
                                               std::uint64_t /*entry*/, InputTerm& term) {
  if (m_eCountry != Country::kZAF) return;
  for (const char* word : kSouthAfricanDeliveryWords) {
    if (EqualsWordExactly(term.m_usWorkingText, word) ||
        EqualsWordExactly(term.m_usCleanText, word)) {
      m_bSouthAfricanDelivery = 1;
      return;
    }
  }
}

void CountryProcessor::GetStreetTypePattern(UniString& out, const UniString& word) {
  if (m_eCountry != Country::kTUR) return;
  UniString w(word);
  ToUpperIfLower(w);
  if (w.FindChar(u'.', 0) >= 0) w.RemoveCodePoint(u'.');
  for (const TurkishStreetTypeRecord& record : kTurkishStreetTypes) {
    for (const char* spelling : record.spellings) {
      if (!w.EqualsAscii(spelling)) continue;
      EmptyText(out);
      out.AppendAscii(record.pattern);
      return;
    }
  }
}

bool CountryProcessor::ExpandStreetTypeWord(UniString& text) {
  if (m_eCountry != Country::kRUS) return false;
  if (Units(text) != kRussianStreetWord && Units(text) != kRussianStreetAbbreviation) return false;
  text.AssignUnits(kRussianStreetWord.data(), static_cast<std::uint32_t>(kRussianStreetWord.size()));
  const UniString abbreviation = UniString::ConstructFromUnitsCountedWithAllocator(
      text.GetAllocator(), kRussianStreetAbbreviation.data(),
      static_cast<std::uint32_t>(kRussianStreetAbbreviation.size()));
  text.AppendWithSeparator(abbreviation, u'^');
  text.AppendCodePoint(u'^');
  return true;
}

bool CountryProcessor::NormalizeStreetTextForSplit(UniString& text) {
  if (m_eCountry == Country::kRUS) {
    UniString rest(text);
    UniString out(text.GetAllocator());
    // Every round takes one word off the rest, so the loop ends.
    while (!rest.IsEmpty()) {
      UniString w = UniString::TakeFirstWord(rest);
      UniString x(w);
      x.ApplyConversionPass(18, m_eCountry);
      x.CollapseRepeatedChars();
      out.AppendWithSeparator(IsRussianEnding(w) || IsRussianEnding(x) ? w : x, u' ');
    }
    ToUpperIfLower(out);
    out.KeepAlphanumeric(true, true);
    text = out;
    return true;
  }
  if (m_bGermanSpeaking != 0) {
    ReplaceSpelling(text, "UE", u'\u00DC');
    ReplaceSpelling(text, "OE", u'\u00D6');
    ReplaceSpelling(text, "AE", u'\u00C4');
    text.ApplyConversionPass(18, m_eCountry);
    text.CollapseRepeatedChars();
  }
  return false;
}

void CountryProcessor::PrepareStreetTermTokens(InputTerm& term) {
  if (m_eCountry != Country::kMYS) return;
  UniString t(term.m_usSecondaryKey);
  const UniString w = UniString::TakeTailAt(u' ', t);
  if (w.IsEmpty() || !HasOnlyDigitClass(w)) return;
  m_tokenizer.TokenizeElement(t, m_lstTermTokens);
}

void CountryProcessor::AdjustNumberResultStatus(MatchState& state) {
  const InputTermRow& units = m_inputTermRows[kTermSubBuilding];
  for (std::uint64_t i = 0; i < units.Count() && m_bSubBuildingTermSeen == 0; ++i) {
    if (units[i].m_abFlags[1] != 0 && TestBit(units[i].m_bsCandidates, state.m_stCurrentCandidate)) {
      m_bSubBuildingTermSeen = 1;
    }
  }
  const std::int32_t unitResult = state.m_aResults[5].m_i32Quality;
  ElementMatch* unit = state.MatchAt(0, kTermSubBuilding);
  if (m_bSubBuildingTermSeen != 0 && unit != nullptr) {
    if (m_eCountry == Country::kAUS) {
      if (unitResult == 13) {
        unit->m_i32Kind = 4;
        unit->m_i32Quality = 7;
        unit->m_i32OriginCode = 3;
      }
    } else if (unitResult == 4) {
      unit->m_i32Kind = 4;
      unit->m_i32Quality = 7;
    }
  }
  ElementResult& house = state.m_aResults[0];
  if (m_bHouseNumberPartial != 0) {
    house.m_i32Kind = 3;
    house.m_i32Quality = house.m_usText1.IsEmpty() ? 6 : 7;
  }
  auto set = [&house](std::int32_t kind, std::int32_t quality) {
    house.m_i32Kind = kind;
    house.m_i32Quality = quality;
  };
  const std::int32_t q = house.m_i32Quality;
  if (m_bHouseNumberOverridden != 0) {
    if (m_eCountry == Country::kCAN) {
      if (q == 13) {
        set(4, 7);
      } else if (q == 9 || q == 4) {
        set(4, 9);
      }
    } else if (q == 4) {
      house.m_i32Quality = 2;
      house.m_i32Code2 = 2;
    } else if (q == 13) {
      set(5, 12);
      house.m_i32Code2 = 3;
    }
  } else if (m_bHouseNumberFlag != 0) {
    if (q == 13) {
      set(5, 12);
    } else if (q == 4) {
      house.m_i32Quality = 2;
      house.m_i32Code2 = 2;
    }
  }
}

void CountryProcessor::AdjustProvinceMatch(MatchState& state) {
  const std::int32_t c = m_eCountry;
  if (c != Country::kCAN && c != Country::kAUS && c != Country::kUSA && c != Country::kMEX &&
      c != Country::kITA) {
    return;
  }
  const ElementMatch* province = state.MatchAt(0, kTermProvince);
  if (province == nullptr || province->m_i32Quality != 13) return;
  const AddressRecord* record = &m_inputCandidate;
  std::uint64_t entry = record->FindProvinceEntryByLevel(0x1, false);
  if (entry >= record->GetProvinceCount()) {
    if (m_candidates.Count() == 0) return;
    record = &m_candidates[0];
    entry = record->FindProvinceEntryByLevel(0x1, false);
    if (entry >= record->GetProvinceCount()) return;
  }
  LowerLongProvinceMatch(*record, entry, state);
}

void CountryProcessor::CompletePostalCodeExtension(CandidateRecord& result, MatchState& state) {
  if (m_eCountry != Country::kIRN && m_eCountry != Country::kSAU) return;
  const ElementMatch& postal = state.m_emPostalCode;
  ElementMatch& extension = state.m_emExtra;
  const InputTerm* term = postal.m_pInputTerm;
  // The postal-code term keeps the part of the input code after its main
  // part as its fifth further text.
  if (term == nullptr || result.GetPostalCodeCount() == 0) return;
  const UniString& tail = term->m_usExtraText5;
  if (m_eCountry == Country::kIRN) {
    if (postal.m_usText.GetCharLength() < 7 && extension.m_usText.IsEmpty() && !tail.IsEmpty() &&
        result.GetPostalCodeElementList(0, 4).IsEmpty()) {
      result.SetPostalCodeElementListText(0, 4, tail);
      extension.m_i32Kind = 2;
      extension.m_i32Quality = 4;
    }
    return;
  }
  auto weak = [&state](std::int64_t kind) {
    const ElementMatch* m = state.MatchAt(0, kind);
    return m == nullptr || m->IsWeak();
  };
  if (extension.m_i32Quality == 7 && tail.GetCharLength() == 4 && weak(kTermStreet) &&
      weak(kTermDeliveryService) && weak(kTermBuilding) && weak(kTermOrganization)) {
    result.SetPostalCodeElementListText(0, 4, tail);
    extension.m_i32Kind = 2;
    extension.m_i32Quality = 4;
    extension.m_i32OriginCode = 1;
  }
}

}  // namespace QV
