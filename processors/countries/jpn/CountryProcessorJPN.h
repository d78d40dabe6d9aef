// CountryProcessorJPN: the country processor of Japan (country index 110).
// The process driver makes one per QV_Process call whose address country is
// Japan, in every process mode that reaches the country processors, whatever
// prepared the address (the general parser, the CJK path or element input);
// it runs once and is destroyed. It adds no member: everything it keeps
// lives in the base object.
//
//     CountryProcessorJPN processor(arguments);
//     std::int32_t internal = processor.Run();
//
// Japanese block addressing it brings into the base run: the chome (丁目)
// with the banchi and go numbers after it (銀座四丁目5-3), oaza (大字) and
// aza (字) area names, Kanji numerals, prefecture suffixes (-TO, -FU, -KEN,
// none for Hokkaido), the Kyoto street names (通, 道, 路, 筋, DORI, DOORI),
// the half-width katakana readings of reference names and the full-width
// result texts of the database script.
//
// The Japanese bodies carry their own names (SplitStreetNameAndType,
// SplitBareStreets, ...); the slot overrides at the end of the class run
// them from the base's call sites. Where a call site does not hand over
// everything a body takes, the override passes what the processor holds
// (the current match state) and says so.
//
// Pattern lists: "|" separates alternatives, "^^" closes a list, a leading
// "?" marks a doubtful alternative and "$~" a text that followed a
// parenthesised legal form; at most eleven alternatives.
//
// Errors: none of its own; allocation failures of the texts travel to the
// API boundary as in the base. Texts, lists, codes and parts are read only
// within their lengths.
//
// Thread-safety: one object per process call, used on the calling thread;
// the word tables are built at load and constant afterwards.

#ifndef QV_PROCESSORS_COUNTRIES_JPN_COUNTRYPROCESSORJPN_H
#define QV_PROCESSORS_COUNTRIES_JPN_COUNTRYPROCESSORJPN_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "processors/base/CountryProcessor.h"
#include "text/UniString.h"

namespace QV {

// The chome spellings that a result street is tested against, in the order
// they are tried: 33 forms (" CHOUMEI" ... "丁"), then the empty string that
// ends the table.
inline constexpr std::size_t kChomeSuffixFormCount = 34;
const std::array<UniString, kChomeSuffixFormCount>& ChomeSuffixForms();
// "CHOME", "CYOUME" and "TYOUME", the romanised chome words.
const UniString& ChomeWord();
const UniString& CyoumeWord();
const UniString& TyoumeWord();

class CountryProcessorJPN : public CountryProcessor {
 public:
  explicit CountryProcessorJPN(const CountryProcessorArguments& arguments);
  ~CountryProcessorJPN() override = default;

  // ---- Term variants (JapaneseTermVariants.cpp) ----------------------------
  // The variant list (`rsPattern`, appended to: a trailing "^^" and "|" of
  // what it holds are taken off first) and the key list (`rsName`) under
  // which a term text may stand in the reference data: block forms of
  // numbers (丁目, 丁, 地割), Kanji, ASCII and full-width numerals, large and
  // small katakana, -machi/-chō/-ku, aza and ōaza, and known place-name
  // variants. `rsNameCopy` receives the finished key list; `rsType` is left
  // alone. `eTermKind` 0 street ... 6 province, `eSubKind` the level (1-3),
  // `bSearchTerm` set for the words to be looked up. A blank or empty text
  // clears `rsName` and `rsPattern` and nothing else.
  void SplitStreetNameAndType(UniString& rsName, UniString& rsType, UniString& rsPattern,
                              UniString& rsNameCopy, const UniString& rksText,
                              std::int64_t eTermKind, std::int64_t eSubKind, bool bSearchTerm);
  // Adds one variant (reduced in place to letters, digits, blanks, "'",
  // "." and "?" below U+0100) to `variants` and its Latin key to `keys`;
  // nothing once either list holds more than ten "|". A key with which the
  // key list begins is not added again; a number with dashes adds no key.
  void AddTermVariant(UniString& variant, UniString& variants, UniString& keys);
  // The -MACHI / -CHO forms of a romanised area name.
  void AddMachiChoVariants(UniString& keys, UniString& variants, const UniString& text);
  // The forms of a text without its ban ending (番地, 番, バンチ, バン).
  void AddBanSuffixVariants(const UniString& text, UniString& variants, UniString& keys);
  // A text that begins with a parenthesised legal form: what follows the
  // closing parenthesis is appended ("|$~" before it when a blank followed
  // the parenthesis), when at least two characters remain.
  static void AddParenthesisVariant(UniString& variants, const UniString& text);
  // Block forms of a number text; empty when the rule does not apply.
  static UniString MakeChomeForm(const UniString& text);      // 3 -> 3丁目, 5KITA -> 5CHOMEKITA
  static UniString MakeChoForm(const UniString& text);        // 3 -> 3丁
  static UniString MakeDaiChiwariForm(const UniString& text);  // 3 -> 第３地割
  static UniString MakeChiwariForm(const UniString& text);     // 3 -> ３地割
  // When `text` begins with "(" or "（": `rest` = what follows the first ")"
  // or "）" and the white space after it, `blankAfter` whether a U+0020
  // stood right after the parenthesis; true when at least two characters
  // remain. False (outputs emptied and cleared) otherwise.
  static bool SplitOffLeadingParenthesis(UniString& rest, const UniString& text,
                                         bool& blankAfter);

