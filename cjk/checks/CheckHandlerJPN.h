// CheckHandlerJPN: the check commands of the Japanese machine. Dispatch
// runs the check of the record's command id; every check leaves TOKEN_OK
// (5) with true or TOKEN_ERROR (6) with false in the record's next event,
// and EVALUATE_TOKENS_CMD leaves END_PARSING (7). A command the handler does
// not know (CHECK_PV_LO_DDLO_HNO, CHECK_REST_CMD, CHECK_EMAIL_CMD, ...)
// answers true and changes nothing, so every check command may go to every
// country.
//
// The checks read the record's token list (its active list when the record
// says so), accept or reject the tokens of their element, and store an
// accepted token's text in the output record; on rejection most move the
// line position back so that the machine may try another reading.
//
//     CheckHandlerJPN handler(longLived, perCall);
//     handler.Bind(&workItems, &tokens);
//     record.commandId = 38;            // CHECK_PC_CMD
//     handler.Dispatch(record);         // «1234567» stored as «123-4567»
//
// The dependent-locality check reads the list's scan start as 0 until the
// token list keeps one.
//
// The evaluation command confirms the area tokens against the Japanese
// reference data when the record carries them, runs the shared finishing
// steps and the Japanese rule table, and leaves END_PARSING.
//
// Thread-safety: a member of one processor's parse context.

#ifndef QV_CJK_CHECKS_CHECKHANDLERJPN_H
#define QV_CJK_CHECKS_CHECKHANDLERJPN_H

#include "cjk/checks/CheckHandlers.h"
#include "text/UniString.h"

namespace QV {

class JpnReferenceChecker;

class CheckHandlerJPN final : public CheckHandler {
 public:
  // `work` holds the checks' working texts.
  CheckHandlerJPN(ZBRL::Allocator* allocator, ZBRL::Allocator* work)
      : CheckHandler(allocator), m_work(work) {}

  bool Dispatch(MachineRecord& record) override;

  bool CheckCountry(MachineRecord& record);
  bool CheckPostalCode(MachineRecord& record);
  // Accepts the last prefecture token: a prefecture name in kanji, a short
  // kana name ending in 県, or a romanised name that the prefecture keywords
  // know, after the usual spelling variants (SI for SHI, Y for I, the
  // suffix -KEN left off). A rejected token moves the line position to its
  // start.
  bool CheckPrefecture(MachineRecord& record);
  // Whether a romanised text names a prefecture once its suffix (-FU, -KEN,
  // -DO of Hokkaido, -TO, PREFECTURE) and a trailing "-" are dropped.
  bool IsRomanisedPrefecture(const UniString& text) const;
  bool CheckLocality(MachineRecord& record);
  // Accepts the last dependent locality without digits that covers enough
  // of its text and is short against the line; rejects it in a city whose
  // locality was found as a city while it was found as a town.
  bool CheckDependentLocality(MachineRecord& record);
  // Accepts the block part (DDLO) by the rules of its neighbours: a
  // street, numbers, a building, a company or a contact after it; a block
  // text that repeats its own start is cut back to one copy first.
  bool CheckDoubleDependentLocality(MachineRecord& record);
  bool CheckDeliveryService(MachineRecord& record);
  bool CheckCompany(MachineRecord& record);
  bool CheckContact(MachineRecord& record);
  // Removes a trailing REST token that repeats the postal code, the second
  // number or the end of the dependent street, and takes the characters of a
  // stored postal code out of a trailing REST token that holds them (a
  // postal code inside an area line read as rest); always true.
  bool DropTrailingRest(MachineRecord& record);

  // Decides which of the last street token, the number tokens and their
  // neighbours is the street, the dependent street, the house number, the
  // block or the building (assigned classes, marks, text moved between the
  // number tokens, emptied numbers removed). Fails only when the street
  // cannot keep its role and no marked empty number stands for it; never
  // moves the line position. `evaluating` is set by the evaluation command.
  bool CheckStreet(MachineRecord& record, bool evaluating);

