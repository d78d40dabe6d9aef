// CheckHandlerRomanised: the check commands of an address read in Latin
// letters (the machine's multi-line flag 1), whatever the country: every
// word list, suffix and constant is Japanese romaji (lexicon keys carry
// "JPN"; HOKKAIDO, -KEN, -SHI, -KU, -MACHI, OAZA, JO), so it is in effect
// the handler of romanised Japanese addresses. Its element checks answer
// NEXT_LINE (10) with true or TOKEN_ERROR (6) with false; commands it does
// not run answer true and leave the event alone.
//
//     CheckHandlerRomanised handler(longLived, perCall);
//     handler.Bind(&workItems, &tokens);
//     record.commandId = 39;                  // CHECK_PV_CMD
//     handler.Dispatch(record);               // [PV «13»]: «TOKYO» stored, event 10
//
// The lexicon helpers work on copies built on the second allocator and
// never change their input.
//
// Thread-safety: a member of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERROMANISED_H
#define QV_CJK_CHECKS_CHECKHANDLERROMANISED_H

#include <cstdint>

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/PredicateExpr.h"
#include "cjk/checks/RomanisedReferenceLookup.h"
#include "cjk/machine/TokenPredicates.h"
#include "text/UniString.h"

namespace QV {

class CheckHandlerRomanised final : public CheckHandler {
 public:
  static constexpr std::int32_t kNextLine = 10;

  // `strings` holds every temporary string of the checks and helpers.
  CheckHandlerRomanised(ZBRL::Allocator* allocator, ZBRL::Allocator* strings)
      : CheckHandler(allocator), m_pStringAllocator(strings) {}

  bool Dispatch(MachineRecord& record) override;

  bool CheckCountry(MachineRecord& record);
  bool CheckPostalCode(MachineRecord& record);
  bool CheckProvince(MachineRecord& record);
  bool CheckBuilding(MachineRecord& record);
  // Assigns STREET, DEPST, HNO (and in a few readings DDLO, BLDG, SBLDG or
  // TRASH) to the last STREET and number tokens. Three readings settle
  // without an event; the failure moves the position to the last NR2.
  bool CheckHouseNumber(MachineRecord& record);
  // Assigns STREET, DEPST, DDLO, BLDG or POBOX_DESC to the last STREET and
  // NR1 tokens by the class runs around them; a street of "AZA" before
  // another goes in front of it as a block area.
  bool CheckStreet(MachineRecord& record);
  // Which DLO token is the ward or town (a Tokyo ward may be the locality,
  // a REST token the dependent locality); the validation flag lets it
  // rewrite WARD as KU in the token.
  bool CheckDependentLocality(MachineRecord& record);
  // Which LO token names the municipality, its romaji form repaired with
  // the validation flag; a failure removes the last LO of the line when
  // `removeOnFailure`.
  bool CheckLocality(MachineRecord& record, bool removeOnFailure);
  // The room or unit token, with the building tokens around it repaired
  // (a building read twice, joined building texts, numbers around it).
  bool CheckSubBuilding(MachineRecord& record);
  // Whether the last DDLO token is the block area (DDLO), the dependent
  // locality (DLO) or nothing (TRASH); joins OAZA and KU fragments, moves a
  // CHO ending, reads a DDLO of the next line as a building, and sets
  // repaired romaji forms as second texts.
  bool CheckDoubleDependentLocality(MachineRecord& record);

  // ---- Evaluation ----
  // EVALUATE_TOKENS_CMD: the reference pass (when the record's call data
  // is a LookupTextTables of the Japanese file), duplicate REST tokens
  // dropped, the finishing steps, a prefecture that is also a city
  // (OSAKA, KYOTO, NIIGATA become LO ...SHI), the trailing REST, then the
  // romanised rule table (EvaluateTokensRomanised) writes the readings;
  // always END_PARSING and true.
  bool Evaluate(MachineRecord& record);
  bool DropDuplicateRest(MachineRecord& record);
  void DropRestOverParsedText(MachineRecord& record);
  bool MatchReference(MachineRecord& record);
  // Variant 0: the text + "JO" when it ends in a digit; 1: the text; 2:
  // "OAZA" + the text (unless it begins so); none beyond.
  static bool BuildMatchVariant(std::uint32_t j, const UniString& text, UniString& out);
  bool MatchWithVariants(RomanisedReferenceLookup& lookup, const UniString& text, bool firstStage,
                         RomanisedReferenceLookup::LookupResult& result, const UniString& extra);
  bool MatchInCandidateSet(RomanisedReferenceLookup& lookup, const UniString& text,
                           RomanisedReferenceLookup::LookupResult& result, const UniString& extra);
  bool MatchLastDdlo(RomanisedReferenceLookup& lookup, bool firstStage,
                     RomanisedReferenceLookup::LookupResult& result);
  bool RematchLastDdlo(RomanisedReferenceLookup& lookup, RomanisedReferenceLookup::LookupResult& result);
  bool MatchDdloWithNumber(RomanisedReferenceLookup& lookup,
                           RomanisedReferenceLookup::LookupResult& result);
  bool MatchDdloCombination(RomanisedReferenceLookup& lookup, bool firstStage,
                            RomanisedReferenceLookup::LookupResult& result);
  bool CheckDeliveryService(MachineRecord& record);
  bool CheckCompany(MachineRecord& record);
  bool CheckContact(MachineRecord& record);