  // ---- Prefecture patterns, Kyoto streets (JapanesePrefecturePatterns.cpp) -
  // The patterns of a province term (first pattern text m_usNamePart, second
  // m_usNamePartAlt, copy m_usNameVariant): a romanised prefecture of the
  // input (flag clear) gets its suffix first (TOKYO -> TOKYO-TO, OSAKA ->
  // OSAKA-FU, AICHI -> AICHI-KEN, none for HOKKAIDO); the alternatives of
  // `text` (the term's short form) are joined in.
  void BuildProvinceTermPatterns(TermBase& term, const UniString& text, bool flag);
  // A result in Kyoto city whose level-1 street match is a Kyoto street
  // name (通, 道, 路, 筋, DORI, DOORI) and that has no delivery service:
  // `correctionFlags` becomes 0x22.
  void AdjustAddressTypeFlags(const MatchState& state, std::uint32_t& correctionFlags);

  // ---- Search tokens (JapaneseSearchTokens.cpp) ----------------------------
  // The search tokens of the street (search kind 0x40), building,
  // sub-building (0x200) and organisation (0x400) rows, the chome form of
  // the last street token, the organisation row again when nothing came,
  // then all tokens sorted longest first (their rows move with them).
  void TokenizeSearchTerms();
  // The chome, oaza and digit forms of one street input term as tokens.
  void AddStreetTermTokens(const InputTerm& term);
  // A text of Kanji numerals as its chome form (三 -> 3丁目), in key form.
  void AddChomeNumberToken(const UniString& text);
  // A chome name with Kanji numerals in ASCII and full-width digits
  // (銀座三丁目 -> 銀座3丁目, 銀座３丁目), in key form.
  void AddChomeDigitTokens(const UniString& text);
  // The Japanese key form: kana romanised, transliterated for Japan, every
  // "-" removed, upper-cased when it holds lower-case letters.
  UniString NormalizeForLookup(const UniString& text) const;

  // ---- Chome split and residue check (JapaneseChomeSplit.cpp) --------------
  // A level-1 street whose number text holds 丁目 is cut after it: the name
  // keeps the chome, the banchi becomes a level-2 street and the go the
  // number part; an area name in the whole street text moves to the
  // localities (or a building).
  void SplitBareStreets(CandidateRecord& candidate);
  // With two or more candidates: closes a candidate whose residue ends with
  // 丁目 while its street name does not.
  void PrepareCandidateForRules(CandidateRecord& candidate);

  // ---- Reading aliases (JapaneseReadingAliases.cpp) ------------------------
  // When the pair after value `at` is an alias ("A" code), its katakana
  // reading is written for element `kind` of result `result` in place of
  // the name (hyphenated suffixes, area-word readings, company mark) and
  // true is answered. `primaryValue` is the text of the name written so
  // far. False, with nothing written, otherwise.
  bool AssignAliasReferenceText(MatchState& state, const UniString& primaryValue,
                                const std::vector<UniString>& values,
                                const std::vector<UniString>& codes, std::size_t at,
                                std::int32_t kind, std::uint64_t result);

