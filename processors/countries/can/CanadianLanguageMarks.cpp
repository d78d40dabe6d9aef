// Whether a Canadian input wrote its province and street type the English
// or the French way, so that the output can keep the input's language; and
// the Canadian form of the element-result texts written into a result.

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"
#include "processors/terms/TermBase.h"

namespace QV {

namespace {

constexpr std::uint64_t kUndecided = 0;
constexpr std::uint64_t kEnglish = 1;
constexpr std::uint64_t kFrench = 2;

// The provinces whose English and French names differ.
constexpr const char* kProvinceNames[][2] = {
    {"PRINCE EDWARD ISLAND", "ILE-DU-PRINCE-EDOUARD"},
    {"NEWFOUNDLAND AND LABRADOR", "TERRE-NEUVE-ET-LABRADOR"},
    {"NORTHWEST TERRITORIES", "TERRITOIRES DU NORD-OUEST"},
    {"BRITISH COLUMBIA", "COLOMBIE-BRITANNIQUE"},
    {"NEW BRUNSWICK", "NOUVEAU-BRUNSWICK"},
    {"YUKON TERRITORY", "TERRITOIRE DU YUKON"},
    {"NOVA SCOTIA", "NOUVELLE-ECOSSE"},
};
constexpr const char* kEnglishStreetTypes[] = {"AVE", "BLVD", "STREET", "ST"};
constexpr const char* kFrenchStreetTypes[] = {"AV", "BOUL", "RUE"};
// Directional forms of one language only; "N", "S", "E", "SE" and "NE"
// are shared and decide nothing.
constexpr const char* kEnglishDirectionals[] = {
    "NORTH", "SOUTH", "EAST", "WEST", "SOUTH EAST", "NORTH EAST", "SOUTH WEST", "NORTH WEST",
    "W",     "SW",    "NW"};
constexpr const char* kFrenchDirectionals[] = {
    "NORD", "SUD", "EST", "OUEST", "SUD-EST", "NORD-EST", "SUD-OUEST", "NORD-OUEST",
    "O",    "SO",  "NO"};

template <std::size_t N>
bool OneOf(const UniString& text, const char* const (&words)[N]) {
  for (const char* word : words) {
    if (text.EqualsAscii(word)) return true;
  }
  return false;
}

// List `list` of an element entry, trimmed and upper-cased.
UniString Comparable(const ElementItemList& list) {
  UniString text = CanadianRules::Upper(list.JoinText());
  text.TrimIfSpaced();
  return text;
}

std::uint64_t StreetMark(const CandidateRecord& result) {
  const UniString before = Comparable(result.GetStreetElementList(0, 3));
  if (OneOf(before, kEnglishStreetTypes)) return kUndecided;
  std::uint64_t mark = before.IsEmpty() ? kUndecided : kFrench;
  const UniString after = Comparable(result.GetStreetElementList(0, 4));
  if (OneOf(after, kFrenchStreetTypes)) return kUndecided;
  if (!after.IsEmpty()) mark = kEnglish;
  const UniString directional = Comparable(result.GetStreetElementList(0, 6));
  if (directional.IsEmpty()) return mark;
  if (OneOf(directional, kEnglishDirectionals)) return kEnglish;
  if (OneOf(directional, kFrenchDirectionals)) {
    return OneOf(after, kEnglishStreetTypes) ? kUndecided : kFrench;
  }
  return mark;
}

void Prepend(UniString& text, const UniString& head) {
  if (head.IsEmpty()) return;
  UniString joined(text.GetAllocator(), head);
  joined.Append(text);
  text.Assign(joined);
}

// Input terms of element slots from this one on are no address elements
// whose blanks may go.
constexpr std::int64_t kFirstOtherSlot = 27;

}  // namespace

const InputTerm* CountryProcessorCAN::FirstResultTerm(const MatchState& state) {
  const std::int64_t slot = ResolveMatchIndex(state, 0);
  if (slot < 0 || slot >= kNumberSlots) return nullptr;
  const TermCoverageRecord* own = nullptr;
  for (std::uint64_t i = 0; i < m_termCoverage.Count() && own == nullptr; ++i) {
    if (TestBit(m_termCoverage[i].m_bsCandidates, state.m_stCurrentCandidate)) own = &m_termCoverage[i];
  }
  if (own == nullptr) return nullptr;
  const std::int64_t row = own->m_ai64Rows[slot];
  const std::int64_t column = own->m_ai64Columns[slot];
  if (row < 0 || row >= static_cast<std::int64_t>(kInputTermRowCount) || column < 0) return nullptr;
  return m_inputTermRows[row].At(static_cast<std::uint64_t>(column));
}

void CountryProcessorCAN::AdjustElementResultTexts(UniString* texts, MatchState& state) {
  Prepend(texts[5], m_usCarryText1);
  Prepend(texts[6], m_usCarryText2);
  ElementResult& first = state.m_aResults[0];
  if (texts[0].FindChar(u' ', 0) >= 0 && first.m_i32Kind != 0) {
    const InputTerm* term = FirstResultTerm(state);
    if (term != nullptr && term->m_i64SourceRow < kFirstOtherSlot) {
      texts[0].RemoveCodePoint(u' ');
      if (first.m_i32Quality == 13) {
        const bool certified = m_eProcessMode == kProcessCertified;
        first.m_i32Kind = certified ? 4 : 5;
        first.m_i32Quality = certified ? 7 : 12;
      }
    }
  }
  for (int k = 0; k < kNumberSlots; ++k) {
    // An upper-cased text: a rough or rule match becomes a corrected one,
    // an exact one a changed one.
    if (ToUpperIfLower(texts[k]) != 0) LowerElementResult(state.m_aResults[k]);
  }
}

void CountryProcessorCAN::CompareElementValues(UniString* texts, MatchState& state) {
  AdjustElementResultTexts(texts, state);
}

void CountryProcessorCAN::MarkInputLanguage(CandidateRecord& result, MatchState& state) {
  ElementMatch* province = state.MatchAt(0, kTermProvince);
  if (result.GetProvinceCount() != 0 && province != nullptr && province->m_i32Quality == 13) {
    province->m_u64Language = kUndecided;
    UniString name = Comparable(result.GetProvinceElementList(0, 3));
    if (name.IsEmpty()) name = Comparable(result.GetProvinceElementList(0, 0));
    if (name.GetCharLength() >= 3) {
      for (const auto& pair : kProvinceNames) {
        if (name.EqualsAscii(pair[0])) province->m_u64Language = kEnglish;
        if (name.EqualsAscii(pair[1])) province->m_u64Language = kFrench;
      }
    }
  }
  ElementMatch* street = state.MatchAt(0, kTermStreet);
  if (result.GetStreetCount() != 0 && street != nullptr) street->m_u64Language = StreetMark(result);
}

}  // namespace QV
