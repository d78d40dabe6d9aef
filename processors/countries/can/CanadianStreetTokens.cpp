// The street tokens of a Canadian street input term: when the input names
// no directional the reference data could recognise, the street is also
// looked up with each plausible English directional between its name and
// its type (MAIN N ST, MAIN S ST, ...), so that reference names written
// with a directional are found.

#include <string>

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/countries/can/NorthAmericanWordTables.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

namespace NA = NorthAmericanWordTables;

constexpr std::uint32_t kNorth[] = {5, 7, 0};  // NE, NW, N
constexpr std::uint32_t kSouth[] = {4, 6, 1};  // SE, SW, S
constexpr std::uint32_t kEvery[] = {0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

void CountryProcessorCAN::AddStreetTermTokens(const InputTerm& term) {
  const UniString& qualifier = term.m_usQualifierText2;
  const std::uint32_t* rows = kEvery;
  std::size_t count = 8;
  if (!qualifier.IsEmpty()) {
    if (IsCanadianDirectional(qualifier)) return;
    if (qualifier.FirstCodePoint() == u'N') {
      rows = kNorth;
      count = 3;
    } else if (qualifier.FirstCodePoint() == u'S') {
      rows = kSouth;
      count = 3;
    }
  }
  UniString directional(m_pAllocator);
  for (std::size_t k = 0; k < count; ++k) {
    const char* abbreviation =
        NA::s_akusBilingualCompassWords[rows[k]][NA::kBilingualCompassEnglishAbbreviation];
    directional.AssignLatin1(abbreviation, static_cast<std::uint32_t>(std::char_traits<char>::length(abbreviation)));
    UniString text(m_pAllocator, NormalizedText(term));
    text.AppendWithSeparator(directional, u' ');
    text.AppendWithSeparator(QualifierText(term), u' ');
    // A full token list refuses further tokens; the other variants are
    // offered all the same.
    m_tokenizer.TokenizeElement(text, m_tlSearchTokens);
  }
}

}  // namespace QV
