// FreeformPreparation: the alternative candidate engine for Indian
// addresses given as free-form lines.
//
// A run loads the input record's address lines into the working record
// (each line normalised, given its landmark commas and cut at its commas),
// loads the discrete input elements, and then sorts every line into the
// element blocks by the keyword tests, from the bottom line up. The
// candidate search over the reference data follows these steps.
//
//     FreeformPreparation engine(allocator, process, result, input, aux,
//                                results, 100);
//     bool overflow = false;
//     if (engine.Run(overflow) == FreeformPreparation::kNoCandidates) {
//       ... the parse step writes the results ...
//       for (i ...) engine.CompleteResult(i, 1);
//     }
//
// Stand-in: Run still answers 252 (no candidates) after the input steps,
// since the candidate search, the result writer and the status completions
// are not built yet; the per-result completions do nothing. The process
// driver therefore hands every address over to the parse step.
//
// Thread-safety: an engine object belongs to one request.

#ifndef QV_ALTENGINE_FREEFORMPREPARATION_H
#define QV_ALTENGINE_FREEFORMPREPARATION_H

#include <cstdint>

#include "QV_XMLParser/Parameters.h"
#include "altengine/FreeformCandidateList.h"
#include "altengine/FreeformKeywordTests.h"
#include "base/Allocator.h"
#include "model/AddressRecord.h"

namespace QV {

class FreeformPreparation {
 public:
  // Result 252: no candidate was prepared.
  static constexpr std::int32_t kNoCandidates = 252;

  FreeformPreparation(ZBRL::Allocator* allocator, const ProcessSettings& process,
                      const ResultSettings& result, const AddressRecord& input,
                      AddressRecordList& parseCandidates, AddressRecordList& results,
                      std::uint32_t countryIndex);
  ~FreeformPreparation();
  FreeformPreparation(const FreeformPreparation&) = delete;
  FreeformPreparation& operator=(const FreeformPreparation&) = delete;

  // The internal result; sets `overflow` when more candidates existed than
  // were returned.
  std::int32_t Run(bool& overflow);
  // The per-result completions of result `index` (the engine's own status
  // texts of a result the parse step wrote).
  void CompleteResult(std::uint64_t index, std::int32_t pass);

  // --- Input preparation (each runs once per run, in this order) ---------
  // The address lines into the four line lists, and the running input text.
  void LoadInputLines();
  // The discrete input elements into the element blocks.
  void LoadInputElements();
  // Every line into an element block, bottom line first; then the splits and
  // tidying passes of the element texts.
  void ClassifyLines();

  // --- Line operations (change one line in place) ------------------------
  // The line normaliser; `lineNumber` is the line's 1-based position among
  // its kind (1 for every recipient line, 0 outside the line loading).
  void NormalizeLine(UniString& line, std::int32_t lineNumber);
  // Only the word tables of the normaliser, keeping the line's casing style.
  void RewriteBuildingWords(UniString& line);
  // A comma between a street word and a following landmark word.
  void InsertLandmarkCommas(UniString& line);
  void InsertLandmarkCommasUnchecked(UniString& line);
  // A comma after company and institution words.
  void AddCompanyWordCommas(UniString& line);

  // --- Element text splits and tidying -----------------------------------
  void SplitStreetText(std::uint64_t k);
  // Building (sub-building) alternative k cut at its commas, each component
  // moved to its block. True when the whole value moved away and the
  // alternative was removed (the later ones moved down a number, so the
  // caller handles number k again).
  bool SplitBuildingComponents(std::uint64_t k);
  bool SplitSubBuildingComponents(std::uint64_t k);
  void ReverseStreets();
  void PackStreets();
  void SeparateLandmarks();
  // Closes the gaps in the organisation texts of candidate k (0-based).
  void PackOrganizations(std::uint64_t k);
  void MoveRepeatedProvinces();
  void MoveRepeatedLocalities();

  // --- Text comparisons ---------------------------------------------------
  // Two texts equal once case and everything but ASCII letters, digits and
  // blanks are ignored (two empty texts are equal).
  bool IsSameText(const UniString& a, const UniString& b) const;
  // The input house number against a candidate's house-number text (single
  // numbers, ";"-lists, odd "-", even "+" and full "~" ranges); both texts
  // are changed. False when it declined to compare; callers accept only an
  // exact or equivalent verdict.
  bool CompareHouseNumbers(UniString& input, UniString& candidate, FreeformMatch& match,
                           std::uint8_t origin) const;
  // Number words removed, "/" and "-" spaced, letters set off: "12a" gives
  // "12 A".
  UniString NormalizeHouseNumber(const UniString& text) const;
  // Upper-cased and trimmed in place: one contains the other / equal.
  bool TextsOverlap(UniString& a, UniString& b) const;
  bool TextsEqualNormalised(UniString& a, UniString& b) const;

  FreeformCandidateList& Work() { return *m_pCandidates; }
  const FreeformKeywordTests& Keywords() const { return m_Keywords; }

 private:
  // The line's text on the run's allocator, trimmed.
  UniString LoadLineText(const ElementItemList& items) const;

  ZBRL::Allocator* m_pAllocator;
  const ProcessSettings* m_pProcess;
  const ResultSettings* m_pResult;
  const AddressRecord* m_pInputAddress;
  AddressRecordList* m_pAuxRecords;
  AddressRecordList* m_pResults;
  std::int32_t m_i32CountryIndex;
  FreeformCandidateList* m_pCandidates;
  FreeformKeywordTests m_Keywords;
};

}  // namespace QV

#endif  // QV_ALTENGINE_FREEFORMPREPARATION_H
