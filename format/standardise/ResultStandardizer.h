// ResultStandardizer: finishes a result record before a host reads it.
//
//     ResultStandardizer finisher(allocator);
//     finisher.Attach(&record, &words, Country::kDEU);
//     finisher.SetAbbreviate(false);
//     finisher.SetDescriptorMode(kDescriptorDatabase);
//     finisher.FinishRecord();
//     finisher.RunDescriptorPass(parameters);
//     finisher.CompleteCountryEntries(Country::kDEU);
//
// The standardiser works on the record it is attached to, in place; it
// belongs to one result-format context and is used by one thread at a time.
// The record's words (ResultRecordWords) carry the markers that make each
// pass run once per record, however often the record is read.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV {

struct Parameters;

// The words of a result record that its finishing reads and writes, kept
// beside the record by its owner.
struct ResultRecordWords {
  // 0x1 written by the general parser, 0x4 by a country processor, 0x8 by an
  // address-code lookup; the markers of the passes that have run.
  std::uint32_t flags = 0;
  // Negative: the record is not standardised.
  std::int32_t addressKind = 0;
  std::int32_t secondKind = 0;
  // The ProcessStatus: a status letter and a digit ("V4", "I3").
  char processStatus[4] = {};
};

inline constexpr std::uint32_t kRecordParsed = 0x1;
inline constexpr std::uint32_t kRecordProcessed = 0x4;
inline constexpr std::uint32_t kRecordFromAddressCode = 0x8;
inline constexpr std::uint32_t kRecordDescriptorsDone = 0x10;
inline constexpr std::uint32_t kRecordFinished = 0x20;
inline constexpr std::uint32_t kRecordCountriesDone = 0x40;
inline constexpr std::uint32_t kRecordVariantsDone = 0x80;

// GlobalPreferredDescriptor values.
enum DescriptorMode : std::int32_t {
  kDescriptorDatabase = 0,
  kDescriptorShort = 1,
  kDescriptorPreserveInput = 2,
  kDescriptorLong = 3,
};

// Case style of a text: 0 empty or both ASCII capitals and small letters,
// 1 no ASCII small letter, 2 no ASCII capital (and some small letter).
bool HasNoAsciiUppercase(const UniString& text);
bool HasNoAsciiLowercase(const UniString& text);
std::int32_t DetectCaseStyle(const UniString& text);
// Upper-cases a non-empty text that holds a small letter.
void UpperCaseIfHasLowercase(UniString& text);

class ResultStandardizer {
 public:
  explicit ResultStandardizer(ZBRL::Allocator* allocator) : m_allocator(allocator) {}
  ResultStandardizer(const ResultStandardizer&) = delete;
  ResultStandardizer& operator=(const ResultStandardizer&) = delete;

  // Targets `record` (and its words; null: words of the standardiser's own,
  // fresh for each record) for `country`. Attaching another record than
  // the last clears the change markers: a change in one record never
  // counts for the next.
  void Attach(AddressRecord* record, ResultRecordWords* words, std::int32_t country);
  void AttachRecord(AddressRecord* record, std::int32_t country) {
    Attach(record, nullptr, country);
  }
  AddressRecord* Record() const { return m_record; }
  ResultRecordWords& Words() const { return *m_words; }
  std::int32_t Country() const { return m_country; }

  // --- Switches ----------------------------------------------------------------
  void SetAbbreviate(bool on) { m_shortForms = on; }
  // Stores the mode (DescriptorMode) and re-derives the two switches.
  void SetDescriptorMode(std::int32_t mode);
  std::int32_t DescriptorModeValue() const { return m_mode; }
  bool ShortForms() const { return m_shortForms; }
  bool LongForms() const { return m_longForms; }
  // Change marker `i` (0-15): pairs per element, first entry and later
  // entries: Street 6/7, DeliveryService 10/11, Building 12/13,
  // SubBuilding 14/15.
  bool ChangeMarker(std::uint32_t i) const { return i < 16 && m_changed[i]; }

  // --- Finishing ---------------------------------------------------------------
  // Once per record (marker 0x20), unless its kind word is negative: the
  // case of street additions, the regrouping of parsed results, missing
  // levels and the country's own corrections.
  void FinishRecord();
  // Once per record (marker 0x40): a territory whose code names another
  // country gets that country as Country entry 0 and itself as entry 1.
  void CompleteCountryEntries(std::int32_t country);
  void MarkCanadianAdditionalInfo();
  // A verified "V4" whose street, building or sub-building descriptors were
  // changed becomes "xx".
  void MarkChangedVerifiedStatus();
  void CaseStreetAdditions();
  void FillMissingLevels();

  // --- Descriptor passes -------------------------------------------------------
  // Once per eligible record (marker 0x10): descriptor words into the form
  // the settings ask for; the change markers are cleared first.
  void RunDescriptorPass(const Parameters& settings);
  void StandardizeStreetDescriptors(bool invalidAddress);
  void StandardizeDeliveryServiceDescriptors(bool invalidAddress);
  void StandardizeSubBuildingDescriptors();
  void StandardizeBuildingDescriptors();
  // Missing province code or name from the other one.
  void CompleteProvinceTexts();
  // Certified Australian results, on every preparation: street types,
  // delivery-service words (care-of markers written out) and sub-building
  // words take the dictionary's word.
  void StandardizeAustralianDescriptors();
  // Austria, Switzerland, Germany with SHORT or LONG descriptors.
  void RunGermanStreetTypePass(bool standardizeInvalid);
  void StandardizeGermanStreetTypes();

  // A parsed record may hold several Locality or Province entries of one
  // level: every second and later entry of a level becomes a Residue entry
  // holding its texts, as long as fewer than six Residue entries exist (the
  // record shows no more than six). Moved entries leave the record. Nothing
  // without an attached record.
  void MoveSurplusLevelsToResidue();

 private:
  // How a word's replacement is chosen: from the dictionary entry's word,
  // short form and long form, or the word itself.
  enum class Choice { kDescriptor, kDescriptorKeepWord, kGerman };
  // The word step over every item of `list` for class `wordClass`; true when
  // some item had the class.
  bool StandardizeWords(ElementItemList& list, std::uint32_t wordClass, Choice choice,
                        bool deliveryService);
  // One list of one entry through the family's steps; returns whether its
  // text changed (case aside).
  bool StandardizeEntryList(const ElementItemList& source, ElementItemList& out,
                            std::uint32_t wordClass, Choice choice, bool deliveryService,
                            bool wholePhrase);
  void SetMarker(std::uint32_t pair, std::uint64_t entry);
  std::uint32_t WordClasses(const UniString& word, std::int32_t& entry) const;
  UniString MakeText(const char* latin1) const;

  ZBRL::Allocator* m_allocator;
  AddressRecord* m_record = nullptr;
  ResultRecordWords* m_words = &m_ownWords;
  ResultRecordWords m_ownWords;
  std::int32_t m_country = 0;
  std::int32_t m_mode = 0;
  bool m_changed[16] = {};
  bool m_shortForms = false;
  bool m_longForms = false;
};

}  // namespace QV
