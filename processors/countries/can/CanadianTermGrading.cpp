// Canadian judgements while a reference entry becomes element matches: how
// well the name, street type and directional of a street search term agree
// with its input term; a reference street part that makes the street match
// perfect; the building class of a reference building part; and a postal
// code input term equal to the reference's second postal code.
//
// Term texts by role: the street type is the term's qualifier text, the
// directional its second qualifier text, the original text its full text.

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/search/ReferenceRecordCodes.h"
#include "processors/search/TypeMaskBits.h"
#include "processors/terms/TermTextRoles.h"
#include "refdata/AddressDatabaseFile.h"

namespace QV {
namespace {

constexpr std::int32_t kAgrees = 13;
constexpr std::int32_t kDiffers = 7;
constexpr std::int32_t kMissing = 8;

const UniString& TypeWord(const TermBase& t) { return QualifierText(t); }
const UniString& Directional(const TermBase& t) { return t.m_usQualifierText2; }
const UniString& OriginalText(const TermBase& t) { return FullText(t); }

bool Contains(const UniString& text, const UniString& part) {
  return !part.IsEmpty() && text.Find(part, 0) >= 0;
}

// The first of the 153 type-mask words of the header that the building
// classes index (49 + the part's type digit).
constexpr std::uint32_t kBuildingClassBase = 49;
constexpr std::uint32_t kBuildingClassA = 0x400;
static_assert(kBuildingClassBase + 9 < AddressFileHeader::kTypeMaskCount);

}  // namespace

void CountryProcessorCAN::GradeSearchTermParts(SearchTerm& term) {
  term.m_i32CodeValue = 0;
  const InputTerm* input = term.m_pInputTerm;
  if (input == nullptr) return;
  // The street type: missing when the input has none, or when the input's
  // type stands in the reference name while the reference's type is not in
  // the input.
  if (!TypeWord(term).IsEmpty()) {
    if (TypeWord(*input).IsEmpty()) {
      term.m_i32CodeValue = kMissing;
    } else if (Contains(TermText(term), TypeWord(*input)) &&
               !Contains(OriginalText(*input), TypeWord(term))) {
      term.m_i32CodeValue = kMissing;
    }
  }
  // The directional the input did not state apart: it agrees when the input
  // begins with it ("NORTH MAIN" against MAIN with N).
  if (Directional(*input).IsEmpty() && !Directional(term).IsEmpty()) {
    const UniString& in = NormalizedText(*input);
    const bool leading =
        in.CountWords() > NormalizedText(term).CountWords() &&
        IsSameCanadianDirectional(UniString::ConstructFirstWord(in), Directional(term));
    term.m_i32QualifierQuality = leading ? kAgrees : kMissing;
  }
  term.m_i32NameQuality = SameUnits(NormalizedText(term), NormalizedText(*input)) ||
                                  SameUnits(NormalizedText(term), TypeWord(*input))
                              ? kAgrees
                              : kDiffers;
  term.m_i32CodeCounter = 0;
  if (!TypeWord(*input).IsEmpty() || !Directional(*input).IsEmpty()) {
    if (IsSameCanadianStreetType(TypeWord(*input), TypeWord(term))) {
      ++term.m_i32CodeCounter;
      term.m_i32CodeValue = kAgrees;
    }
    if (IsSameCanadianDirectional(Directional(*input), Directional(term))) {
      ++term.m_i32CodeCounter;
      term.m_i32QualifierQuality = kAgrees;
    }
  } else if (!TypeWord(term).IsEmpty()) {
    // The type written as a word of its own inside the input's text.
    UniString word(m_pAllocator);
    word.AppendAscii(" ");
    word.Append(TypeWord(term));
    word.AppendAscii(" ");
    if (Contains(OriginalText(*input), word)) ++term.m_i32CodeCounter;
  }
}

void CountryProcessorCAN::CheckStreetPart(SearchTerm& term, const UniString& part) {
  // Reading past a short part gives no character: such a part matches
  // nothing.
  if (CodeUnit(part, 4) != u'1' || CodeUnit(part, 2) == u'3') return;
  if (term.m_i64SubKind < 0) return;
  ElementMatch* match =
      m_matchState.MatchAt(static_cast<std::uint64_t>(term.m_i64SubKind), term.m_i64Kind);
  if (match == nullptr) return;
  match->m_i32Score = 1000000;
  match->m_i32Kind = 6;
  match->m_i32Quality = kAgrees;
  term.m_i32CodeValue = kAgrees;
  ++term.m_i32CodeCounter;
}

void CountryProcessorCAN::ClassifyBuildingPart(const UniString& part) {
  // The class table is the header's: without a read header, or for a part
  // without a third character, nothing is known.
  if (!HasReferenceTables() || !m_referenceFile->IsHeaderRead()) return;
  if (part.GetUnitLength() < 3) return;
  const std::uint32_t d = static_cast<std::uint32_t>(CodeDigit(part, 2));
  const std::uint32_t word = m_referenceFile->Header().typeMasks[kBuildingClassBase + d];
  if ((word & 0xFF00u & kAllowedBuildingTypeBits & kBuildingClassA) != 0) {
    m_currentAttributes.m_bBuildingTypeA = 1;
  } else {
    m_currentAttributes.m_bBuildingTypeB = 1;
  }
}

bool CountryProcessorCAN::MatchPostalCodeTerm(InputTerm& input, std::int32_t& score,
                                              const UniString& reference) {
  if (reference.IsEmpty() || !SameUnits(NormalizedText(input), reference)) return false;
  score = 1000000;
  m_usReferencePostalCode.AssignOrClear(reference);
  return true;
}

}  // namespace QV
