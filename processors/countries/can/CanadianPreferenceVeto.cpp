// The Canadian veto of a preference: whether result A must not be
// preferred to result B. Its rules state what a Canadian result needs to
// win: exact postal code, street and locality; the rural postal codes
// (second character "0") with their delivery installations, rural routes
// "RR", suburban services "SS", general delivery "GD" and post-office boxes
// "CP"; house numbers, units and buildings; and the words of the input.
//
// Each side is read through its comparison record: the first-row element
// matches of its state, its element results (0 the house number, 2 the
// delivery service, 5 the sub-building), its reference (postal-code and
// element-value texts, record flags) and its summary (CandidateAttributes:
// street text 0, values 0 to 3 the agreeing parts and the name, type and
// directional grades, the type word, unit flags and reference flags). A
// match the ranking dropped counts as cleared; a postal match's code is its
// resolution code; an element result's last code is its form code.

#include <cstdint>

#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/countries/can/NorthAmericanWordTables.h"
#include "processors/ranking/CandidateComparison.h"
#include "processors/ranking/CandidateComparisonReads.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

namespace NA = NorthAmericanWordTables;

constexpr std::int32_t kExact = 1000000;
// The score from which a street search term counts as exact and is left
// ungraded.
constexpr std::int32_t kExactStreetScore = 999999;

// The reads of one side of the pair.
struct Side {
  explicit Side(CandidateComparison& c)
      : cmp(c), state(*c.m_pState), reference(*c.m_pReference), summary(*c.m_pStreetTerm) {}

  const ElementMatch* M(int kind) const { return state.MatchAt(0, kind); }
  std::int32_t Q(int kind) const { return comparison::Quality(M(kind)); }
  std::int32_t Kind(int kind) const { return M(kind) != nullptr ? M(kind)->m_i32Kind : 0; }
  std::int32_t Score(int kind) const { return comparison::Score(M(kind)); }
  const UniString& Text(int kind) const { return comparison::Text(M(kind)); }
  bool Cleared(int kind) const { return comparison::Dropped(M(kind)); }
  const ElementResult& R(int k) const { return state.m_aResults[k]; }

  std::int32_t postalQ() const { return state.m_emPostalCode.m_i32Quality; }
  std::int32_t postalScore() const { return state.m_emPostalCode.m_i32Score; }
  std::int32_t postalKind() const { return state.m_emPostalCode.m_i32Kind; }
  const UniString& postalText() const { return state.m_emPostalCode.m_usText; }
  std::int32_t streetQ() const { return Q(kTermStreet); }
  const InputTerm* streetTerm() const {
    return M(kTermStreet) != nullptr ? M(kTermStreet)->m_pInputTerm : nullptr;
  }
  std::int32_t dsQ() const { return Q(kTermDeliveryService); }
  const UniString& dsText() const { return Text(kTermDeliveryService); }
  bool dsCleared() const { return Cleared(kTermDeliveryService); }
  std::int32_t bldQ() const { return Q(kTermBuilding); }
  bool bldCleared() const { return Cleared(kTermBuilding); }
  std::int32_t unitQ() const { return Q(kTermSubBuilding); }
  std::int32_t locQ() const { return Q(kTermLocality); }
  std::int32_t locScore() const { return Score(kTermLocality); }
  std::int32_t hnKind() const { return R(0).m_i32Kind; }
  std::int32_t hnQ() const { return R(0).m_i32Quality; }
  std::int32_t dsrKind() const { return R(2).m_i32Kind; }
  std::int32_t dsrQ() const { return R(2).m_i32Quality; }
  std::int32_t unitrKind() const { return R(5).m_i32Kind; }
  std::int32_t unitrQ() const { return R(5).m_i32Quality; }
  std::uint32_t recFlags() const { return reference.m_ui32RecordFlags; }
  std::int32_t total() const { return state.m_i32Score; }
  const UniString& workPostal() const { return reference.m_ausTexts[kReferencePostalCode]; }
  const UniString& workText() const { return reference.m_ausTexts[kReferenceElementValues]; }
  const UniString& sText() const { return summary.m_ausTexts[0]; }
  const UniString& sType() const { return summary.m_usStreetType; }
  std::int32_t sParts() const { return summary.m_ai32Values[0]; }
  std::int32_t nameQ() const { return summary.m_ai32Values[1]; }
  std::int32_t typeQ() const { return summary.m_ai32Values[2]; }
  std::int32_t qualQ() const { return summary.m_ai32Values[3]; }
  bool bldType() const { return summary.m_bBuildingTypeA != 0 || summary.m_bBuildingTypeB != 0; }
  std::uint32_t refFlags() const { return summary.m_ui32ReferenceMatchFlags; }
  bool unitCompound() const { return summary.m_bUnitCompound != 0; }
  bool unitDigitFirst() const { return summary.m_bUnitDigitFirst != 0; }
  bool unitLetterFirst() const { return summary.m_bUnitLetterFirst != 0; }
  bool sameStreetText(const Side& o) const { return SameUnits(Text(kTermStreet), o.Text(kTermStreet)); }

