// CountryProcessorGBR: the country processor of Great Britain (CountryIndex
// 77). It runs the base run sequence of CountryProcessor and shapes it
// through the slots it overrides: British candidate repairs (a short second
// street before a number, a one-letter building, a sub-building without a
// name, a street whose type word stands in front), the tokenising of the
// street, building and organisation rows, the British postcode shape, the
// unit-number comparisons (FLAT 03 against FLAT 3), the pairing of street
// names with their type words and of names beginning with "THE ".
//
//     CountryProcessorGBR processor(arguments);  // arguments.country == 77
//     std::int32_t internal = processor.Run();
//
// Each hook keeps its own name and is reached from the slot the base calls
// at that point (the slot's override only forwards; see GbrProcessor.cpp).
// A hook that does not apply answers false and changes nothing.
//
// Thread-safety: one object per QV_Process call, used on the calling
// thread; it keeps nothing between calls.

#ifndef QV_PROCESSORS_COUNTRIES_GBR_COUNTRYPROCESSORGBR_H
#define QV_PROCESSORS_COUNTRIES_GBR_COUNTRYPROCESSORGBR_H

#include <cstdint>

#include "processors/base/CountryProcessor.h"

namespace QV {

// The bits of rule set 2 that the British rules set on their copies and
// test in their guards.
inline constexpr std::uint32_t kGbrReadNumberedBuilding = 0;
inline constexpr std::uint32_t kGbrDemoteNumberedStreet = 1;
inline constexpr std::uint32_t kGbrSwapStreetLevels = 2;
inline constexpr std::uint32_t kGbrReadBuildingAsSubBuilding = 3;
inline constexpr std::uint32_t kGbrSplitBuildingFromSecondStreet = 4;
inline constexpr std::uint32_t kGbrReadLocalitiesAsStreet = 5;
inline constexpr std::uint32_t kGbrResolveLocalityAfterStreet = 6;
inline constexpr std::uint32_t kGbrReadBuildingAsStreet = 7;
inline constexpr std::uint32_t kGbrMergeBuildingAndSubBuildingIntoStreet = 8;
inline constexpr std::uint32_t kGbrReadOneOfTwoStreetsAsBuilding = 9;
inline constexpr std::uint32_t kGbrMoveStreetToLocality = 10;
inline constexpr std::uint32_t kGbrReadSecondStreetAsBuildingOrOrganization = 12;
inline constexpr std::uint32_t kGbrReadStreetAsBuilding = 13;
inline constexpr std::uint32_t kGbrSplitPostalCodeFromLocality = 14;
inline constexpr std::uint32_t kGbrSplitPostalCodeFromStreetName = 15;
inline constexpr std::uint32_t kGbrMoveContactToStreet = 16;
inline constexpr std::uint32_t kGbrReadTypedLocalityAsStreet = 17;
inline constexpr std::uint32_t kGbrJoinLocalitiesIntoStreet = 18;
inline constexpr std::uint32_t kGbrMoveUnconfirmedLocalityToStreet = 19;
inline constexpr std::uint32_t kGbrSplitLocalityText = 20;
inline constexpr std::uint32_t kGbrRepairPostalCodeLetters = 21;
inline constexpr std::uint32_t kGbrResolveTwoBuildings = 22;
inline constexpr std::uint32_t kGbrSplitUnitFromOrganization = 23;
inline constexpr std::uint32_t kGbrReadSubBuildingAsBuilding = 24;
inline constexpr std::uint32_t kGbrMoveContactToBuildingAndBuildingToStreet = 25;
inline constexpr std::uint32_t kGbrSplitNumberFromBuildingName = 26;
inline constexpr std::uint32_t kGbrMergeBuildingWordWithSecondStreet = 27;
inline constexpr std::uint32_t kGbrExpandSubBuildingRange = 28;
inline constexpr std::uint32_t kGbrExpandSubBuildingRangeEnd = 29;
inline constexpr std::uint32_t kGbrMoveBuildingNumberToStreet = 30;
inline constexpr std::uint32_t kGbrMoveLocalityToBuilding = 31;
inline constexpr std::uint32_t kGbrMoveContactToBuilding = 32;
inline constexpr std::uint32_t kGbrMoveLocalityAndStreetToBuilding = 33;
inline constexpr std::uint32_t kGbrMoveStreetToBuildingByType = 34;
inline constexpr std::uint32_t kGbrSplitNumberFromSubBuildingName = 35;
inline constexpr std::uint32_t kGbrMoveLocalityToResidue = 36;
inline constexpr std::uint32_t kGbrSplitTrailingNumberFromBuildingName = 37;
inline constexpr std::uint32_t kGbrSplitHangarFromStreet = 38;
inline constexpr std::uint32_t kGbrSplitLeadingTheFromStreet = 39;
inline constexpr std::uint32_t kGbrMoveSlashHouseNumberToBuilding = 40;
inline constexpr std::uint32_t kGbrSplitOrganizationIntoBuildings = 41;
inline constexpr std::uint32_t kGbrReadThreeBuildingsAroundStreet = 42;
inline constexpr std::uint32_t kGbrReadTwoStreetsTwoBuildings = 43;
inline constexpr std::uint32_t kGbrMoveBuildingRangeToSubBuilding = 44;
inline constexpr std::uint32_t kGbrMoveBuildingToStreetByType = 45;
inline constexpr std::uint32_t kGbrSplitLongFirstWordAsStreet = 46;
inline constexpr std::uint32_t kGbrMoveUniversityStreetToOrganization = 47;
inline constexpr std::uint32_t kGbrTurnSlashHouseNumberIntoRange = 48;
inline constexpr std::uint32_t kGbrMoveSubBuildingNumberToStreet = 49;
inline constexpr std::uint32_t kGbrMoveHouseNumberToSubBuilding = 50;
inline constexpr std::uint32_t kGbrSwapStreetAndBuilding = 51;
inline constexpr std::uint32_t kGbrSplitUnitWordFromStreet = 52;
inline constexpr std::uint32_t kGbrMoveHouseNumberToNewBuilding = 53;
inline constexpr std::uint32_t kGbrMoveHouseNumberToSubBuildingLevel = 54;

class CountryProcessorGBR : public CountryProcessor {
 public:
  // The base construction, then the British settings: score option 0x1,
  // element option 0x200, tie margins 1,300 and 5,000, split search-term
  // words, merge value 1 and, above reference level 5, the tokenizer's
  // reduced variants and country options 0x10 and 0x40.
  explicit CountryProcessorGBR(const CountryProcessorArguments& arguments);
  ~CountryProcessorGBR() override = default;