  // ---- Street result forms (JapaneseStreetResults.cpp) ---------------------
  // The chome forms of the result's streets: separators after a chome word
  // cleared, a hyphen before a numeric second level, full-width texts in
  // the database script, and with element abbreviation the level-1 street
  // with its banchi and go written as one number (3－5－10).
  void WriteStreetResult(CandidateRecord& result, MatchState& state, std::int32_t flag);
  // The first item of Street entry `entry`'s list `list` with full-width
  // digits and letters, as a one-item list; nothing for an empty list.
  static void MakeStreetListFullWidth(CandidateRecord& result, std::uint64_t entry, int list);
  // Splits a street text at its chome word: 'AOYAMA 3 CHOME' -> "AOYAMA",
  // "3". True when a chome form occurs.
  static bool SplitChomeText(const UniString& text, UniString& name, UniString& number);
  // The hyphenated block number of a chome number, a second level and a
  // number part (ban words become "-", go words go).
  static UniString ComposeBlockNumber(const UniString& chome, const UniString& level2,
                                      const UniString& part, bool fullWidth);

  // ---- Result-record hooks (JapaneseResultRecords.cpp) ---------------------
  // Re-levels the block elements of a result record and, in the database
  // script, writes building, sub-building, contact and organisation texts
  // full-width.
  void PrepareResultRecord(CandidateRecord& result, MatchState& state);
  // True when the record's one street is the tail of the block area, cut
  // off as the start of a house number, holding no numeral and matched by
  // nothing of the file.
  bool IsStreetOfAreaTail(const CandidateRecord& result, const MatchState& state);
  // The result of a single-result mode that ends unverified is the input
  // as read; a chome typed as its number that the file matched exactly is
  // written as the file writes it (２ -> 二丁目), as a result of a list mode
  // writes it.
  void BuildFallbackResult(MatchState& state) override;
  static void WriteMatchedChome(CandidateRecord& result, const MatchState& state);
  // Likewise a block area the search wrote in its own kana (自由ガ丘 for
  // 自由が丘) that the file matched exactly.
  static void WriteMatchedBlockArea(CandidateRecord& result, const MatchState& state);
  // Splits a department off an organisation whose reference name begins
  // with a parenthesised legal form.
  void WriteResultElement(CandidateRecord& result, MatchState& state);
  // Moves a bare level-1 number to the levels the reference data has.
  void AdjustResultCandidate(CandidateRecord& result, MatchState& state);
  // The list's items with ASCII digits and letters full-width; nothing for
  // an empty list.
  static void MakeElementListFullWidth(ElementItemList& list);

  // ---- Country rules (JapaneseRuleDispatcher.cpp) -------------------------
  // Tries the Japanese repairs on an open candidate in their fixed order
  // (the base's own country rules never run for Japan). A rule leaves its
  // candidate as it is and appends a repaired copy to the rule list, which
  // goes through the rules again; some rules close the given candidate.
  // True stops the caller's chain (a recursion said so, or the two lists
  // hold more than 30 candidates).
  bool ApplyCountryRules(CandidateRecord& candidate) override;