  // ---- Lexicon and suffix helpers ----
  // Kind 1 municipality (keyword table 4), 2 ward (5, then 4), 3 town (6);
  // any other kind false without a lookup.
  bool IsLexiconWord(const UniString& text, std::int32_t kind) const;
  bool IsKind3LexiconWord(const UniString& text) const { return IsLexiconWord(text, 3); }
  // A prefecture name once its suffix (-FU, -KEN, the DO of HOKAIDO, -TO,
  // PREFECTURE) and a trailing "-" are cut: "KYOTO" is looked up as KYO.
  bool IsPrefectureName(const UniString& text) const;
  // The lexicon's district (GUN), city (SHI) or ward (KU) form of a
  // municipality name into `out`; false, `out` the trimmed text, when none.
  bool FindMunicipalityForm(const UniString& text, UniString& out) const;
  bool IsWardName(const UniString& text) const;

  std::uint32_t MatchVariantCount() const { return m_nMatchVariants; }

 private:
  UniString Copy(const UniString& text) const { return UniString(m_pStringAllocator, text); }
  static bool SameText(const UniString& a, const UniString& b) {
    return a.GetUnitLength() == b.GetUnitLength() && a.StartsWith(b);
  }
  bool InKeywordTable(UniString& word, std::int32_t table) const;
  // Token tests and run elements of the checks, built on the string
  // allocator: a token of class c; c as an element of a class run; a
  // token that ends before u begins; a token of line g; an optional c.
  Expr IsClass(std::int32_t c) const;
  Expr Run(std::int32_t c) const;
  Expr EndsBefore(const CjkToken& u) const;
  Expr OnLine(std::int32_t g) const;
  Expr Optional(std::int32_t c) const;
  // The class run occurs in the record's list, its tokens on line `group`
  // (any line for a negative group).
  bool Holds(const MachineRecord& record, const TokenPredicate& pattern, std::int32_t group) const;
  bool Holds(const MachineRecord& record, const Expr& run, std::int32_t group) const {
    return Holds(record, run.Node(), group);
  }

  // ---- What the check bodies share ----
  // The checks change the tokens they find in the record's list.
  static CjkToken& Writable(const CjkToken& token) { return const_cast<CjkToken&>(token); }
  // The n-th token from the end that passes `test` (the list's empty token
  // when none); the second looks only as far back as the record's new items.
  static CjkToken& FindFromEnd(const Expr& test, const MachineRecord& record, std::int32_t n) {
    return Writable(FindTokenFromEnd(test.Node(), record, n));
  }
  static CjkToken& FindNewFromEnd(const Expr& test, const MachineRecord& record, std::int32_t n) {
    return Writable(FindNewTokenFromEnd(test.Node(), record, n));
  }
  // The token of item k of class c's index list; the list's empty token
  // when there is none.
  static CjkToken& IndexedToken(const ParseItemList& list, std::int32_t c, std::int32_t k);
  // NEXT_LINE with true, TOKEN_ERROR with false; `ok` returned.
  static bool Verdict(MachineRecord& record, bool ok);
  static bool Settle(MachineRecord& record) { return Verdict(record, true); }
  // The token takes the text and its length as the match length (the
  // length even when the token has no class to take the text).
  static void SetTextAndLength(CjkToken& token, const UniString& text);
  // `from`'s text joins `to`'s, in front of it or behind it; `from` is
  // left empty.
  static void JoinTexts(CjkToken& from, CjkToken& to, bool inFront);
  // Working texts: trimmed when they hold a space; `ending` cut when the
  // text ends with it (true then).
  static void TrimWhenSpaced(UniString& text);
  static bool CutEnding(UniString& text, const char* ending);

  ZBRL::Allocator* m_pStringAllocator;
  std::uint32_t m_nMatchVariants = 3;
};

// Appends the suffix to the target unless the target ends with it; a
// target ending in "-" + suffix loses the hyphen instead. True only when
// the suffix was appended: "SHI" on "OSAKA-SHI" gives OSAKASHI (false), on
// "OSAKA" OSAKASHI (true).
bool AttachAsSuffix(const UniString& suffix, UniString& target);

// The text ends with a romaji chome word: CHO-ME, CHOUME, CHROME, CHOME or
// CHONG.
bool EndsWithChomeWord(const UniString& text);

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERROMANISED_H