  // ---- Construction helpers (GbrProcessor.cpp) -------------------------------

  // With a word: whether it is a building word of the country (secondary
  // bit counting). Without one: whether the candidate's street name (list 2
  // of street `street`) reads as a building: it begins with "THE ", has more
  // than two words, or is one word.
  bool IsStreetReadableAsBuilding(const CandidateRecord& candidate, std::uint64_t street,
                                  const UniString& word);

  // ---- Candidate repair (GbrCandidateRepair.cpp) -----------------------------

  // Five repairs of a parsed candidate before its words are marked.
  void RewriteCandidate(CandidateRecord& candidate) override;
  // The base's regrouping of the candidate's localities by origin.
  void ReviseCandidateLocalities(CandidateRecord& candidate);
  // True when building `building` has part sub-entries and the candidate
  // has no sub-building.
  bool PrepareBuildingTerm(const CandidateRecord& candidate, std::uint64_t building);
  // A sub-building term whose number text holds '&' after its first
  // character: '&' becomes '-', blanks go, and the term is registered as a
  // sub-building term of candidate `c`. Only with country option 0x40.
  bool MarkSubBuildingTerm(CandidateRecord& candidate, InputTerm& term, std::uint64_t c);

  // ---- Terms and term matching (GbrTermMatching.cpp) -------------------------