  // The rules. Each takes the candidate and the entry indexes the
  // dispatcher found (255 for none), refuses a closed candidate or a repair
  // history that exists already, and answers as the dispatcher reads it.
  // Virtual so that a test processor can record the order in which the
  // dispatcher offers them.
  // Block-area texts (JapaneseLocalityTextRules.cpp).
  virtual bool RuleBlockNumeralsToDigits(CandidateRecord& c, std::uint64_t l3);
  virtual bool RuleSwapSmallKe(CandidateRecord& c, std::uint64_t l3);
  virtual bool RuleLocalityTailToNumber(CandidateRecord& c, std::uint64_t l3);
  virtual bool RuleLocalityToStreet(CandidateRecord& c, std::uint64_t l3);
  virtual bool RuleStripAreaPrefix(CandidateRecord& c, std::uint64_t l3);
  // The last n characters of block area `l` as the start of the house
  // number (a copy; kind 3 merges the old street into street entry 0 and
  // puts the tail in front of the level-1 street). False when the cut would
  // split a number or leave nothing.
  bool SplitLocalityTail(CandidateRecord& c, std::uint64_t l, std::int32_t n, std::int32_t kind);
  // House-number levels (JapaneseHouseNumberRules.cpp).
  virtual bool RuleSplitStreetParts(CandidateRecord& c, std::uint64_t s1);
  virtual bool RuleNumberStreetAndBlock(CandidateRecord& c, std::uint64_t s1, std::uint64_t l2,
                                        std::uint64_t l3);
  virtual bool RuleJoinNumberLevels(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  virtual bool RuleNumberStreetToPart(CandidateRecord& c, std::uint64_t s1, std::uint64_t s2);
  // Area levels by reference names (JapaneseReferenceNameRules.cpp).
  virtual bool RuleResplitLocalities(CandidateRecord& c, std::uint64_t s1, std::uint64_t l1,
                                     std::uint64_t l2, std::uint64_t l3);
  virtual bool RuleSwapCityLevels(CandidateRecord& c, std::uint64_t l1, std::uint64_t l2);
  virtual bool RuleDropMachiSuffix(CandidateRecord& c, std::uint64_t l3);
  virtual bool RuleSplitFourCharDistrict(CandidateRecord& c, std::uint64_t l2);
  // Kyoto block areas and street-locality exchanges
  // (JapaneseKyotoExchangeRules.cpp); all three answer false.
  virtual bool RuleKyotoChome(CandidateRecord& c, std::uint64_t s1, std::uint64_t l1,
                              std::uint64_t l3);
  virtual bool RuleStreetToLocality(CandidateRecord& c, std::uint64_t s1, std::uint64_t l2,
                                    std::uint64_t l3);
  virtual bool RuleMergeStreetIntoBlock(CandidateRecord& c, std::uint64_t s1, std::uint64_t l3);

  // ---- Known-locality filter (JapaneseKnownLocalityFilter.cpp) -------------
  // Keeps the run candidates whose area names form a known chain in the
  // reference data and closes the others; then, among candidates with a
  // lone number street, those whose block area is a known name.
  void KeepCandidatesWithKnownLocalities();
  // A municipality written before its town area with neither prefecture
  // nor banchi around them reaches the processor as one block-area text
  // (中野区新井). When the text is a municipality the reference knows,
  // ending in 区, 市, 町 or 村, followed by a town area of that municipality,
  // the entry becomes the municipality and a block-area entry the area
  // (the first such cut from the left); true when cut. A candidate with a
  // municipality or district already, or a text that no cut explains, is
  // left as it is.
  bool SplitLeadingMunicipality(CandidateRecord& candidate);
  // A town or village written without its county (美里町 of 児玉郡) stands
  // in the reference at the district level, below its county: a lone
  // locality ending in 町 or 村 that the reference knows there and not as a
  // municipality becomes that district, so that every county holding a
  // town of that name is found; true when moved.
  bool PlaceCountyTown(CandidateRecord& candidate);
  // True when the municipality, district and block area are known names of
  // one chain; may put a zero in front of the first number of the district
  // or block-area value when only that form is known.
  bool AreLocalitiesKnown(CandidateRecord& candidate);
  // Digits throughout, or digits (or Kanji numerals) at both ends.
  static bool IsNumberLikeText(const UniString& text);
  // "0" in front of the first ASCII digit when it is 1-9; true when done.
  static bool PadFirstNumber(UniString& text);

  // ---- Match-state tests (JapaneseMatchStateTests.cpp) ---------------------
  // With one kept match state: true only while its block area is weak.
  bool AllowFurtherSearch();
  // A short locality term with an input term of its level, length and
  // first and last characters.
  bool HasLookalikeInputTerm(const SearchTerm& term);
  // The current state's chome street match whose district or block area is
  // only a text match.
  bool RejectDeliveryServiceMatch();
  // An exact single reference match of an organisation ends the merging.
  void CorrectCandidateElements();
  // Result codes 7 (and 5) for weak Japanese levels; true when settled.
  bool SettleResultCodes(MatchState& state);

  // ---- Candidate preference (JapaneseCandidatePreference.cpp) --------------
  // True: A is not preferred to B, whatever else the comparison finds.
  bool VetoPreference(CandidateComparison& a, CandidateComparison& b);
  // A town area typed whole is stronger evidence than one postal code: a
  // candidate whose municipality and block area are the input's, exactly,
  // stays in the running against a rival that has the input's postal code
  // but another block area, not matched exactly (the code's area, or one
  // named like the typed one), and earns a preference point against it.
  // The all-weak rule would move the address to the code's area.
  bool KeepsAllWeakCandidate(const CandidateComparison& a, const CandidateComparison& b) override;
  // Adds 2 to `points` for every preference rule that holds for A over B.
  void AddPreferencePoints(CandidateComparison& a, CandidateComparison& b, std::uint32_t& points);

  // ---- Slot overrides: the bodies above from the base's call sites ---------
  void CompleteCandidateStreets(CandidateRecord& candidate) override;
  void AdjustSummaryFlags(std::uint32_t& flags, MatchState& state) override;
  void ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state,
                              std::int32_t flag) override;
  bool ProvinceWordPattern(TermBase& term, UniString& shortForm, bool pad) override;
  void BuildNamePatterns(UniString& pattern, UniString& altKey, UniString& key,
                         UniString& variantPattern, const UniString& text, std::int64_t kind,
                         std::int64_t reservedFlag, bool referenceText) override;
  void ComposeCountryKeys() override;
  void AdjustTermKeys(const InputTerm& term) override;
  void RewriteCandidate(CandidateRecord& candidate) override;
  void AdjustResultUnit(CandidateRecord& result, MatchState& state) override;
  bool KeepsLocalityWord(MatchState& state, const UniString& primaryValue,
                         const std::vector<UniString>& values,
                         const std::vector<UniString>& codes, std::size_t at, std::int32_t kind,
                         std::uint64_t result) override;
  void WriteResultOrganization(CandidateRecord& result, MatchState& state) override;
  void WriteResultElements(CandidateRecord& result, MatchState& state) override;
  void FilterCandidates() override;
  bool IsCandidateKept(CandidateRecord& candidate) override;
  bool CompareMergedTexts() override;
  bool MatchesJapaneseUnit(const SearchTerm& term) override;
  bool IsBuildingKeyword() override;
  void OnConflictCheck() override;
  bool CompleteResultUnits(MatchState& state, CandidateReference& context, CandidateAttributes& extra) override;
  // The rival veto of the candidate rating: VetoPreference.
  bool CompareCandidates(CandidateComparison& a, CandidateComparison& b) override;
  void CompareCandidateDetails(CandidateComparison& a, CandidateComparison& b,
                               std::uint32_t& result, std::int32_t& value1,
                               std::int32_t& value2) override;

