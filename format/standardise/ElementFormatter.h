// ElementFormatter: turns a raw result element value into its published
// form for one country and one set of output settings: script conversion,
// length fitting and casing.
//
//     ElementFormatter f(allocator, Country::kDEU);
//     f.SetPreferredScript(kScriptAsciiSimplified);
//     f.ApplyScriptConversion(text);                  // "Straße" stays, "ü" -> "u"
//     UniString s = f.LimitLength(20, kElementStreet, item);
//     UniString c = f.ApplyCasing(kCasingUpper, kElementStreet, s, 0);
//
// The formatter belongs to one result-format context and is used by one
// thread at a time (the address object's own lock); it keeps no cache, and
// every formatting call leaves its state unchanged. Every string it makes
// lives on its allocator. The tables it reads (script modes, the word
// dictionary) are constant.
#pragma once

#include <cstdint>

#include "base/Allocator.h"
#include "format/context/ElementCasingSwitches.h"
#include "format/standardise/ElementStandardizeOptions.h"
#include "model/ElementItem.h"
#include "model/ElementItemList.h"
#include "text/UniString.h"

namespace QV {

// The PreferredScript values of the output settings.
enum PreferredScriptValue : std::int32_t {
  kScriptLatin1 = 0,
  kScriptLatin = 1,
  kScriptLatinAlt = 2,
  kScriptDatabase = 3,
  kScriptAsciiSimplified = 4,
  kScriptPostalAdminAlt = 5,
  kScriptAsciiExtended = 6,
  kScriptPostalAdminPref = 7,
  kScriptPreserveInput = 8,
};

// Element types of the formatter; the same numbers are the kinds of the
// items of formatted lines.
enum FormatElementType : std::int32_t {
  kElementPlainText = 0,
  kElementContact = 1,
  kElementOrganization = 2,
  kElementDepartment = 3,
  kElementDeliveryService = 4,
  kElementStreet = 5,
  kElementBuilding = 6,
  kElementSubBuilding = 7,
  kElementProvince = 8,
  kElementProvinceCode = 9,
  kElementPostalCode = 10,
  kElementLocality = 11,
  kElementCountry = 12,
  kElementRecipientLine = 14,
  kElementCountrySpecificLocalityLine = 15,
  kElementDeliveryAddressLine = 16,
  kElementFormattedAddressLine = 17,
  kElementNumber = 18,
  kElementStreetCode = 19,
  kElementAddressComplete = 20,
};

// Where a text stands in a larger one (the position code of ApplyCasing and
// of the word-position rules).
enum TextPiece : std::int32_t {
  kPieceWhole = 0,
  kPieceFirst = 1,
  kPieceMiddle = 2,
  kPieceLast = 3,
};

struct Parameters;

class ElementFormatter {
 public:
  static constexpr std::uint32_t kOverrideCount = 20;

  // A formatter for `country` (0: none, no script conversion until
  // SetCountry); preferred script DATABASE, twenty "0" overrides.
  ElementFormatter(ZBRL::Allocator* allocator, std::int32_t country);
  ElementFormatter(const ElementFormatter&) = delete;
  ElementFormatter& operator=(const ElementFormatter&) = delete;

