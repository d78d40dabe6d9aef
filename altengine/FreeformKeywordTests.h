// FreeformKeywordTests: the keyword tests that decide what one line of an
// Indian address is (a building, a street, a landmark, a PIN code ...).
//
// Every test takes one text, cleans it in place (trimming, upper-casing,
// separator clean-up, sometimes blank removal) and answers true or false;
// callers that still need the text pass a copy. An empty text gives false
// everywhere. Comparisons are exact and case-sensitive on the upper-cased
// text; a keyword's blanks are part of it.
//
//     FreeformKeywordTests tests(allocator);
//     UniString line = ...;            // "Raj Towers"
//     tests.IsBuildingLine(line);      // true ("TOWERS" is a building word)
//
// The object holds nothing but the run's allocator; the tests have no state
// between calls. Thread-safety: one engine run.

#ifndef QV_ALTENGINE_FREEFORMKEYWORDTESTS_H
#define QV_ALTENGINE_FREEFORMKEYWORDTESTS_H

#include <cstdint>

#include "base/Allocator.h"
#include "text/UniString.h"

namespace QV {

class FreeformCandidateList;

// The cleaning every keyword test applies first: with `upper`, upper-cases a
// text holding lower-case letters; then ";" becomes ",", "." a blank, " / ",
// "/ " and " /" become "/"; blank runs collapse to one and the text is
// trimmed.
void CleanForKeywordTest(UniString& text, bool upper);

class FreeformKeywordTests {
 public:
  explicit FreeformKeywordTests(ZBRL::Allocator* allocator) : m_pAllocator(allocator) {}

  bool IsJunkLine(UniString& text) const;
  bool IsNewNumberLine(UniString& text) const;
  bool IsIndiaCountryWord(UniString& text) const;
  bool IsBuildingLine(UniString& text) const;
  bool IsShortNumber(UniString& text) const;
  bool HasBlockWord(UniString& text) const;
  bool IsCodeOrBlock(UniString& text) const;
  bool IsSubBuildingLine(UniString& text) const;
  bool IsPostBoxLine(UniString& text) const;
  bool IsCityName(UniString& text) const;
  bool IsStateName(UniString& text) const;
  bool IsAreaLine(UniString& text) const;
  bool IsRecipientLine(UniString& text) const;
  bool IsOfficialLine(UniString& text) const;
  bool IsPinCode(UniString& text) const;
  bool IsNumberToken(UniString& text) const;
  bool EndsWithSixDigits(UniString& text) const;
  bool IsStreetLine(UniString& text) const;
  bool IsLandmarkLine(UniString& text) const;
  bool IsOrganizationLine(UniString& text) const;
  bool HasPremiseKeyword(UniString& text) const;
  // A short mix of digits and at most two letters (the text is not empty).
  bool LooksLikeHouseNumber(const UniString& text) const;
  bool LooksLikeHouseNumberNotAp(const UniString& text) const;

  // --- Splits of the working record's element texts (k: entry number) ----
  // A six- or seven-digit code at the start of the text, or a code of digits
  // (or of letters and digits) at its end: true with `rest` and `code` set,
  // `atStart` 1 for the first word, 0 for the last; the text is emptied.
  // Block, sector and pocket texts are never split.
  bool SplitPostalCode(UniString& text, UniString& rest, UniString& code,
                       std::uint8_t& atStart) const;
  // The PIN code out of locality k, as a new postal code (two groups of three
  // digits joined); nothing once a postal code is known.
  bool SplitLocalityPostalCode(std::uint64_t k, FreeformCandidateList& work) const;
  // Goes on only for an empty locality k while a postal code is known, where
  // its split finds nothing: it changes nothing and answers false.
  bool PlaceLocalityPostalCode(std::uint64_t k, FreeformCandidateList& work) const;
  // "PO Box " into slot 4 and the box number into slot 3 of delivery-service
  // entry k, at its first "BOX" (else "PB ").
  bool SplitPostBox(std::uint64_t k, FreeformCandidateList& work) const;
  // A house number at the start (after a number sign such as "NO") or at the
  // end of the text: true with `rest` and `number` set; the text is emptied
  // when a number was split off. A numbered road ("NO 5 ROAD") gives only a
  // rest.
  bool SplitHouseNumber(UniString& text, UniString& rest, UniString& number,
                        FreeformCandidateList& work) const;
  // The house number of a street text into a new house-number entry, the
  // rest into slot 1 of street k.
  bool SplitStreetHouseNumber(UniString& street, std::uint64_t k,
                              FreeformCandidateList& work) const;
  // The house number of building k, or a sub-building part of it, or the
  // house number of sub-building k, into an entry of its own.
  bool SplitBuildingHouseNumber(std::uint64_t k, FreeformCandidateList& work) const;
  bool SplitBuildingSubBuilding(std::uint64_t k, FreeformCandidateList& work) const;
  bool SplitSubBuildingHouseNumber(std::uint64_t k, FreeformCandidateList& work) const;

  ZBRL::Allocator* Allocator() const { return m_pAllocator; }

 private:
  bool SplitBuildingNumber(std::uint64_t k, FreeformCandidateList& work,
                           bool toSubBuilding) const;
  UniString Copy(const UniString& text) const { return UniString(m_pAllocator, text); }

  ZBRL::Allocator* m_pAllocator;
};

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMKEYWORDTESTS_H
