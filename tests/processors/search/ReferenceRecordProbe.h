// A country processor with its reference-record state within reach, and a
// fixture that writes street-level records ("words¤codes") into the first
// lookup table of a reference file.

#ifndef QV_TESTS_PROCESSORS_REFERENCERECORDPROBE_H
#define QV_TESTS_PROCESSORS_REFERENCERECORDPROBE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/StringList.h"

namespace QV::ProcessorTesting {

// The using lines change only the access to the base's members, so a test writes the processor's
// real state, runs one step and reads the outcome from the same members. A member that is private
// in the base could not be listed here. The helpers below build the inputs that a full run would
// otherwise have to produce.
class RecordProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_abVariantOptions;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_aui32DeliveryTypes;
  using CountryProcessor::m_bHashMarker;
  using CountryProcessor::m_bAlternativesFound;
  using CountryProcessor::m_bJapanesePostal;
  using CountryProcessor::m_bTurkishRuleFlag;
  using CountryProcessor::m_bTurkishSecondFlag;
  using CountryProcessor::m_i32TurkishRuleCounter;
  using CountryProcessor::m_eProcessMode;
  using CountryProcessor::m_bMaxHouseNumberDigits;
  using CountryProcessor::m_i32AlternativeNames;
  using CountryProcessor::m_i32BestScore;
  using CountryProcessor::m_bLevelAcceptance;
  using CountryProcessor::m_bLocalityFinal;
  using CountryProcessor::m_bRelaxedMatch;
  using CountryProcessor::m_bMarkedElement;
  using CountryProcessor::m_bPassByte;
  using CountryProcessor::m_bSouthAfricanDelivery;
  using CountryProcessor::m_bStreetAndBuildingRequired;
  using CountryProcessor::m_bStreetRequired;
  using CountryProcessor::m_bSubBuildingCheckOption;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_currentElementMatch;
  using CountryProcessor::m_currentReference;
  using CountryProcessor::m_i32InterpretationMode;
  using CountryProcessor::m_i32LevelMode;
  using CountryProcessor::m_i32LevelSettingValue;
  using CountryProcessor::m_i32OutcomeOptionValue;
  using CountryProcessor::m_i32ScoreTableRow;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_searchTerms;
  using CountryProcessor::m_stSavedStatesInUse;
  using CountryProcessor::m_ui16OutcomeOptions;
  using CountryProcessor::m_ui16RunOptions;
  using CountryProcessor::m_ui32CandidateOptions;
  using CountryProcessor::m_ui32DeliveryTypeCount;
  using CountryProcessor::m_ui32LastDeliveryType;
  using CountryProcessor::m_ui32LevelFixBits;
  using CountryProcessor::m_ui32LookupId;
  using CountryProcessor::m_ui32SearchEffort;
  using CountryProcessor::m_ui32SettingsFlags;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_ui32AreaLevels;
  using CountryProcessor::m_usReferenceText;
  using CountryProcessor::m_usSecondReferenceText;

  // An input term of `row` at `level` (1-based) holding `word` for
  // candidate 0, prepared as a search term would be (normalised key
  // included), so that the term matching finds the equal reference word.
  InputTerm& AddInput(std::int64_t row, const char* word, std::int64_t level = 1) {
    // The scratch term takes a 0-based level, while the input term below keeps the 1-based one:
    // level 1 becomes 0 here. It only serves to derive the texts and is gone when the method
    // returns.
    SearchTerm scratch(m_pAllocator, m_eCountry, row, level - 1);
    PrepareSearchTermWords(scratch, Text(m_pAllocator, word));
    InputTerm& term = m_inputTermRows[row].AppendNew();
    term.m_usEntryText.AssignOrClear(scratch.m_usEntryText);
    term.m_usWorkingText.AssignOrClear(scratch.m_usWorkingText);
    term.m_usNormalizedText.AssignOrClear(scratch.m_usNormalizedText);
    term.m_usCleanText.AssignOrClear(scratch.m_usCleanText);
    term.m_i64Level = level;
    // Only candidate 0 is marked; a test that needs the term for another candidate sets that bit
    // on the returned reference.
    SetBit(term.m_bsCandidates, 0);
    return term;
  }
  // The delivery-type table of the reference data.
  void SetDeliveryTypes(std::initializer_list<std::uint32_t> types) {
    // The count restarts at 0, so a second call replaces the table instead of extending it. Values
    // beyond the new count stay in the array.
    m_ui32DeliveryTypeCount = 0;
    for (std::uint32_t t : types) m_aui32DeliveryTypes[m_ui32DeliveryTypeCount++] = t;
  }
  // Interprets "w1|w2..." against "c1|c2..." (split as the records are).
  bool Interpret(const char* words, const char* codes, std::uint32_t id = 7) {
    // Both lists are split at the bar, so "A|B" gives two strings. They live only for this call;
    // apart from the returned verdict, a test reads the effects from the processor's members.
    StringList w(m_pAllocator);
    StringList c(m_pAllocator);
    w.Split(Text(m_pAllocator, words), Text(m_pAllocator, "|"));
    c.Split(Text(m_pAllocator, codes), Text(m_pAllocator, "|"));
    return InterpretReferenceRecord(w, c, id);
  }
  // The alternative-name pass over the same lists.
  void Alternatives(const char* words, const char* codes, std::uint32_t id = 7) {
    StringList w(m_pAllocator);
    StringList c(m_pAllocator);
    w.Split(Text(m_pAllocator, words), Text(m_pAllocator, "|"));
    c.Split(Text(m_pAllocator, codes), Text(m_pAllocator, "|"));
    // Nothing is returned, so the outcome of this pass has to be read from the processor's state.
    MatchAlternativeNames(w, c, id);
  }
  ElementMatch& Match(std::uint64_t row, std::int64_t kind) {
    // This refers to the live match state, so a test can also write through it to prepare a match.
    // The row must already exist, as it is not created or checked here.
    return m_matchState.m_rows[row].m_aMatches[kind];
  }
  // The flags are stored signed; as an unsigned value they can be compared with masks that use the
  // top bit.
  std::uint32_t Flags() const { return static_cast<std::uint32_t>(m_matchState.m_i32OutcomeFlags); }
  SearchTerm* Term(std::int64_t kind, std::int64_t row) {
    const std::int64_t t = FindSearchTerm(kind, row);
    // A negative index means that no term was found. It has to be tested before the cast, which
    // would turn -1 into a huge index.
    return t < 0 ? nullptr : &m_searchTerms[static_cast<std::uint64_t>(t)];
  }
};

class ReferenceRecordFixture : public CountryProcessorFixture {
 protected:
  // A reference file whose first lookup table holds `records` (Latin-1,
  // "¤" written as \xA4); record i has lookup id i + 1.
  void UseRecords(std::initializer_list<std::string> records) {
    Testing::ReferenceDataWriter writer;
    writer.settings.textCharset = 1;
    // The section separator must be the single Latin-1 byte A4, hence the escape in the callers'
    // strings: typed into a UTF-8 source, the sign would be the two bytes C2 A4.
    for (const std::string& r : records) writer.AddLookupString(0, r);
    // The file name stays the same whichever country is later given to Probe.
    UseDatabase(writer, "DEU5BI.MD");
  }
  std::unique_ptr<RecordProbe> Probe(std::int32_t country, std::int32_t mode = kProcessBatch) {
    // This supplies the parse candidate whose bit 0 AddInput sets on its terms.
    AddParseCandidates(1);
    return std::make_unique<RecordProbe>(Arguments(country, mode));
  }
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_REFERENCERECORDPROBE_H