  // Rows 0, 2 and 4 tokenised as the reference-key word asks (0x40, 0x100,
  // 0x400).
  void TokenizeInputTerms();
  void TokenizeInputTermRow(std::int64_t row);
  // The British postcode shapes A99AA, A999AA, AA99AA and AA999AA, after
  // dots became blanks and every blank was removed.
  bool IsPostalCodeText(const UniString& text);
  // A building or sub-building input term without a number whose row is the
  // search term's kind: its text equal to the search term's with "UNIT ".
  bool ForcesTermChoice(SearchTerm& term, std::int64_t row, std::int64_t column);
  // Removes the leading zeros of A's number groups while B holds no zero;
  // false when a zero ends A or follows a digit (A keeps what was removed).
  static bool StripLeadingZeros(UniString& a, const UniString& b);
  // The unit-word tests of a sub-building input term (row 3) against a
  // search term; true when they linked it (GBR's body of slot 75).
  bool MatchUnitTerm(SearchTerm& term, std::int64_t row, std::int64_t column,
                     std::int32_t deduction);
  bool MatchUnitTermLoose(SearchTerm& term, std::int64_t row, std::int64_t column,
                          std::int32_t deduction);
  // A street search term whose name is a type word and the input's name.
  bool MatchTermTypeWord(SearchTerm& reference, const InputTerm& input);
  // Two names beginning with "THE " whose rests score at most 699,999: the
  // score becomes 0 and the pair is decided.
  bool VetoTermLink(std::int32_t& score, const SearchTerm& a, const InputTerm& b,
                    bool& decided);
  // A short term text whose second and third characters are "12": the
  // per-match code becomes 4.
  void NoteTermCode(const UniString& text);

  // ---- Country rules (GbrCountryRules.cpp) -----------------------------------

  // The British country-rule dispatcher: the selectors of the candidate's
  // entries and the postal code's agreement with its localities decide
  // which rules below run, in a fixed order; true: stop all rule work on
  // the candidate (the candidate limit was passed).
  bool ApplyCountryRules(CandidateRecord& candidate) override;

  // ---- Rules for house, building and unit numbers (GbrNumberRules.cpp) -------
  // Each takes the candidate and its entry indexes, derives copies into the
  // second candidate list under its bit of rule set 2 and runs the rule pass
  // on them; true: stop all rule work on the candidate. A rule that does not
  // apply changes nothing and answers false.

  // A building name beginning with a number (12 ROSE COURT: number 12,
  // attribute 16) or ending with a Roman numeral (ROSE COURT IV: number 4,
  // attribute 32, the building marked rewritten).
  bool SplitNumberFromBuildingName(CandidateRecord& candidate, std::uint64_t building);
  // The last word of the building name holding a digit becomes its number.
  bool SplitTrailingNumberFromBuildingName(CandidateRecord& candidate, std::uint64_t building);
  // A building number with a '-' becomes a sub-building read as a range.
  bool MoveBuildingRangeToSubBuilding(CandidateRecord& candidate, std::uint64_t building);
  // Sub-building number a-b read as a, as b (sub-building), then as a and
  // b (building); 1234-56 reads only 56 and retires its source.
  bool ExpandSubBuildingRange(CandidateRecord& candidate, std::uint64_t subBuilding);
  // An all-digit last word of the sub-building name becomes its number.
  bool SplitNumberFromSubBuildingName(CandidateRecord& candidate, std::uint64_t subBuilding);
  // The building's number (or a trailing number of its name: a copy
  // without a rule pass) becomes the house number.
  bool MoveBuildingNumberToStreet(CandidateRecord& candidate, std::uint64_t building,
                                  std::uint64_t street);
  // A house number with '/' becomes a building, else a sub-building with
  // the street name's leading number as house number.
  bool MoveSlashHouseNumberToBuilding(CandidateRecord& candidate, std::uint64_t street);
  // House number a/b with b - a from 1 to 10 read as a-b.
  bool TurnSlashHouseNumberIntoRange(CandidateRecord& candidate, std::uint64_t street);
  // The sub-building's number becomes the house number.
  bool MoveSubBuildingNumberToStreet(CandidateRecord& candidate, std::uint64_t street,
                                     std::uint64_t subBuilding);
  // The house number becomes a sub-building (a new one, then a new level 1).
  bool MoveHouseNumberToSubBuilding(CandidateRecord& candidate, std::uint64_t street);
  // The house number becomes the number of a new building (no rule pass).
  bool MoveHouseNumberToNewBuilding(CandidateRecord& candidate, std::uint64_t street);
  // Building `building` comes from the input item right after street
  // `street` (origin flags equal, 1 or 4; origin reference one more).
  bool IsBuildingRightAfterStreet(const CandidateRecord& candidate, std::uint64_t building,
                                  std::uint64_t street) const;

  // ---- Rules for buildings and sub-buildings (GbrBuildingRules.cpp) ----------

