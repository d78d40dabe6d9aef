// The Canadian delivery-service item of a result: the reference's box,
// route or installation written into the delivery-service entry of its
// level, in the written form the input used where that form is allowed and
// the French forms for Quebec, with the delivery-service matches of the
// match state kept in line with what was written.

#include "processors/countries/can/CountryProcessorCAN.h"

#include <initializer_list>
#include <vector>

#include "processors/base/EntryErasers.h"
#include "processors/candidates/CandidateAttributes.h"
#include "processors/countries/can/CanadianWordTests.h"
#include "processors/terms/InputTerm.h"
#include "processors/search/TypeMaskBits.h"
#include "processors/search/ValueParts.h"

namespace QV {
namespace {

constexpr std::int32_t kInvalidReferenceData = 206;
constexpr std::uint32_t kRuralDeliveryKindBits = 0x00204000u;
constexpr std::uint32_t kFromReference = 0x40000000u;

std::uint32_t CharAt(const UniString& code, std::uint32_t at) {
  return code.GetCharLength() > at ? CodeChar(code, at) : 0;
}

bool Is(const UniString& text, const char* word) { return text.EqualsAscii(word); }

// Reference properties read by the gates: a rural delivery area, a
// post-office or general-delivery area, and a station.
constexpr std::uint32_t kRuralArea = 0x00200000u;
constexpr std::uint32_t kPostOfficeArea = 0x00080100u;
constexpr std::uint32_t kStationArea = 0x000000C0u;

}  // namespace

// Whether a delivery-service term of the input has one of `words` as its
// whole text.
bool CountryProcessorCAN::HasDeliveryTermText(std::initializer_list<const char*> words) const {
  const InputTermRow& services = m_inputTermRows[kTermDeliveryService];
  for (std::uint64_t i = 0; i < services.Count(); ++i) {
    if (IsOneOf(services[i].m_usEntryText, words)) return true;
  }
  return false;
}

bool CountryProcessorCAN::IsDeliveryItemWanted(const MatchState& state,
                                               const CandidateAttributes& details,
                                               bool levelOne) const {
  const std::uint32_t flags = details.m_ui32ReferenceMatchFlags;
  const UniString& postal = m_usReferencePostalCode;
  const bool rural = IsRuralPostalCode(postal);
  const ElementMatch* street = state.MatchAt(0, kTermStreet);
  const ElementMatch* delivery1 = state.MatchAt(0, kTermDeliveryService);
  const ElementMatch* delivery2 = state.MatchAt(1, kTermDeliveryService);
  const std::int32_t kind1 = delivery1 != nullptr ? delivery1->m_i32Kind : 0;
  const std::int32_t quality1 = delivery1 != nullptr ? delivery1->m_i32Quality : 0;
  const bool noSecond = delivery2 == nullptr || delivery2->m_i32Kind == 0;
  // 1. A sure street in a rural or exact rural area needs no level-1 service
  //    the input lacks.
  if (levelOne && ((flags & kRuralArea) != 0 || (state.m_emPostalCode.m_i32Quality == 13 && rural)) &&
      street != nullptr && street->m_i32Quality >= 7 && kind1 == 0) {
    return false;
  }
  bool lastGate = true;
  if ((flags & kPostOfficeArea) != 0 && rural) {
    // 2.
    if (levelOne ? kind1 == 0 : noSecond) return false;
  } else if (!levelOne) {
    // 3.
    if (details.m_bStationByte != 0 && noSecond) return false;
    if ((flags & kStationArea) != 0 && (delivery2 == nullptr || delivery2->m_i32Quality < 7)) return false;
    if (rural && (flags & kRuralArea) != 0 && noSecond) return false;
  } else if ((flags & kRuralArea) != 0 && quality1 == 9) {
    // 4.
    if (postal.GetCharLength() < 2) {
      lastGate = false;
    } else if (rural && HasDeliveryTermText({"GD", "RR"})) {
      return false;
    }
  }
  // 5.
  if (lastGate && levelOne && quality1 == 13 && state.m_aResults[2].m_i32Kind != 3 &&
      (flags & kPostOfficeArea) != 0 && rural && HasDeliveryTermText({"GD", "RR", "SS"})) {
    return false;
  }
  return true;
}

bool CountryProcessorCAN::WriteDeliveryServiceItem(MatchState& state,
                                                   const CandidateAttributes& details,
                                                   const UniString& value, const UniString& code,
                                                   std::uint64_t index) {
  if (index >= m_results.Count()) return true;
  // Type number: code characters 3-4, two digits from 1 to 20; anything
  // else (a short code too) is damaged reference data with no type bits.
  const std::uint32_t bits = AllowedTypeBits(ReferenceTypeMasks::kDeliveryService,
                                             CodeNumber(code, 2, 2), kAllowedDeliveryServiceTypeBits);
  if ((bits & kRuralDeliveryKindBits) != 0) m_ui32AddressTypeValue |= 0x100u;

  const std::uint32_t digit = CharAt(code, 1);
  if (digit != u'1' && digit != u'2') return true;
  const std::uint32_t levelBit = digit == u'1' ? 0x1u : 0x2u;
  const std::uint32_t flags = bits | levelBit;
  while (state.m_rows.Count() < (digit == u'1' ? 1u : 2u)) state.m_rows.AppendNew();
  CandidateRecord& result = m_results[index];
  std::uint64_t entry = result.FindDeliveryServiceEntryByLevel(levelBit, false);
  if (entry < result.deliveryServiceEntries.Count()) result.SetDeliveryServiceLevelFlags(entry, flags);

  ElementMatch& delivery1 = state.m_rows[0].m_aMatches[kTermDeliveryService];
  ElementMatch& delivery2 = state.m_rows[digit == u'2' ? 1 : 0].m_aMatches[kTermDeliveryService];
  if (m_eProcessMode == kProcessCertified && !IsDeliveryItemWanted(state, details, digit == u'1')) {
    return true;
  }
  // Nothing of the input stands behind the service: it is not written.
  if (digit == u'1' && delivery1.m_i32Kind == 0 && delivery1.m_i32Quality == 0) {
    m_ui32StatusCodeMask &= ~0x0C00u;
    return true;
  }
  if (digit == u'2' && delivery2.m_i32Kind == 0 && delivery2.m_i32Quality == 0) {
    m_ui32StatusCodeMask &= ~0x0800u;
    return true;
  }

  if (entry >= result.deliveryServiceEntries.Count()) entry = result.AddDeliveryServiceEntry(flags);
  const std::vector<UniString> parts = SplitPieces(m_pAllocator, value, u'_', true);
  const UniString empty(m_pAllocator);
  if (parts.size() < 3) {
    SetStatus(kInvalidReferenceData);
    result.SetDeliveryServiceAttr3(entry, kFromReference);
    return true;
  }
  // Installation locality: not repeated when it is the result's locality.
  // The result's locality still holds the letters as typed here ("toronto"),
  // the reference's part is upper case: letter case aside, or a municipality
  // typed in lower case writes its installation as another form of the box.
  const std::uint64_t locality = result.FindLocalityEntryByLevel(1, false);
  bool sameLocality = false;
  if (!parts[0].IsEmpty() && locality < result.localityEntries.Count()) {
    UniString typed = result.GetLocalityElementList(locality, 1).JoinText();
    if (typed.GetClassFlags() & CC_LOWER) typed.ToUpperRange(0, -1);
    sameLocality = typed.HasSameUnits(parts[0]);
  }
  result.SetDeliveryServiceElementListText(entry, 4, sameLocality ? empty : parts[0]);

  const InputTerm* term = delivery1.m_pInputTerm;
  const bool quebec = Is(state.m_rows[0].m_aMatches[kTermProvince].m_usText, "QC");
  const UniString& type = parts[1];
  if (Is(type, "PO BOX")) {
    if (delivery1.m_i32Quality >= 9 &&
        (term == nullptr || !IsCanadianDeliveryWordAllowed(term->m_usKey, false))) {
      delivery1.m_i32Kind = 4;
      delivery1.m_i32Quality = 7;
    }
    UniString word(m_pAllocator);
    if (quebec) {
      if (term != nullptr && (Is(term->m_usKey, "CASE POSTALE") || Is(term->m_usKey, "CP"))) {
        word = term->m_usKey;
      } else {
        word.AssignLatin1("CP", 2);
      }
    } else if (term != nullptr && IsCanadianDeliveryWordAllowed(term->m_usKey, false)) {
      word = term->m_usKey;
    } else if (term != nullptr && IsCanadianDeliveryWordAllowed(term->m_usExtraText1, false)) {
      word = term->m_usExtraText1;
    } else {
      word.AssignLatin1("PO BOX", 6);
    }
    result.SetDeliveryServiceElementListText(entry, 2, word);
  } else if (Is(type, "GD")) {
    UniString word(m_pAllocator);
    word.AssignLatin1("GD", 2);
    if (term != nullptr) {
      if (state.m_aResults[2].m_i32Kind == 2 && IsCanadianDeliveryWord(term->m_usKey)) {
        word = term->m_usKey;
      } else if (quebec) {
        if (Is(term->m_usKey, "POSTE RESTANTE") || Is(term->m_usKey, "PR")) {
          word = term->m_usKey;
        } else {
          word.AssignLatin1("PR", 2);
        }
      }
    }
    result.SetDeliveryServiceElementListText(entry, 2, word);
    if (delivery1.m_i32Kind == 0) {
      delivery1.m_i32Quality = 8;
      delivery1.m_usText.AssignLatin1("GD", 2);
      m_ui32StatusCodeMask &= ~0x0C00u;
    }
  } else {
    result.SetDeliveryServiceElementListText(entry, 2, type);
  }

  UniString name(parts[2]);
  if (!name.IsEmpty() && name.GetCharLength() > 0 &&
      CodeChar(name, name.GetCharLength() - 1) == u'[') {
    name.Truncate(static_cast<std::int32_t>(name.GetCharLength()) - 1);
  }
  result.SetDeliveryServiceElementListText(entry, 1, name);
  if (digit == u'2' && !name.IsEmpty() && name.IsAllDigits()) {
    state.m_aResults[3].Reset();
    if (result.GetDeliveryServicePartCount(entry) > 0) {
      result.SetDeliveryServicePartElementListText(entry, 0, 0, empty);
    }
  }
  if (digit == u'2') {
    UniString t = result.GetDeliveryServiceElementList(entry, 1).JoinText();
    if (t.IsEmpty()) t = result.GetDeliveryServiceElementList(entry, 2).JoinText();
    const std::int32_t kind = delivery2.m_i32Kind;
    const std::int32_t quality = delivery2.m_i32Quality;
    if (state.m_aResults[3].m_i32Kind == 0 && (Is(t, "RPO") || Is(t, "PO") || Is(t, "BDP"))) {
      result.SetDeliveryServiceElementListText(entry, 2, empty);
      delivery2.Reset(false);
      if (quality == 13) {
        delivery2.m_i32Kind = 5;
      } else if (kind != 0) {
        delivery2.m_i32Kind = 4;
      }
      if (kind != 0) delivery2.m_i32Quality = 6;
    } else if (t.IsEmpty()) {
      UniString text(m_pAllocator);
      result.GetDeliveryServiceText(entry, text, true, false);
      if (!text.IsEmpty()) {
        delivery2.m_i32Kind = 2;
        delivery2.m_i32Quality = 4;
        m_ui32StatusCodeMask &= ~0x0800u;
      } else {
        delivery2.Reset(false);
        if (kind != 0) {
          delivery2.m_i32Kind = 3;
          delivery2.m_i32Quality = 6;
        }
      }
    }
  }
  // A type word without a name or number of the record ("GD", or "RR"
  // whose number is the input's) is written as the name: before an empty
  // name the written line would keep the blank that joins the two.
  if (result.GetDeliveryServiceElementList(entry, 1).JoinText().IsEmpty()) {
    const UniString word = result.GetDeliveryServiceElementList(entry, 2).JoinText();
    if (!word.IsEmpty()) {
      result.SetDeliveryServiceElementListText(entry, 1, word);
      result.SetDeliveryServiceElementListText(entry, 2, empty);
    }
  }
  result.SetDeliveryServiceAttr3(entry, kFromReference);
  if (digit == u'2') DropServicesCoveredByStation(result, entry);
  return true;
}

// The station written from the reference holds its name; a deeper service
// of the input that is only that name (the station's type and name read as
// two services) would repeat it in the result, so it goes.
void CountryProcessorCAN::DropServicesCoveredByStation(CandidateRecord& result,
                                                       std::uint64_t station) const {
  UniString written(m_pAllocator);
  result.GetDeliveryServiceText(station, written, true, false);
  if (written.IsEmpty()) return;
  for (std::uint64_t i = result.deliveryServiceEntries.Count(); i-- > 0;) {
    if (i == station || (result.GetDeliveryServiceLevelFlags(i) & 0x3u) != 0) continue;
    UniString text(m_pAllocator);
    result.GetDeliveryServiceText(i, text, true, false);
    if (text.IsEmpty() || !written.StartsOrEndsWithWord(text)) continue;
    EraseDeliveryServiceEntry(result, i);
    if (i < station) --station;
  }
}

}  // namespace QV