  // --- Configuration ---------------------------------------------------------
  // Nothing for the current country; else takes the country's script modes
  // and loads its option defaults.
  void SetCountry(std::int32_t country);
  // Configures everything from the output settings for `country`: the
  // options of every element group (GLOBAL casing and a MaxLength of 0 take
  // the global settings, NATIVE the country's casing or its override digit),
  // the preferred script, certified mode and romanised CJK output. Returns
  // the preferred script.
  std::int32_t ConfigureForCountry(const Parameters& settings, std::int32_t country);
  const ElementStandardizeOptions& Options() const { return m_options; }
  std::int32_t Country() const { return m_country; }
  // The status-flags word of the record being read (who wrote it, which
  // finishing passes ran), kept for the formatter's decisions on it.
  void SetRecordFlags(std::uint32_t flags) { m_recordFlags = flags; }
  std::uint32_t RecordFlags() const { return m_recordFlags; }
  // The casing override digits of the country's reference data, one per
  // element group: at most twenty characters are read (a shorter text fills
  // the rest with "0", a null text gives all "0"), and every character but
  // '0'-'3' counts as '0'.
  void SetCasingOverrides(const char* digits);
  const char* CasingOverrides() const { return m_casingOverrides; }
  void SetPreferredScript(std::int32_t script) { m_preferredScript = script; }
  std::int32_t PreferredScript() const { return m_preferredScript; }
  void SetCertifiedMode(bool on) { m_certifiedMode = on; }
  bool CertifiedMode() const { return m_certifiedMode; }
  void SetRomanisedCjk(bool on) { m_romanisedCjk = on; }
  bool RomanisedCjk() const { return m_romanisedCjk; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

  // --- Script conversion -----------------------------------------------------
  // Applies the country's mode (or two modes) for the preferred script; a
  // preferred script outside 0-8 changes nothing.
  void ApplyScriptConversion(UniString& text) const;
  void ApplyScriptConversionToList(ElementItemList& list) const;
  // ApplyScriptConversionToList, then the joined text of the list.
  UniString ConvertListText(ElementItemList& list) const;
  // One conversion mode (0-29; others change nothing) on `text` in place.
  void ApplyScriptMode(UniString& text, std::int32_t mode) const;

  UniString LowerCaseCopy(const UniString& text) const;
  UniString UpperCaseCopy(const UniString& text) const;
  // Romanised Korean administrative suffixes: on an upper-cased copy every
  // "-DO" and "-SI" (provinces) or "-GUN", "-GU", "-SI" (localities) is
  // removed; when that changed the length the text becomes the copy and the
  // result is true, else the text is left exactly as it was.
  bool StripProvinceSuffixes(UniString& text) const;
  bool StripLocalitySuffixes(UniString& text) const;

  // --- Formatting entries ----------------------------------------------------
  // An organisation (kind 4: department) or delivery-service value (kind 1
  // and 5 have settings of their own) converted to the preferred script,
  // fitted into its maximum length and, when `standardise`, cased.
  UniString FormatOrganizationText(std::int32_t kind, const UniString& value,
                                   bool standardise) const;
  UniString FormatDeliveryServiceText(std::int32_t kind, const UniString& value,
                                      bool standardise) const;

  // Single values of one element list of a result entry: converted to the
  // preferred script, fitted into the maximum length of the triple that
  // `index` selects, cased when `applyCasing`, then the country's fixes.
  UniString FormatStreetValue(std::int32_t index, const UniString& text, bool applyCasing) const;
  UniString FormatHouseNumberValue(std::int32_t index, const UniString& text,
                                   bool applyCasing) const;
  UniString FormatContactValue(std::int32_t index, const UniString& text, bool applyCasing) const;
  UniString FormatBuildingValue(std::int32_t index, const UniString& text, bool applyCasing) const;
  UniString FormatSubBuildingValue(std::int32_t index, const UniString& text,
                                   bool applyCasing) const;
  UniString FormatProvinceValue(std::int32_t index, const UniString& text, bool applyCasing) const;
  UniString FormatPostalCodeValue(std::int32_t index, const UniString& text,
                                  bool applyCasing) const;
  UniString FormatLocalityValue(std::int32_t index, const UniString& text, bool applyCasing) const;
  // A country name over its limit becomes the ISO3 code of the country it
  // names, then the ISO2 code (empty when it names none); codes are never cut.
  UniString FormatCountryValue(std::int32_t index, const UniString& text, bool applyCasing) const;
  UniString FormatCountryValueUnlimited(std::int32_t index, const UniString& text,
                                        bool applyCasing) const;

  // --- Element lists and lines ---------------------------------------------
  // The whole of one result entry or line, handed over as its items: the
  // items are converted to the preferred script, shortened to the limit of
  // the kind's option triple, cased and joined; the joined text is shortened
  // again until it fits. The list is changed in place; the result lives on
  // the formatter's allocator. For the ten entry lists the flag is the
  // apply-casing flag; for the lines it chooses the worker: set, the line's
  // own casing for every item (FormatItemList); clear, each item cased by
  // its own kind (FormatLineByItemKind).
  UniString FormatContactList(ElementItemList& list, bool applyCasing) const;
  UniString FormatOrganizationList(ElementItemList& list, bool applyCasing) const;
  UniString FormatDepartmentList(ElementItemList& list, bool applyCasing) const;
  UniString FormatDeliveryServiceList(ElementItemList& list, bool applyCasing) const;
  UniString FormatStreetList(ElementItemList& list, bool applyCasing) const;
  UniString FormatBuildingList(ElementItemList& list, bool applyCasing) const;
  UniString FormatSubBuildingList(ElementItemList& list, bool applyCasing) const;
  UniString FormatProvinceList(ElementItemList& list, bool applyCasing) const;
  UniString FormatPostalCodeList(ElementItemList& list, bool applyCasing) const;
  UniString FormatLocalityList(ElementItemList& list, bool applyCasing) const;
  UniString FormatRecipientLine(ElementItemList& list, bool lineCasing) const;
  UniString FormatCountrySpecificLocalityLine(ElementItemList& list, bool lineCasing) const;
  UniString FormatDeliveryAddressLine(ElementItemList& list, bool lineCasing) const;
  UniString FormatFormattedAddressLine(ElementItemList& list, bool lineCasing) const;
  // Stores `maxLength` as the AddressComplete limit (kept until the next
  // call), then as the other lines.
  UniString FormatAddressComplete(ElementItemList& list, std::int32_t maxLength, bool lineCasing);
  std::int32_t AddressCompleteLimit() const { return m_addressCompleteLimit; }

  // One casing and one limit for the whole list, from the triple of `kind`
  // (ElementKind: 1-8, 10-12, 14-17, 20); any other kind gives the empty
  // text.
  UniString FormatItemList(ElementItemList& list, std::int32_t kind, bool applyCasing) const;
  // The limit of the line kind's triple (14-17, 20; others 1024); each item
  // cased by the casing of its own kind. An item of a kind without element
  // casing (13-17, above 19) gives the empty text.
  UniString FormatLineByItemKind(ElementItemList& list, std::int32_t lineKind,
                                 bool applyCasing) const;
  // For each item but postal codes and buildings, in order: leading zeros of
  // its numbers removed; after a changed item the pass ends when the list is
  // longer than maxLength. A building keeps its zeros as its single value
  // does: it is a name, or the rest of the text that no element took (a
  // code or a telephone number written there must not change).
  void RemoveLeadingZerosInItems(ElementItemList& list, std::uint64_t maxLength) const;

  // --- Length and casing -----------------------------------------------------
  // The item's value fitted into `maxLength` characters: a copy when it
  // fits, otherwise shortened by abbreviation, removable segments,
  // punctuation, vowels and at last a cut. Never longer than maxLength.
  UniString LimitLength(std::int32_t maxLength, std::int32_t type, const ElementItem& item) const;
  // The text cased by `casing` (0-5; above 5 unchanged) as element `type`,
  // `piece` telling where it stands (TextPiece).
  UniString ApplyCasing(std::int32_t casing, std::int32_t type, const UniString& text,
                        std::int32_t piece) const;

  // --- Mixed casing ------------------------------------------------------------
  // The exceptions to title case on a title-cased, non-empty text: written
  // forms of the dictionary, special words, apostrophes, brackets, Roman
  // numerals, the "Mc" prefix, initials and one-letter words of localities.
  UniString ApplyMixedCase(const UniString& text, std::int32_t type, std::int32_t country,
                           std::int32_t piece) const;
  bool CaseApostropheWord(UniString& word, std::int32_t piece, std::int32_t type) const;
  // Moves a leading run of "(" and blanks into `prefix` and a trailing run
  // of ")" and blanks into `suffix`; words of fewer than three characters,
  // or ones that would keep too little, stay whole.
  void SplitBrackets(UniString& word, UniString& prefix, UniString& suffix) const;
  void CaseLocalityInitials(UniString& text, std::int32_t piece, std::int32_t type) const;
  void CaseLocalitySingleLetters(UniString& text, std::int32_t piece, std::int32_t type) const;
  // The fixed written form of a word (per-country special words, the
  // one-letter article); empty when there is none.
  UniString SpecialWordForm(const UniString& word, std::int32_t type, std::int32_t piece) const;
  bool ApplyWholeTextForm(UniString& text, std::int32_t piece, std::int32_t type) const;
  bool ApplyPhraseForm(UniString& phrase, std::int32_t country, std::int32_t type,
                       std::int32_t piece, std::uint64_t index, std::uint64_t count) const;
  bool IsKnownNumberToken(const UniString& text) const;
  void CaseNumber(UniString& text) const;

  // --- Length fitting of item lists ------------------------------------------
  // Shortens the list in place towards `maxLength` characters by a fixed
  // sequence of reductions, each only while the list is still too long.
  void FitItemsToLength(ElementItemList& list, std::uint64_t maxLength) const;
  void StripInitialMarkers(ElementItemList& list) const;
  void DropFullStops(ElementItemList& list, std::uint64_t maxLength) const;
  void DropHyphensAndBrackets(ElementItemList& list, std::uint64_t maxLength) const;
  // Drops vowels, full stops, double quotes and doubled blanks, walking from
  // the end, until the text has maxLength characters or maxDrops are gone;
  // the first character always stays. Returns the number dropped.
  std::uint32_t DropVowelsFromEnd(UniString& text, std::uint64_t maxLength,
                                  std::uint64_t maxDrops) const;

  // --- Dictionary abbreviation passes of the list fitting --------------------
  // Mode 1 and 2: short forms of entries with value bit 0x1000 or 0x2000;
  // mode 3: AbbreviateToInitials; mode 4: RemoveRemovableWords. Each pass
  // stops at the first item after which the list fits.
  bool RunAbbreviationPass(ElementItemList& list, std::int32_t mode, std::uint64_t maxLength,
                           bool stopAtInitials) const;
  bool AbbreviateToInitials(ElementItemList& list, std::uint64_t maxLength) const;
  bool RemoveRemovableWords(ElementItemList& list, std::uint64_t maxLength,
                            bool stopAtInitials) const;
  UniString LookupPassShortForm(const UniString& phrase, std::uint32_t mask) const;
  UniString LookupInitial(const UniString& phrase) const;
  void ReplaceWholeWord(UniString& text, const UniString& word, const UniString& replacement) const;
  void RemoveWholeWord(UniString& text, const UniString& word) const;

  // --- Abbreviation by element type -----------------------------------------
  UniString AbbreviateWord(std::int32_t type, const UniString& word) const;
  UniString AbbreviateValue(std::int32_t type, const UniString& value) const;
  // Cuts marked removable short forms while the list is too long; otherwise
  // (and for every segment left) only the markers go. A lone marker without
  // its partner is dropped, never cut around.
  void CutRemovableSegments(ElementItemList& list, std::uint64_t maxLength) const;
  // The character length of `text` without its removable-segment markers.
  std::uint64_t MarkerFreeLength(const UniString& text) const;

  // --- Word positions of dictionary entries ----------------------------------
  // Whether an entry with `positionCode` may apply to word `index` of
  // `count` words of a text standing as `piece` (TextPiece).
  static bool IsPositionAllowed(std::uint8_t positionCode, std::uint64_t index,
                                std::uint64_t count, std::int32_t piece);

  // Rewrites an item: the new value, empty before and after texts, words 0,
  // kind and flag kept.
  static void RewriteItem(ElementItem& item, const UniString& value);

 private:
  UniString Text(const char* ascii) const;
  // The common steps of the single-value entries after the conversion.
  UniString DeliverValue(UniString& text, const ElementOption& option, std::int32_t kind,
                         bool applyCasing) const;
  void ConvertJapaneseForm(UniString& text) const;
  void ConvertJapanesePostalForm(UniString& text) const;
  // Steps shared by the entries: the length limit, casing (as `casingType`
  // when not negative) or the CJK upper-case rule, the certified French
  // accent pass.
  UniString FinishEntry(const UniString& value, const ElementOption& option, std::int32_t type,
                        std::int32_t casing, bool standardise, std::int32_t casingType = -1) const;
  void RemoveMarkers(UniString& text) const;
  // Script conversion of the items as the entry of `kind` does it.
  void ConvertListForKind(ElementItemList& list, std::int32_t kind) const;
  // The common worker of the two list forms (byItemKind: the line form).
  UniString FormatList(ElementItemList& list, std::int32_t kind, bool applyCasing,
                       bool byItemKind) const;
  // The casing of an item of `kind` in the line form; false for a kind
  // without one.
  bool CasingOfItemKind(std::int32_t kind, const UniString& value, std::int32_t& casing) const;
  // Shortens the joined text until it fits: full stops, hyphens, brackets,
  // apostrophes, vowels, then the cut.
  void ShortenJoinedText(UniString& text, std::uint64_t maxLength) const;

  ZBRL::Allocator* m_allocator;
  std::uint32_t m_recordFlags = 0;
  ElementStandardizeOptions m_options;
  std::int32_t m_preferredScript = kScriptDatabase;
  std::int32_t m_country = 0;
  const std::uint8_t* m_scriptModes;
  bool m_certifiedMode = false;
  bool m_romanisedCjk = false;
  std::int32_t m_addressCompleteLimit = 1024;
  char m_casingOverrides[kOverrideCount + 1];
};

// The marker texts around a removable short form and after an initial.
inline constexpr const char* kRemovableStartMarker = "$REMOVE_S$";
inline constexpr const char* kRemovableEndMarker = "$REMOVE_E$";
inline constexpr const char* kInitialMarker = "$MA$N";

}  // namespace QV