  // A numbered building read as a flat number, as the house number, or
  // (a name ending " HALL") as a sub-building.
  bool ReadNumberedBuilding(CandidateRecord& candidate, std::uint64_t building);
  // The building read as a sub-building, or its name split at a building or
  // sub-building word (FLAT A ROYAL COURT: FLAT + A ROYAL COURT).
  bool ReadBuildingAsSubBuilding(CandidateRecord& candidate, std::uint64_t building,
                                 std::uint64_t street);
  // The only building becomes the street; the old street a building or the
  // level-2 street.
  bool ReadBuildingAsStreet(CandidateRecord& candidate, std::uint64_t building);
  // A numbered sub-building and the building of the same input item become
  // the street.
  bool MergeBuildingAndSubBuildingIntoStreet(CandidateRecord& candidate, std::uint64_t building,
                                             std::uint64_t subBuilding);
  // With a street, building 1 becomes a sub-building; without, building 2
  // becomes the street (its last word a locality after a street type).
  bool ResolveTwoBuildings(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t b2);
  // A sub-building beginning with a building word, UNIT or UNITS becomes a
  // building; one ending " UNIT" as the input writes it is marked 0x1000 on
  // the candidate itself.
  bool ReadSubBuildingAsBuilding(CandidateRecord& candidate, std::uint64_t subBuilding);

  // A sub-building word of the country.
  bool IsSubBuildingWord(const UniString& word);
  // Some formatted or delivery address line of the input begins or ends
  // with `text` (never for an empty text).
  bool InputLineStartsOrEndsWith(const UniString& text) const;

  // ---- Rules for street entries (GbrStreetRules.cpp) ---------------------------

