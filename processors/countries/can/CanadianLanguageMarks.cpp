// Whether a Canadian input wrote its province and street type the English
// or the French way, so that the output can keep the input's language.

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/countries/can/CanadianRuleBits.h"
#include "processors/matching/MatchState.h"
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

}  // namespace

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
