// CountryProcessorUSA: the country processor of the USA (country index 224)
// for the US input that the process driver does not hand to the CASS path
// alone: discrete elements and single-line complete addresses. In
// FASTCOMPLETION it is the whole processing; in BATCH and INTERACTIVE the
// base run takes its shortened US sequence, which leaves one record that the
// CASS path then takes as its input.
//
//     CountryProcessorUSA processor(arguments);   // country 224
//     std::int32_t internal = processor.Run();
//
// US conventions it brings: rural-route and highway-contract streets and
// their box numbers ("RFD 3" is "RR 3", "STAR ROUTE 5" is "HC 5"), the route
// and box designators RR, HC, PSC, CMR and UNIT, post-box words ("LOCKBOX"
// is a "PO BOX"), directionals and street types written around the street
// name ("N MAIN ST"), the general-delivery address, the one-letter address
// type of a result and the narrowing of single-line candidates to one.
// Every word list comes from the North-American word tables; words are
// compared whole and exactly, tables walked in their row order.
//
// The bodies carry their own names; the slot overrides at the end of the
// class run them from the base's call sites.
//
// Errors: none of its own; allocation failures travel as the base's.
//
// Thread-safety: one object per process call, used on the calling thread;
// the word tables are constant.

#ifndef QV_PROCESSORS_COUNTRIES_USA_COUNTRYPROCESSORUSA_H
#define QV_PROCESSORS_COUNTRIES_USA_COUNTRYPROCESSORUSA_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"
#include "text/UniString.h"

namespace QV {

class CountryProcessorUSA : public CountryProcessor {
 public:
  // The base construction; street search terms are built from their words.
  explicit CountryProcessorUSA(const CountryProcessorArguments& arguments);
  ~CountryProcessorUSA() override = default;

  // ---- Routes, highway contracts and boxes --------------------------------
  // Street entry `a`: a route word before a trailing number becomes "RR" or
  // "HC" ("RFD 3" -> "RR 3", position mark 0x40); then, for a street that
  // starts with a designator (a plain prefix: "UNITED DR" counts), the first
  // part's number loses "#", "NO." and a leading "BOX", which becomes its
  // prefix. An index past the streets does nothing.
  void NormaliseRouteStreet(CandidateRecord& candidate, std::uint64_t a);
  // A route or box text of a delivery service (mode 1) or of a street
  // without parts (mode 0) placed as a route street: the name "RR 4", a part
  // with prefix "BOX" and the box number. True when placed; false, nothing
  // changed, for empty or blank texts, mode 2 or more, a text without a
  // designator word, mode 1 beside a street, mode 0 on a street with parts.
  bool PlaceDeliveryText(CandidateRecord& candidate, std::uint64_t a, std::int64_t mode,
                         const UniString& text);
  // A level-1 delivery service that is exactly a post-box word becomes
  // "PO BOX" (position mark 0x400).
  void AdjustDeliveryService(CandidateRecord& candidate);
  // A level-1 route street of a result candidate: its first part takes the
  // prefix "BOX" (a prefix that stood there lowers the house-number result:
  // quality 1 or 4 to 2, 13 to kind 5 quality 12), and its level flags
  // trade 0x40 for 0x100.
  void AdjustResultCandidate(CandidateRecord& candidate, MatchState& state);
  // Set once a route text carried a second number (the later status steps
  // lower the house number's quality).
  bool HouseNumberCorrected() const { return m_bHouseNumberFlag != 0; }

  // ---- Street splitting and compass words ----------------------------------
  // The first level-1 street: routes normalised, then, when bare, split into
  // leading directional (5), leading type (3), name (2), trailing type (4)
  // and trailing directional (6); list 0 emptied.
  void SplitBareStreets(CandidateRecord& candidate);
  // The pattern and key of a word: with kind 0 a compass word gets its
  // row's variant pattern (the key untouched); every other word "?" WORD
  // "^^" of its letters, digits and apostrophes, full stops dropped.
  void BuildWordPatterns(UniString& pattern, UniString& key, const UniString& word,
                         std::int64_t kind);
  // Whether the text after the last blank is a compass word.
  bool EndsWithDirectional(const UniString& text) const;
  // A text equal to the word, joined form or abbreviation of a compass row
  // ("NORTH", "SOUTHEAST", "SOUTH EAST", "SE"; not "N W").
  static bool IsCompassWord(const UniString& text);