  // The numbered street goes to level 2 under a new empty street; or its
  // number goes to the only building.
  bool DemoteNumberedStreet(CandidateRecord& candidate, std::uint64_t street);
  // Two streets exchange their levels; a house number moves to the street
  // that has none.
  bool SwapStreetLevels(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
  // A building word inside the level-2 street name starts a building; the
  // level-1 street becomes an organisation (OLD MILL COURT: building OLD,
  // descriptor MILL, street COURT).
  bool SplitBuildingFromSecondStreet(CandidateRecord& candidate, std::uint64_t s1,
                                     std::uint64_t s2);
  // Of two streets one becomes a building, its house number kept, moved or
  // turned into a sub-building.
  bool ReadOneOfTwoStreetsAsBuilding(CandidateRecord& candidate, std::uint64_t s1,
                                     std::uint64_t s2);
  // The street becomes a level-2 locality (a copy without a rule pass;
  // always false).
  bool MoveStreetToLocality(CandidateRecord& candidate, std::uint64_t street);
  // The level-2 street becomes a building (a building word ends it) or an
  // organisation.
  bool ReadSecondStreetAsBuildingOrOrganization(CandidateRecord& candidate, std::uint64_t s2);
  // A street typed with a building word, or a name readable as a building,
  // becomes a building.
  bool ReadStreetAsBuilding(CandidateRecord& candidate, std::uint64_t street);

  // ---- Rules that read locality lines as streets (GbrLocalityStreetRules.cpp)

  // Sub-rule: locality `a` whose last word is a street type becomes a street
  // (the other locality `o` a building when it is a keyword-table word on
  // an earlier item); retires the source. The copy, without a rule pass, or
  // null when it does not apply.
  CandidateRecord* ReadLocalityAsStreet(CandidateRecord& candidate, std::uint64_t a,
                                        std::uint64_t o);
  // Level-2 and level-3 localities read as a street (and a building), or
  // joined into the name of a street holding only a house number.
  bool ReadLocalitiesAsStreet(CandidateRecord& candidate, std::uint64_t l1, std::uint64_t l2,
                              std::uint64_t l3);
  // A locality whose last word is a street type becomes the street.
  bool ReadTypedLocalityAsStreet(CandidateRecord& candidate, std::uint64_t locality);
  // Two localities found together on the street's input line `line` join
  // the street name.
  bool JoinLocalitiesIntoStreet(CandidateRecord& candidate, std::uint64_t l2, std::uint64_t l3,
                                std::uint64_t s1, std::int64_t line);
  // A locality the postal code does not confirm becomes the street.
  bool MoveUnconfirmedLocalityToStreet(CandidateRecord& candidate, IdSet& ids);
  // The text is in keyword table 9 or 10 for the country.
  bool IsKeywordTableWord(const UniString& text);

  // ---- Rules for postcodes, contacts and organisations (GbrPostcodeRules.cpp)

  // A postcode at the end of the level-2 locality name becomes the postal
  // code (MANCHESTER M1 1AE: M11AE and MANCHESTER).
  bool SplitPostalCodeFromLocality(CandidateRecord& candidate, std::uint64_t l2);
  // Postcode, locality and street type at the end of a street name without
  // type are split off; retires the source.
  bool SplitPostalCodeFromStreetName(CandidateRecord& candidate, std::uint64_t street);
  // The only contact becomes the street name (no rule pass).
  bool MoveContactToStreet(CandidateRecord& candidate, std::uint64_t contact);
  // Look-alike digits in the first two postcode places become letters
  // (S0 1AA: SO1AA).
  bool RepairPostalCodeLetters(CandidateRecord& candidate, std::uint64_t postalCode);
  // 'X, UNIT 5' or 'X LTD Y' split into organisation and sub-building.
  bool SplitUnitFromOrganization(CandidateRecord& candidate, std::uint64_t organization);

  // ---- Rules for contacts, organisations and localities -----------------------
  // (GbrContactLocalityRules.cpp)

  // Contact before a building, no street: the building becomes the street,
  // the contact a building.
  bool MoveContactToBuildingAndBuildingToStreet(CandidateRecord& candidate, std::uint64_t contact,
                                                std::uint64_t building);
  // The only contact right before the street becomes a building.
  bool MoveContactToBuilding(CandidateRecord& candidate, std::uint64_t contact);
  // An organisation of three or more words: leading words a sub-building,
  // the rest a building.
  bool SplitOrganizationIntoBuildings(CandidateRecord& candidate, std::uint64_t organization);
  // The locality right before the street becomes a building.
  bool MoveLocalityToBuilding(CandidateRecord& candidate, std::uint64_t locality);
  // ... and with a street without number, the street a sub-building.
  bool MoveLocalityAndStreetToBuilding(CandidateRecord& candidate, std::uint64_t street,
                                       std::uint64_t locality);
  // A locality the reference data does not know becomes a residue.
  bool MoveLocalityToResidue(CandidateRecord& candidate, std::uint64_t locality);
  // Locality or residue text 'X, known locality' split into a building or
  // a street and the locality (residue 255: the level-2 locality's text).
  bool SplitLocalityText(CandidateRecord& candidate, std::uint64_t l2, std::uint64_t residue);
  // The locality right after the street read as the street name, the main
  // street, or with the street turned building.
  bool ResolveLocalityAfterStreet(CandidateRecord& candidate, std::uint64_t street,
                                  std::uint64_t l2);
  // The text, normalised (mode 16), is a locality of `kind` in the
  // reference data (false without reference data).
  bool IsKnownLocality(const UniString& text, int kind);

  // ---- Rules for streets, buildings and organisations -------------------------
  // (GbrStreetBuildingRules.cpp)

  // A one-word building and the level-2 street merge into one building.
  bool MergeBuildingWordWithSecondStreet(CandidateRecord& candidate, std::uint64_t building,
                                         std::uint64_t street2);
  // A street typed with a building word (or EST, SANDS, RIVERSIDE) becomes
  // a building.
  bool MoveStreetToBuildingByType(CandidateRecord& candidate, std::uint64_t street);
  // HANGAR 5 NORTH SIDE: building HANGAR 5, the rest a residue (the source
  // retired when the second word is a number).
  bool SplitHangarFromStreet(CandidateRecord& candidate, std::uint64_t street);
  // A name of four or more words beginning "THE": sub-building THE X, the
  // rest a building.
  bool SplitLeadingTheFromStreet(CandidateRecord& candidate, std::uint64_t street);
  // Buildings 1 and 2 around street 1: building 1 and the street become
  // organisations, the other buildings streets.
  bool ReadThreeBuildingsAroundStreet(CandidateRecord& candidate, std::uint64_t b1,
                                      std::uint64_t b2, std::uint64_t b3, std::uint64_t s1);
  // The level-3 building whose last word is a street type becomes a street.
  bool MoveBuildingToStreetByType(CandidateRecord& candidate, std::uint64_t b3);
  // Two streets, two buildings: building 1 and one street become
  // organisations, building 2 a street.
  bool ReadTwoStreetsTwoBuildings(CandidateRecord& candidate, std::uint64_t b1, std::uint64_t b2,
                                  std::uint64_t s1, std::uint64_t s2);
  // A first word of more than 8 characters becomes a street of its own
  // (no rule pass).
  bool SplitLongFirstWordAsStreet(CandidateRecord& candidate, std::uint64_t street);
  // A street name holding "UNIVERSITY " becomes an organisation.
  bool MoveUniversityStreetToOrganization(CandidateRecord& candidate, std::uint64_t street);
  // Street and building exchange roles; the sub-building's number becomes
  // the house number.
  bool SwapStreetAndBuilding(CandidateRecord& candidate, std::uint64_t street,
                             std::uint64_t building, std::uint64_t subBuilding);
  // A letter-digit first word ("(2A)", "2A1") becomes a sub-building.
  bool SplitUnitWordFromStreet(CandidateRecord& candidate, std::uint64_t street);

  // A building word of the country (CENTRE and COTTAGES always).
  bool IsBritishBuildingWord(const UniString& word);
  // A street-type word; without `secondBit` only the dictionary's primary
  // bit counts.
  bool IsBritishStreetTypeWord(const UniString& word, bool secondBit);
  // A street-type word ending the name of a street without post-descriptor
  // and post-directional moves to its post-descriptor.
  void SplitStreetTypeFromName(CandidateRecord& candidate, std::uint64_t street);

  // The number texts of an entry: its first part's descriptor, number and
  // after-text joined by blanks, else its number list.
  UniString HouseNumberText(const CandidateRecord& candidate, std::uint64_t street) const;
  UniString BuildingNumberText(const CandidateRecord& candidate, std::uint64_t building) const;
  UniString SubBuildingNumberText(const CandidateRecord& candidate, std::uint64_t subBuilding) const;

  // ---- Reference lookups and the result set -----------------------------------
  // True for a key ending in '$' or '§' whose form `text` + key (without
  // the marker) the search already looked up.
  bool SkipsSearchKey(const UniString& key, const UniString& text) const;
  // After the word of `token` found nothing under `key` (below reference
  // level 6, a text of 7 characters or more): its first 6 characters and a
  // wildcard (only from 8 characters), then its first 5 and a wildcard are
  // looked up under the key. True when one found something.
  bool SearchKeyFallback(ProcessorToken& token, const UniString& key, std::uint32_t a,
                         std::uint32_t b, bool alternate);
  // The same for the fast-completion lookup, at every reference level.
  bool CompletionKeyFallback(ProcessorToken& prefix, const UniString& key, std::uint32_t a,
                             std::uint32_t b);
  // True when the result set stands: walks the match records until one
  // answers; a record whose house number or building only a rule gave (or
  // none matched) stops the walk, which clears the result-merge flag and
  // widens the search once.
  bool AcceptsResultSet();
  // True when a locality term has more than 2 characters or a postcode
  // term more than 3.
  bool HasAreaInput() const;
  // A postal-code match scored above 900,000 searches its postcode again
  // (once more when no ranked record is acceptable), and the conflict check
  // runs only when still none is. False, nothing done, for a weaker one;
  // true tells the match step not to run its own conflict check.
  bool ResearchPostalCode(std::uint64_t value);

  // ---- Match acceptance ----------------------------------------------------------
  // True when the current record, its postcode only roughly matched (7 or
  // 8), may not be accepted: no strong street, delivery service, building
  // or organisation backs it and two of its element texts matched, or its
  // localities do not confirm it.
  bool VetoesMatchAcceptance();
  // True when the base's conflict check is skipped: a vetoed record, a
  // rough postcode with a reference record but no strong element, or a
  // unit number the record's unit does not carry. An organisation written
  // out in full under an exact postcode (ACME LIMITED for ACME LTD) is
  // raised to 880,000 on the way.
  bool SkipMatchConflictCheck();
  // True when the record must not count as verified: an undecided element
  // result (status 3), the common status-digit test, a unit address (street
  // status 5), or a rough postcode whose building, streets, localities or
  // province it marks (status 7) as taken from the reference data.
  bool IsMatchDoubtful(MatchState& record);
  // An exact house number of the dependent thoroughfare makes the
  // thoroughfare's house-number result exact too (quality 13, kind 6).
  void AdjustSecondStreetResult(MatchState& record);
  // After the house number was written: the thoroughfare loses its numbers
  // when only the dependent thoroughfare's matched; a result without a
  // number part on its street level is reset.
  void AdjustWrittenHouseNumber(CandidateRecord& result, MatchState& record);
  // Two input streets, one with a house number: when the number's result
  // (exact or rough) is on the level matched by the input street without a
  // number, its second status code becomes 7.
  void AdjustStreetNumberCodes(MatchState& record);
  // Whether the term combination at coverage index `index` takes a token of
  // the record's dependent thoroughfare (a level-2 street read from a
  // level-2 input term).
  bool CoversSecondStreet(const MatchState& record, std::uint64_t index) const;

  // ---- Ranking -------------------------------------------------------------------
  // Every ranked record after a positive one whose organisation match was
  // released loses its score (0) when that record stands for it
  // (CandidateComparison::IsSameCandidate). Returns how many lost it.
  std::uint64_t PruneEquivalentCandidates();
  // True when P may not be ranked above R: a longer exact building of the
  // same candidate, or R's exact postcode, street, organisation or
  // sub-building against P's weaker ones while their localities agree.
  bool VetoCandidatePreference(CandidateComparison& P, CandidateComparison& R);
  // Two records of one candidate that differ only in their organisation:
  // 0 undecided; names alike enough make one organisation and the shorter
  // name wins (1 P, 2 R); two different organisations both give their
  // match up (released, flag A) and R wins (2).
  std::int32_t CompareOrganizations(CandidateComparison& P, CandidateComparison& R);
  // Whether the search goes on: always unless exactly one record is
  // ranked; for one, when its postcode only matched with a house number or
  // building a rule gave, an organisation stands in for a missing street,
  // or a reference record backs a rule's building.
  bool NeedsFurtherSearch();

  // ---- Result revisions ----------------------------------------------------------
  // After the reference street line is written (call 0 only): a house
  // number whose street parts move into the level-1 building marked 0x200
  // hands its result to the building's (second codes 4 when the part came
  // from another token); an exact level-1 house number whose number part
  // carries a descriptor gets the second status code 6; the base's own
  // revision (FinishResultRevision); a lone building named BLDG (a kind-2
  // building match, no number part) is dropped, and a sub-building match
  // with a text but no kind then counts as taken from the reference (kind
  // 4, quality 7).
  void ReviseResultEntries(CandidateRecord& result, MatchState& record, std::int32_t call);
  // Once the result slot is prepared: the one building of an exact
  // organisation and postcode (kind-3 building match, no row-2 term of
  // level 1) goes to level 2 under an empty level-1 building; a lone
  // kind-2 building marked 0x20 that is a unit (origin 2048 or descriptor
  // UNIT) becomes the sub-building with the building's match, or its
  // descriptor becomes its list 2 when it has no name.
  void ReviseResultOrganization(CandidateRecord& result, MatchState& record);
  // After the element corrections: MergeSubBuildingNumberIntoBuilding,
  // MoveShortSecondBuildingToResidue, RestoreReevaluatedUnits in order.
  void ReviseResultLocalities(CandidateRecord& result, MatchState& record);
  // A sub-building of the building's own token matched only as written
  // (quality 4) whose text is all digits becomes the building's number
  // part (the building match's second code 6).
  void MergeSubBuildingNumberIntoBuilding(CandidateRecord& result, MatchState& record);
  // A second building that is a short word before a number (PO 12) becomes
  // a residue when the second level has no building of its own.
  void MoveShortSecondBuildingToResidue(CandidateRecord& result, MatchState& record);
  // While the reference record is evaluated again: a result whose one
  // building reads as the input's sub-building and building together
  // (matched at most as written) gets the input's building and
  // sub-building entries back.
  void RestoreReevaluatedUnits(CandidateRecord& result, MatchState& record);
  // When street levels are prepared (status level below 2, FASTCOMPLETION
  // or INTERACTIVE): an empty level-2 street of a result without building
  // becomes the building unless the reference matched it; swapped street
  // levels carry status 7 into the element codes; a level-2 street the
  // reference gave no name becomes a residue.
  void NormalizeResultElements(CandidateRecord& result, MatchState& record);
  // A house number read roughly (quality 9) from `term`: two numbers joined
  // by '-' are written with '/', or a sub-building word's number joins the
  // house number after a '/'; either way the house number becomes exact
  // (quality 13, kind 6, second status code 3, position mark 0x100) unless
  // the matched input already reads so.
  void FinishResultStreet(CandidateRecord& result, MatchState& record, const UniString& term);

  // ---- Slot overrides: each forwards to the hook above ----------------------
  void OnReferenceAssigned(MatchState& state) override;
  void OnResultsBuilt() override;
  bool ComparesResultsA(const ProcessorToken& key, const UniString& scopeKey) override;
  bool ComparesResultsB(ProcessorToken& token, const UniString& scopeKey,
                               std::uint32_t scopeId, std::uint32_t scopeCount,
                               bool alternate) override;
  bool ComparesResultsC(ProcessorToken& prefix, const UniString& scopeKey,
                               std::uint32_t scopeId, std::uint32_t scopeCount) override;
  bool DropsResult() override;
  bool IgnoresSnapshot(std::uint64_t ids) override;
  bool IsBuildingKeyword() override;
  bool CompleteResultUnits(MatchState& state, CandidateReference& context, CandidateAttributes& extra) override;
  bool SkipsConflictCheck() override;
  bool CompareMergedTexts() override;
  bool CompareCandidates(CandidateComparison& a, CandidateComparison& b) override;
  std::int32_t RankB(CandidateComparison& a, CandidateComparison& b) override;

  bool IsSpecialMarkedWord(CandidateRecord& candidate, std::uint64_t entry, InputTerm& term,
                           std::uint64_t c) override;
  std::int32_t HandleIrishSlashBuilding(CandidateRecord& candidate, std::uint64_t entry,
                                        InputTerm& term, std::uint64_t c) override;
  bool IsRuleSuppressed(const UniString& text) override;
  void OnCompassWords(CandidateRecord& candidate) override;
  void AddCityStateTerms() override;
  bool ChooseTermRow(SearchTerm& term, std::int64_t row, std::int64_t column) override;
  bool MatchSuiteWords(SearchTerm& term, std::int64_t row, std::int64_t column,
                       std::int32_t deduction) override;
  bool IsUnitMatchForced(SearchTerm& term, std::int64_t row, std::int64_t column,
                            std::int32_t deduction) override;
  void OnStreetKeyword(SearchTerm& term, const UniString& partText) override;
  bool IsUnitWordKept(UniString& word, const UniString& number) override;
  void ApplyLaneAndAlleyWords(CandidateRecord& result, MatchState& state, std::int32_t flag) override;
  void AdjustResultUnit(CandidateRecord& result, MatchState& state) override;
  void WriteResultElements(CandidateRecord& result, MatchState& state) override;
  void PrepareStreetLevels(CandidateRecord& result, MatchState& state,
                           CandidateAttributes& snapshot) override;
  void AdjustMalaysianStreet(MatchState& state) override;
  bool KeepsReferenceEntry(const MatchState& state, std::uint64_t combination) override;
  void WriteResultBuilding(CandidateRecord& result, MatchState& state,
                           CandidateAttributes& snapshot, CandidateReference& reference) override;
  void CompareRouteValues(CandidateRecord& result, MatchState& state) override;
  bool SummariseTerms() override;
  bool ScorePostBox(std::int32_t& score, SearchTerm& reference, InputTerm& input,
                    std::int32_t& flag) override;

  // The per-match code of the current match summary (NoteTermCode).
  std::uint64_t MatchCode() const { return m_currentAttributes.m_ui64MatchCode; }

 private:
  // The two wildcard patterns of a text of 7 or more characters, tried
  // with `find` until one finds something.
  template <typename Find>
  bool WildcardKeyFallback(const UniString& text, Find find) const;
  // Set once the result-set check widened the search.
  std::uint8_t m_bResultSetWidened = 0;
  // A copy under two bits of rule set 2 (the first guarded), two levels
  // deeper.
  CandidateRecord& AppendTwoBitCopy(const CandidateRecord& candidate, std::uint32_t first,
                                    std::uint32_t second);
  // The last reading of ReadOneOfTwoStreetsAsBuilding: the level-2 street's
  // number given to the level-1 street, then kept as a sub-building.
  bool ReadSecondNumberAsOwn(CandidateRecord& candidate, std::uint64_t s1, std::uint64_t s2);
};

}  // namespace QV

#endif  // QV_PROCESSORS_COUNTRIES_GBR_COUNTRYPROCESSORGBR_H
