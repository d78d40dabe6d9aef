// The French processor: construction, the delivery words, the input checks
// before matching and the slot overrides that run the French bodies.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr char16_t kCidex[] = u"CIDEX";
constexpr char16_t kCp[] = u"CP";
constexpr char16_t kCasePostale[] = u"CASE POSTALE";
constexpr char16_t kBoite[] = u"BOITE";

bool HasUnits(const UniString& text, const char16_t* word) {
  std::uint32_t n = 0;
  while (word[n] != 0) ++n;
  if (text.GetUnitLength() != n) return false;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (text.GetUnits()[i] != word[i]) return false;
  }
  return true;
}

bool SameText(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

bool IsFiveDigitCode(const UniString& text) {
  return text.GetCharLength() == 5 && (text.GetClassFlags() & CC_DIGIT) != 0 && IsAllDigits(text);
}

}  // namespace

bool IsFrenchDeliveryWordText(const UniString& text) {
  return HasUnits(text, kCidex) || HasUnits(text, kCp) || HasUnits(text, kCasePostale) ||
         HasUnits(text, kBoite);
}

CountryProcessorFRA::CountryProcessorFRA(const CountryProcessorArguments& arguments)
    : CountryProcessor(arguments) {
  m_bReviewFlag = 0;
  m_bDeliveryWordFlag = 0;
  // The French margins keep more near-best candidates than the base's;
  // FASTCOMPLETION keeps the base's, which its run raises itself.
  if (m_eProcessMode != kProcessFastCompletion) {
    m_i32ScoreMarginA += m_eProcessMode == kProcessCertified ? 35000 : 30000;
    m_i32ScoreMarginB += 50000;
  }
  for (std::uint64_t& slot : m_aui64LineLayout) slot = 0;
  // Organisation and sub-building search terms take the alternative
  // handling of the search-term step.
  m_bSplitSearchTermWords = 1;
}

void CountryProcessorFRA::SetDefaultAcceptedParts() { SetBit(m_referenceKinds, 0); }

bool CountryProcessorFRA::IsInputUnmatchable(const CandidateRecord& candidate) {
  // The base hands over the first parsed candidate, which a check edits (a
  // second postal code becomes a residue); work on the list's own record.
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
    if (&m_candidates[i] == &candidate) return IsInputUnmatchable(m_candidates[i]);
  }
  CandidateRecord copy(m_pAllocator, candidate);
  return IsInputUnmatchable(copy);
}