  // ---- General delivery and address type -----------------------------------
  // A level-1 street that reads "GENERAL DELIVERY" (no level-1 delivery
  // service beside it) gives a rule copy in which it is the delivery
  // service; the candidate closes. Runs once per rule history (bit 0 of rule
  // set 2); the answer is the guarded rule run on the copy. Replaces the
  // base's country rules for the USA.
  bool ApplyCountryRules(CandidateRecord& candidate) override;
  // The "AddressType" letter of a result: U, F, L, P, R, G, B or S.
  void SetAddressType(CandidateRecord& result, MatchState& state,
                      const CandidateReference& reference);
  void ResultCodeLetter(CandidateRecord& result, MatchState& state,
                        const CandidateReference& reference) override;

  // ---- Single-line post-processing -----------------------------------------
  // Leaves one candidate and makes it the processor's one result (the first
  // parse candidate when none is open): closed candidates after the first
  // open one go, the locality key index keeps the longest known localities
  // (unless the first candidate has a postal code), the fast-completion
  // ranking picks among several; the mode is FASTCOMPLETION from there on.
  void PostProcessCandidates();
  // The search of a strict single line, between the single-line filter and
  // the post-processing: the candidates' terms are summarised, the keys
  // composed and the reference data searched, and the selection of the
  // result states names the best candidate; no result is built here.
  void RunSingleLineSearch() override;
  // The locality key of a candidate (its first locality, blanks removed,
  // first 21 characters), its collapsed form and, for a place written with
  // the short form of its first word (ST PAUL), the key of the place spelt
  // with the whole word (SAINTPAUL; empty for any other).
  void LocalityKeys(const CandidateRecord& candidate, UniString& key, UniString& collapsed,
                    UniString& whole) const;
  // Steps of the post-processing. DropClosedCandidates: the closed
  // candidates after the first open one go; false when none is open.
  // FilterByLocalityKeys: when some candidate's locality key (or one of its
  // other forms) of at least 6 characters is indexed, only the candidates
  // whose key reaches the longest such length and is indexed stay.
  // KeepRankedCandidate: the candidate at `best` stays alone (the last one
  // when `best` is past the end).
  bool DropClosedCandidates();
  void FilterByLocalityKeys();
  void KeepRankedCandidate(std::uint64_t best);
  // The ranked states of the single-line search name their candidates by
  // the places the candidates held then: they are renumbered to the places
  // the post-processing left, and a state whose candidate it removed gets
  // total 0.
  void RenumberRankedStates();
  // Look-ups of the locality key index made so far (for the benchmarks).
  std::uint64_t LocalityKeyLookups() const { return m_ui64LocalityKeyLookups; }

  // ---- Slot overrides -------------------------------------------------------
  bool AdjustCompletedElements(CandidateRecord& candidate, std::uint64_t entry, std::int64_t kind,
                               UniString& text) override;
  void CompleteCandidateStreets(CandidateRecord& candidate) override;
  void CompleteCandidateElementsC(CandidateRecord& candidate) override;
  void StreetDirectionalWords(UniString& pattern, UniString& key, UniString& word,
                              std::int64_t kind, bool pad) override;
  bool KeepsResultValue(const UniString& text) override;
  void WriteResultElements(CandidateRecord& result, MatchState& state) override;
  void PostProcessResults() override;

 private:
  bool IsLocalityKeyIndexed(const UniString& key);
  bool IsLocalityKnown(const UniString& key, std::uint32_t shortest);
  void RankSingleLineCandidates();
  // Completing and marking a candidate rewrite its entries, and the
  // candidate left is the record CASS reads: KeepCandidateEntries copies
  // each candidate's entries as they stand and numbers the candidates by
  // their places in the list (which the ranked states name);
  // RestoreCandidateEntries gives the entries back.
  void KeepCandidateEntries(CandidateList& entries);
  void RestoreCandidateEntries(const CandidateList& entries);
  // Every candidate takes part in the term coverage and the ranking.
  void SelectAllCandidates();

  std::uint64_t m_ui64LocalityKeyLookups = 0;
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_USA_COUNTRYPROCESSORUSA_H