  CandidateComparison& cmp;
  const MatchState& state;
  const CandidateReference& reference;
  const CandidateAttributes& summary;
};

bool Is(const UniString& text, const char* ascii) { return text.EqualsAscii(ascii); }
bool IsRural(const UniString& t) { return t.GetUnitLength() >= 2 && t.GetUnits()[1] == u'0'; }
bool HasA(const UniString& t) { return t.FindChar(u'A', 0) >= 0; }
bool IsInstallationShortForm(const UniString& t) {
  return Is(t, "GD") || Is(t, "RR") || Is(t, "SS");
}
bool Is4Or13(std::int32_t q) { return q == 4 || q == 13; }
bool IsLatinLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool HasLatinLetter(const UniString& t) {
  for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) {
    if (IsLatinLetter(t.GetUnits()[i])) return true;
  }
  return false;
}
bool HasDigit(const UniString& t) {
  for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) {
    if (IsDigit(t.GetUnits()[i])) return true;
  }
  return false;
}
bool AllDigits(const UniString& t) {
  for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) {
    if (!IsDigit(t.GetUnits()[i])) return false;
  }
  return t.GetUnitLength() != 0;
}
UniString DigitsOf(ZBRL::Allocator* allocator, const UniString& t) {
  UniString digits(allocator);
  for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) {
    if (IsDigit(t.GetUnits()[i])) digits.AppendCodePoint(t.GetUnits()[i]);
  }
  return digits;
}
bool Contains(const UniString& text, const UniString& part) {
  return !part.IsEmpty() && text.Find(part, 0) >= 0;
}

// A "GD" delivery service without a street (no street match kind or score).
bool IsGeneralDeliveryWithoutStreet(const Side& x) {
  return Is(x.dsText(), "GD") && (x.Kind(kTermStreet) == 0 || x.Score(kTermStreet) == 0);
}

// The post-office-box short form of the delivery installations.
const char* BoxShortForm() { return NA::s_akusDeliveryInstallations[0][2]; }

}  // namespace

