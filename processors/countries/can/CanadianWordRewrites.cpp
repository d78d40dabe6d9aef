// The word tests of the Canadian processor that read its state, and the two
// rewrites several Canadian hooks share: a trailing province and locality
// split off a text, and two street entries of one street written with the
// type before and after the name.

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

// The level flags of an appended residue entry: only bit 31.
constexpr std::uint32_t kResidueLevelFlags = 0x80000000u;
constexpr std::uint64_t kNoResidue = ~std::uint64_t{0};

UniString Upper(const UniString& text) {
  UniString out(text);
  out.ToUpper();
  return out;
}

}  // namespace

bool CountryProcessorCAN::IsCanadianDeliveryWordAllowed(const UniString& word, bool boxOnly) const {
  if (word.IsEmpty()) return false;
  if (ClassifyCanadianDeliveryWord(word) == 0) return true;
  if (boxOnly) return false;
  // The rural-route, suburban-service and general-delivery words only
  // while the current reference postal code is rural.
  const UniString& code = m_usReferencePostalCode;
  if (code.GetCharLength() < 2 || code.CodePointAt(1) != u'0') return false;
  return ClassifyCanadianDeliveryWord(word) > 0;
}

bool CountryProcessorCAN::SplitTrailingProvinceAndLocality(CandidateRecord& candidate,
                                                           UniString& text) {
  UniString copy = Upper(text);
  UniString word = UniString::TakeTailAt(u' ', copy);
  bool result = false;
  std::uint64_t residue = kNoResidue;
  if (IsCanadianProvince(word)) {
    const UniString own = UniString::TakeTailAt(u' ', text);
    if (candidate.GetProvinceCount() != 0) {
      residue = candidate.AddResidueEntry(kResidueLevelFlags, 0);
      candidate.SetResidueElementListText(residue, 1, own);
    } else {
      const std::uint64_t p = candidate.AddProvinceEntry(0x1);
      candidate.SetProvinceElementListText(p, 0, own);
    }
    word = UniString::TakeTailAt(u' ', copy);
    result = true;
  }
  if (!word.IsEmpty() && IsCountryLexiconWord(m_pAllocator, word, m_eCountry, 1)) {
    const UniString own = UniString::TakeTailAt(u' ', text);
    if (candidate.GetLocalityCount() == 0) {
      candidate.AddLocality(own, 0);
    } else if (residue == kNoResidue) {
      const std::uint64_t r = candidate.AddResidueEntry(kResidueLevelFlags, 0);
      candidate.SetResidueElementListText(r, 1, own);
    } else {
      UniString joined(own);
      joined.AppendAscii(" ");
      joined.Append(candidate.GetResidueElementList(residue, 1).JoinText());
      candidate.SetResidueElementListText(residue, 1, joined);
    }
    result = true;
  }
  return result;
}

bool CountryProcessorCAN::ResolveSameNameStreets(CandidateRecord& candidate, std::uint64_t a,
                                                 std::uint64_t b) {
  const std::uint64_t n = candidate.GetStreetCount();
  if (a >= n || b >= n || a == b) return false;
  constexpr int kName = 2, kPre = 3, kPost = 4;
  if (!Upper(candidate.GetStreetElementList(a, kName).JoinText())
           .HasSameUnits(Upper(candidate.GetStreetElementList(b, kName).JoinText()))) {
    return false;
  }
  if (!candidate.GetStreetElementList(b, kPre).JoinText().IsEmpty()) return false;
  if (!candidate.GetStreetElementList(a, kPost).JoinText().IsEmpty()) return false;
  const UniString before = Upper(candidate.GetStreetElementList(a, kPre).JoinText());
  const UniString after = Upper(candidate.GetStreetElementList(b, kPost).JoinText());
  if (before.IsEmpty() || after.IsEmpty() || !IsSameCanadianStreetType(before, after)) return false;
  // The entry with the house number stays.
  candidate.MoveStreetToResidue(candidate.GetStreetPartCount(a) != 0 ? b : a, true, false);
  return true;
}

}  // namespace QV