bool CountryProcessorFRA::IsInputUnmatchable(CandidateRecord& candidate) {
  const bool certified = m_eProcessMode == kProcessCertified;
  // 1. A street name of an article only.
  if (!certified) {
    bool buildingTypeGiven = false;
    for (std::uint64_t b = 0; b < candidate.GetBuildingCount(); ++b) {
      if (!candidate.GetBuildingElementList(b, 2).JoinText().IsEmpty()) buildingTypeGiven = true;
    }
    if (!buildingTypeGiven) {
      for (std::uint64_t s = 0; s < candidate.GetStreetCount(); ++s) {
        UniString name = candidate.GetStreetElementList(s, 2).JoinText();
        if ((name.GetClassFlags() & CC_LOWER) != 0) name.ToUpper();
        if ((name.GetClassFlags() & CC_SPACE) != 0) name.TrimFull();
        if (name.EqualsAscii("DE") || name.EqualsAscii("DU")) return true;
      }
    }
  }
  // 2. Two postal codes.
  if (candidate.GetPostalCodeCount() > 1) {
    UniString a(m_pAllocator);
    UniString b(m_pAllocator);
    candidate.GetPostalCodeText(0, a);
    candidate.GetPostalCodeText(1, b);
    if (a.GetCharLength() == b.GetCharLength()) {
      if (!SameText(a, b)) {
        m_bReviewFlag = 1;
        m_elementStatusCodes.SetDigit1(0, 4);
        if (certified) return true;
      }
    } else if ((a.GetCharLength() == 5) != (b.GetCharLength() == 5)) {
      // Entry 1 goes, whichever of the two has the five characters.
      candidate.MovePostalCodeToResidue(1, true);
    }
  }
  // 3. Postal-code shapes in the street line.
  if (candidate.GetPostalCodeCount() > 0 && candidate.GetStreetCount() > 0) {
    for (std::uint64_t s = 0; s < candidate.GetStreetCount(); ++s) {
      if (candidate.GetStreetCount() > 1 && candidate.GetStreetPartCount(s) > 0) {
        const UniString number = candidate.GetStreetPartElementList(s, 0, 0).JoinText();
        if (IsFiveDigitCode(number)) {
          m_bReviewFlag = 1;
          m_elementStatusCodes.SetDigit1(0, 4);
          if (certified) return true;
        }
      }
      UniString name = candidate.GetStreetElementList(s, 2).JoinText();
      while (name.FindChar(u' ', 0) >= 0) {
        const UniString word = UniString::TakeLastWord(name);
        if (IsFiveDigitCode(word)) {
          m_bReviewFlag = 1;
          m_elementStatusCodes.SetDigit1(0, 4);
          if (certified) return true;
        }
      }
    }
  }
  // 4. A comma in the house number ('12,BIS3').
  if (candidate.HasStreetContent(0)) {
    UniString number(m_pAllocator);
    candidate.GetStreetText(0, number, false);
    const std::int32_t p = number.FindChar(u',', 0);
    const std::uint32_t n = number.GetCharLength();
    if (p > 0 && n > 0 && number.CodePointAt(static_cast<std::int32_t>(n) - 1) >= u'0' &&
        number.CodePointAt(static_cast<std::int32_t>(n) - 1) <= u'9' &&
        n > static_cast<std::uint32_t>(p) + 3) {
      m_bReviewFlag = 1;
      m_elementStatusCodes.SetDigit1(8, 5);
    }
  }
  return false;
}

// ---- Slot overrides -------------------------------------------------------

void CountryProcessorFRA::AdjustResultEntry(CandidateRecord& candidate, std::uint64_t entry,
                                            InputTerm& term) {
  PrepareLocalityTerm(candidate, entry, term);
}

void CountryProcessorFRA::ScanRouteWords(CandidateRecord& candidate, std::uint64_t entry,
                                         InputTerm& term) {
  // Called from the delivery-service marking step only: a term of kind 1.
  InspectDeliveryServiceTerm(candidate, entry, term, kTermDeliveryService);
}

void CountryProcessorFRA::CompleteCandidateStreets(CandidateRecord& candidate) {
  CompleteStreetEntry(candidate);
}

void CountryProcessorFRA::AdjustMarkedEntry(UniString& number) { CleanDeliveryServiceText(number); }

std::int32_t CountryProcessorFRA::HandleIrishSlashBuilding(CandidateRecord& candidate,
                                                          std::uint64_t entry, InputTerm& term,
                                                          std::uint64_t c) {
  PrepareBuildingTerm(candidate, entry, term, c);
  return 0;
}

bool CountryProcessorFRA::HandleNumberOnlyStreet(CandidateRecord& candidate, std::uint64_t street) {
  // The caller asks about a street of its level whose text is empty and that
  // has house-number parts.
  return DemoteStreetToResidue(candidate, street);
}

void CountryProcessorFRA::RewriteCandidate(CandidateRecord& candidate) {
  RepairCandidateElements(candidate);
}

void CountryProcessorFRA::SetDefaultReferenceKinds() { SetDefaultAcceptedParts(); }

void CountryProcessorFRA::PrepareStreetLevels(CandidateRecord& result, MatchState& state,
                                              CandidateAttributes& /*snapshot*/) {
  NormalizeResultElements(result, state);
}

}  // namespace QV