bool CountryProcessorCAN::VetoPreference(CandidateComparison& ca, CandidateComparison& cb) {
  if (ca.m_pState == nullptr || cb.m_pState == nullptr || ca.m_pReference == nullptr ||
      cb.m_pReference == nullptr || ca.m_pStreetTerm == nullptr || cb.m_pStreetTerm == nullptr) {
    return false;
  }
  const Side A(ca);
  const Side B(cb);
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const bool savedPostal = m_perfectPostalCodeMatch.m_i32Index != -1;
  const bool u = (A.summary.m_ui32ElementMarks & 0x1) == 0 &&
                 (B.summary.m_ui32ElementMarks & 0x1) == 0;
  const InputTermRow& streets = m_inputTermRows[kTermStreet];
  const InputTermRow& services = m_inputTermRows[kTermDeliveryService];
  auto numberShorterThan = [](const InputTerm* t, std::uint32_t n) {
    return t != nullptr && t->m_usNumberText.GetCharLength() < n;
  };

  // 1-2. A street matched by its kind-2 form in the flagged reference data
  // against a house number of the other (not for the data's own code).
  if (A.postalQ() == 13 && !Is(A.workPostal(), "N0E1K0") && A.Kind(kTermDeliveryService) == 0 &&
      A.Kind(kTermStreet) == 2 && A.refFlags() == 0x80000 && (B.refFlags() & 0x80000) == 0 &&
      B.hnKind() == 3 && numberShorterThan(B.streetTerm(), 6)) {
    return false;
  }
  if (B.postalQ() == 13 && !Is(B.workPostal(), "N0E1K0") && B.Kind(kTermDeliveryService) == 0 &&
      B.Kind(kTermStreet) == 2 && B.refFlags() == 0x80000 && (A.refFlags() & 0x80000) == 0 &&
      A.hnKind() == 3 && !(A.streetQ() == 13 && A.postalQ() == 13) &&
      numberShorterThan(A.streetTerm(), 6)) {
    return true;
  }
  const bool sameLocality = ca.m_eLocalitySame == 1;
  // A street the input names that the reference answers only by another
  // street's text (match kind 3: the postal code's street held for the
  // input's, whose own name found nothing) is no better than the same
  // locality without a street: the input's street must not be replaced.
  if (sameLocality && A.Kind(kTermStreet) == 3 && A.streetTerm() != nullptr &&
      B.Kind(kTermStreet) == 0 && B.Text(kTermStreet).IsEmpty() && B.postalQ() >= A.postalQ()) {
    return true;
  }
  // 3. B exact in postal code and street.
  if (sameLocality && B.postalQ() == 13 && B.streetQ() == 13) {
    if (A.streetQ() != 13) return true;
    if (A.dsCleared() && !HasA(A.workText()) && !B.dsCleared() &&
        !(A.hnQ() == 13 &&
          ((B.hnKind() == 3 && !HasA(B.workText())) || (B.dsQ() == 8 && Is(B.dsText(), "RR"))))) {
      return true;
    }
  }
  // 4. A exact in postal code and street.
  if (sameLocality && A.postalQ() == 13 && A.streetQ() == 13) {
    if (B.streetQ() != 13) return false;
    if (B.dsCleared() && !HasA(B.workText()) && !A.dsCleared()) return false;
  }
  // 5. Units and buildings of one address.
  if (ca.m_eStreetSame == 1 && sameLocality) {
    const bool aExact = A.postalQ() == 13 && A.hnQ() == 13;
    if (B.postalQ() == 13 && B.unitrQ() == 13) {
      if (A.postalQ() != 13 && A.unitrQ() != 13) return true;
    } else if (B.postalQ() == 13 && B.hnQ() == 13 && B.unitrQ() == 8) {
      if (A.Cleared(kTermSubBuilding)) return true;
    } else if (B.unitrQ() == 13 || A.unitrQ() == 13 || B.unitrQ() == 8) {
      // Nothing to decide here.
    } else if (B.postalQ() != 13) {
      if (aExact) {
        if (A.unitDigitFirst() && !B.unitDigitFirst()) return false;
        if (A.bldType() && A.bldCleared() && !B.bldCleared()) return false;
      }
    } else {
      if (B.hnQ() == 13 && B.unitDigitFirst() && !A.unitDigitFirst() &&
          (B.unitQ() == 13 || A.unitQ() != 13)) {
        return true;
      }
      if (aExact && A.unitDigitFirst() && !B.unitDigitFirst()) return false;
      if (B.hnQ() == 13 && B.bldType() && B.bldCleared() && !A.bldCleared()) return true;
      if (aExact && A.bldType() && A.bldCleared() && !B.bldCleared()) return false;
    }
  }
  // 6. A better postal code or locality score goes straight to the general
  // delivery test.
  const bool toGeneralDelivery =
      (A.postalScore() > 600000 && A.postalScore() > B.postalScore()) ||
      A.locScore() > B.locScore();
  if (!toGeneralDelivery) {
    const bool sameStreet = A.sameStreetText(B);
    // 7.
    if (sameStreet && A.hnQ() == 13 && B.hnQ() == 13 && A.unitrQ() == 4 && B.unitrQ() != 4 &&
        A.Score(kTermBuilding) <= 879999) {
      return true;
    }
    // 8.
    if (A.nameQ() == 7 && B.nameQ() == 13 && A.typeQ() == B.typeQ() && A.qualQ() == B.qualQ() &&
        A.hnQ() == B.hnQ()) {
      return true;
    }
    // 9.
    if (sameStreet && A.hnQ() == 13 && B.hnQ() == 13 && A.unitrKind() != 0 &&
        B.unitrKind() != 0 && B.bldQ() == 0 && A.bldQ() == 8) {
      return true;
    }
    // 10.
    if (A.unitCompound() && !B.unitCompound() && A.bldQ() == 8) return true;
    // 11. Same street, postal code and localities.
    if (ca.m_eStreetSame == 1 && ca.m_ePostal == 1 && ca.m_eAreaSame == 1) {
      if (B.bldCleared() && B.postalQ() == 13 && B.hnQ() == 13 && B.unitrQ() == 0 &&
          A.unitrQ() == 8) {
        return true;
      }
      if (A.bldCleared() && A.postalQ() == 13 && A.hnQ() == 13 && A.unitrQ() == 0 &&
          B.unitrQ() == 8) {
        return false;
      }
      if (ca.m_eHouseNumber == 1 && B.postalKind() == 0 && A.Kind(kTermOrganization) == 0 &&
          B.Kind(kTermOrganization) == 0 && A.Kind(kTermSubBuilding) == 0 &&
          B.Kind(kTermSubBuilding) == 0 && A.Kind(kTermBuilding) == 0 &&
          B.Kind(kTermBuilding) == 0) {
        if ((B.recFlags() & 0x10) == 0 && (A.recFlags() & 0x10) != 0 &&
            B.Text(kTermSubBuilding).IsEmpty()) {
          cb.m_pState->m_emPostalCode.m_i32ResolutionCode = 1;
          return true;
        }
        if ((B.recFlags() & 0x10) != 0 && (A.recFlags() & 0x10) == 0 &&
            A.Text(kTermSubBuilding).IsEmpty()) {
          return false;
        }
      }
      if (ca.m_eHouseNumber != 2 && A.bldCleared() && !B.bldCleared() &&
          (A.unitQ() < B.unitQ() ||
           (A.unitQ() == B.unitQ() &&
            SameUnits(A.Text(kTermSubBuilding), B.Text(kTermSubBuilding))))) {
        return true;
      }
    }
    // 12. A house number against the same house number with a unit.
    if (u && ca.m_eBuilding != 2 && sameStreet && A.hnQ() == 13 && B.hnQ() == 13 &&
        A.Kind(kTermSubBuilding) == 0 && B.Kind(kTermSubBuilding) == 0 && A.unitrKind() == 0 &&
        B.unitrKind() == 0 && A.unitrQ() == 0 && B.unitrQ() != 0) {
      if (A.postalQ() == 13) {
        if (fast) return true;
        const UniString& code = B.postalText();
        const ReferenceWordEntryList* groups =
            m_pGroupStore != nullptr ? &m_pGroupStore->FirstList() : nullptr;
        if (B.postalQ() == 13 && !B.unitLetterFirst() && !B.unitCompound() &&
            groups != nullptr && groups->Count() != 0 && (*groups)[0].idCount == 2 &&
            code.GetUnitLength() > 10 && code.GetUnits()[2] == code.GetUnits()[9]) {
          return true;
        }
      } else if (B.postalQ() == 13 || fast) {
        return true;
      }
      ca.m_pState->m_aResults[5].m_i32Code2 = 1;
    }
    // 13. Postal quality 8 and delivery service 7.
    bool skipExactB = false;
    if (A.postalQ() == 8 && B.postalQ() == 8) {
      if (A.locQ() != 13 && B.locQ() == 13 && B.dsrQ() == 13) return true;
      if (A.dsQ() != 7) skipExactB = true;
    } else if (A.postalQ() != 8) {
      if (savedPostal && A.postalQ() == 7 && (A.hnQ() == 7 || A.dsrQ() == 7)) return true;
    }
    if (A.dsQ() == 7 && B.dsQ() != 7) return true;
    // 14. B exact in postal code and locality.
    if (!skipExactB && B.postalQ() == 13 && B.locQ() == 13) {
      if (B.Kind(kTermDeliveryService) == 0 && B.streetQ() == 13 && B.hnQ() == 13 &&
          B.unitrKind() == 0 && A.hnKind() == 3) {
        return true;
      }
      if (u && B.streetQ() > 6 && A.streetQ() > 6 && streets.Count() != 0) {
        const UniString& t = NormalizedText(streets[0]);
        const UniString& as = A.Text(kTermStreet);
        const UniString& bs = B.Text(kTermStreet);
        if (HasDigit(t) && (HasLatinLetter(t) || AllDigits(t)) && HasLatinLetter(as) &&
            HasDigit(as) && HasLatinLetter(bs) && HasDigit(bs)) {
          const UniString digits = DigitsOf(m_pAllocator, t);
          if (!SameUnits(digits, DigitsOf(m_pAllocator, as)) &&
              SameUnits(digits, DigitsOf(m_pAllocator, bs))) {
            return true;
          }
        }
      }
    }
    // 15. The qualifiers of the delivery-service input terms.
    for (std::uint64_t i = 0; i < services.Count(); ++i) {
      const UniString& q = QualifierText(services[i]);
      if (q.IsEmpty()) continue;
      const bool isB = SameUnits(q, B.dsText());
      const bool isA = SameUnits(q, A.dsText());
      if (isB && !isA && Is4Or13(B.dsrQ())) return true;
      if (!isB && isA && Is4Or13(A.dsrQ())) return false;
      if (IsInstallationShortForm(q)) {
        const bool shortA = IsInstallationShortForm(A.dsText());
        const bool shortB = IsInstallationShortForm(B.dsText());
        if (Is4Or13(B.dsrQ()) && shortB && !shortA) {
          return !(Is(B.dsText(), "GD") && !Is(q, "GD") && B.hnKind() == 3 && A.hnQ() == 13 &&
                   A.streetQ() == 13);
        }
        if (Is4Or13(A.dsrQ()) && !shortB && shortA) return false;
      }
    }
    // 16.
    if ((Is(B.dsText(), BoxShortForm()) || Is(B.dsText(), "RR") || Is(B.dsText(), "SS")) &&
        A.streetQ() != 13 && B.dsrQ() == 13 && A.dsrQ() != 13) {
      return true;
    }
    // 17. The first delivery-service input term.
    if (services.Count() != 0) {
      const UniString& o = TermText(services[0]);
      const UniString& q = QualifierText(services[0]);
      if (SameUnits(o, B.dsText()) && !SameUnits(o, A.dsText()) && B.dsrQ() == 13) return true;
      if (Is(q, BoxShortForm()) && Is(B.dsText(), BoxShortForm()) &&
          !Is(A.dsText(), BoxShortForm())) {
        return true;
      }
      if (!SameUnits(o, B.dsText()) && SameUnits(o, A.dsText())) return false;
    }
    // 18. The street words of the input.
    if (u && A.streetQ() < 10 && B.streetQ() > 9 && (B.hnQ() > 9 || B.dsrQ() > 9)) return true;
    if (B.typeQ() == 13 && B.nameQ() == 13 && !(A.typeQ() == 13 && A.nameQ() == 13) &&
        A.qualQ() != 13) {
      return true;
    }
    if (const InputTerm* term = B.streetTerm()) {
      const UniString& original = FullText(*term);
      if (u && Contains(original, B.sText())) {
        // A street term scored exact is never graded, so its agreeing-part
        // count stays 0: it must not lose on the count to a term whose
        // parts were graded because they did not all agree ("KING ST W"
        // exact against KING ST E, whose directional differs).
        if (B.sParts() > A.sParts() && A.Score(kTermStreet) < kExactStreetScore) return true;
      } else if (TermText(*term).FindChar(u' ', 0) >= 0 && !B.sType().IsEmpty()) {
        // The input names B's street type as a word and not A's.
        const UniString blank =
            UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, u" ", 1);
        const UniString w1 = UniString::ConstructConcatWithAllocator(m_pAllocator, B.sType(), blank);
        const UniString w2 = UniString::ConstructConcatWithAllocator(m_pAllocator, blank, B.sType());
        const bool aNamed = !A.sType().IsEmpty() &&
                            (Contains(original, UniString::ConstructConcatWithAllocator(m_pAllocator, A.sType(), blank)) ||
                             Contains(original, UniString::ConstructConcatWithAllocator(m_pAllocator, blank, A.sType())));
        if ((Contains(original, w1) || Contains(original, w2)) && !aNamed) return true;
      }
    }
    if (u && B.streetQ() > 9 && B.Q(kTermOrganization) == 8 && B.hnKind() == 3 &&
        B.hnQ() == 7 && A.hnQ() == 3) {
      return true;
    }
    // 19.
    if (B.locQ() == 13 && A.locQ() != 13 && B.streetQ() == 13 &&
        !(A.streetQ() == 13 && A.locQ() > 9 && A.postalQ() == 8 && A.hnQ() == 13 &&
          B.hnKind() == 3)) {
      return true;
    }
    // 20. A delivery installation of A.
    if (A.locScore() >= B.locScore() && A.dsrQ() == 13 &&
        IsCanadianDeliveryWordAllowed(A.dsText(), false)) {
      return false;
    }
    // 21-22. B's general delivery in a rural code, B's rural route.
    if (B.total() == kExact && B.dsrKind() != 3 && IsRural(B.postalText()) &&
        !Is(A.dsText(), "GD") && Is(B.dsText(), "GD")) {
      return true;
    }
    if (B.total() > A.total() && B.locQ() > 9 && A.locQ() < 10 &&
        B.postalScore() >= A.postalScore() && Is(B.dsText(), "RR") && B.dsQ() == 13 &&
        B.dsrQ() == 13) {
      return true;
    }
  }
  // 23. General delivery without street.
  if (A.dsrKind() != 0 && !SameUnits(A.dsText(), B.dsText()) && services.Count() != 0 &&
      TermText(services[0]).IsEmpty() && IsGeneralDeliveryWithoutStreet(A)) {
    return true;
  }
  // 24.
  if (B.total() == kExact && A.total() != kExact && A.dsCleared() && B.dsCleared() &&
      savedPostal) {
    return true;
  }
  // 25.
  return (m_ui32OutcomeFlags & 0x10) != 0 && B.postalQ() == 13 && B.dsrQ() == 7 &&
         A.dsrQ() == 4 && Is(B.dsText(), BoxShortForm()) && Is(A.dsText(), BoxShortForm());
}

}  // namespace QV