 private:
  // The reference look-ups of the rules. A name is found as kind `kind`
  // when its first form (the element form of type 16, trimmed) or, failing
  // that, its second (the full abbreviation form, trimmed) is a key of that
  // kind. `KnownWithPrefix` looks up `prefix` + NormalizeForLookup(text).
  bool IsKnownName(IdSet& ids, const UniString& text, int kind) const;
  bool KnownWithPrefix(IdSet& ids, const char* prefix, const UniString& text, int kind) const;
  UniString FirstForm(const UniString& text) const;
  UniString SecondForm(const UniString& text) const;
  // A copy of `c` marked with rule `id` (JapaneseRuleTable.h) at the end of
  // the rule list; null, nothing appended, once the two candidate lists
  // hold more than 30 candidates, so that the tree stays within 31.
  CandidateRecord* AppendJapaneseRuleCopy(const CandidateRecord& c, int id);
  // The rule frame's first test: `c` is closed or the history exists.
  bool IsJapaneseRuleBlocked(const CandidateRecord& c, int id) const;
  // Steps of SplitStreetNameAndType.
  void AddStreetRuleVariants(const UniString& w, UniString& variants, UniString& keys,
                             std::int64_t level, bool search);
  void AddCommonRuleVariants(const UniString& w, UniString& variants, UniString& keys,
                             std::int64_t kind, std::int64_t level, bool search);
  void AddStreetNumeralVariants(const UniString& w, UniString& variants, UniString& keys,
                                bool search);
  void AddLocalityRuleVariants(const UniString& w, UniString& variants, UniString& keys,
                               std::int64_t level, bool search);
  void CloseVariantLists(UniString& keys, UniString& variants, UniString& copy,
                         std::int64_t kind, bool search);
  // Adds `c`, then the variant without leading zeros.
  void AddAndStrip(UniString c, UniString& variants, UniString& keys);
  // The street splitting hook with kind 6 and level 0 into the term's three
  // pattern outputs.
  void BuildProvincePatterns(TermBase& term, const UniString& text, bool flag);
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_JPN_COUNTRYPROCESSORJPN_H