  // Decides which of the number tokens around the street is the dependent
  // street, the house number or the street (assigned classes), splits a
  // third number over an empty second one, and drops a third number that
  // repeats the house number in Kanji numerals (the line position moves
  // back to it). Fails only when no reading fits, the line position moved
  // back to the second number.
  bool CheckHouseNumber(MachineRecord& record);

  // Decide which tokens at the end of the line are the building and the
  // sub-building, and give the numbers among them that belong elsewhere
  // the dependent-street, house-number or street class. The building
  // check may move the line position forward to the building's end and
  // fails only when an empty last building cannot be placed; the
  // sub-building check moves it back to the sub-building when it fails.
  bool CheckBuilding(MachineRecord& record);
  bool CheckSubBuilding(MachineRecord& record);

  // EVALUATE_TOKENS_CMD: the reference pre-step, the trailing REST step,
  // the finishing steps of the CJK handlers with the street check, a last
  // REST token kept as the contact (or the trash), the ward taken as the
  // locality, the stored block moved to the dependent locality, and the
  // rule table. Always true, END_PARSING.
  bool EvaluateTokens(MachineRecord& record);
  // The ward taken as the locality (a district token whose assigned class
  // the ward step made LO) in every result whose rule stored it as the
  // district while no locality was stored: the rows of a district before
  // the numbers store the district under its own class. True when a
  // result changed.
  bool KeepWardAsLocality(MachineRecord& record);
  // Confirms the postal code, municipality, district and the token
  // combinations against the reference data of the record (its callData,
  // a LookupTextTables over the Japanese reference file) and runs the
  // checks the first confirmed combination names. False without reference
  // data; the command does not read the result.
  bool PrepareEvaluation(MachineRecord& record);

  // What the pre-step decided: whether a combination was confirmed, which
  // one settled it (-1, -2, -3 for the street-and-block tests, 1-48 for
  // the combination checks, 0 when none was present) and the check set it
  // ran (1-10; 0 for none).
  struct PreStepOutcome {
    bool confirmed = false;
    std::int32_t decidedBy = 0;
    std::int32_t checkSet = 0;
  };
  // The pre-step after the checker is built: the readers, the three
  // street-and-block tests, the combination checks in order (checks 18-20
  // skipped once the district is settled: a second pass, or a confirmed
  // district with its text), and the check set of the first confirmed one.
  // The first combination present but not confirmed ends it unconfirmed.
  PreStepOutcome RunPreStep(MachineRecord& record, JpnReferenceChecker& checker, UniString& text);
  // Runs check set n (1-10) of the pre-step, its checks in order; nothing
  // for another n.
  void RunCheckSet(MachineRecord& record, std::int32_t n);

  // A postal code of seven digits (after an optional 〒) gets "-" after its
  // third digit unless a hyphen-like character already stands there; any
  // other text is left as it is.
  static UniString& HyphenatePostalCode(UniString& text);
  // Full-width digits become ASCII digits, in place.
  static UniString& FullWidthDigitsToAscii(UniString& text);

  ZBRL::Allocator* GetWorkAllocator() const { return m_work; }

 private:
  // The street check's steps: without a fitting set of roles; the numbers
  // moved down once the first number is the dependent street; the numbers
  // split after a set of roles was assigned.
  bool ResolveStreetWithoutRoles(MachineRecord& record, CjkToken& S, CjkToken& N1,
                                 CjkToken& Sp, bool evaluating);
  bool MoveNumbersDown(MachineRecord& record, CjkToken& S, CjkToken& N1, CjkToken& A,
                       CjkToken& B, CjkToken& C);
  bool SplitNumbersAfterRoles(MachineRecord& record, CjkToken& S);

  ZBRL::Allocator* m_work;
};

}  // namespace QV

#endif  // QV_CJK_CHECKS_CHECKHANDLERJPN_H
