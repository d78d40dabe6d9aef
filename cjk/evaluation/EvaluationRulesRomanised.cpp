// The romanised evaluation body: one table of rules for an address of any
// CJK country read in Latin letters, over every token of the combination
// (whatever its line group). It reads the token references, computes the
// build-time conditions C1-C25 and the Kyoto street flag, and runs the
// table; after a row held, leading marks move from the values of the street,
// number, building and company elements into their third texts and every
// result gets the Kyoto street flag.

#include <iterator>
#include <vector>

#include "cjk/checks/CheckHandlers.h"
#include "cjk/checks/CheckTextHelpers.h"
#include "cjk/checks/EvaluationContext.h"
#include "cjk/evaluation/EvaluationRules.h"
#include "cjk/evaluation/RomanisedRuleRows.h"
#include "cjk/evaluation/RuleTable.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "text/constants/GlobalConstants.h"
#include "text/japanese/JapaneseKeywordConstants.h"

namespace QV {
namespace {

namespace JK = JapaneseKeywordConstants;

// The token slots of one evaluation.
struct Slots {
  explicit Slots(const ParseItemList& tokens)
      : pv(Get(tokens, TOKEN_CLASS_PV)),
        lo(Get(tokens, TOKEN_CLASS_LO)),
        ddlo(Get(tokens, TOKEN_CLASS_DDLO)),
        dlo(Get(tokens, TOKEN_CLASS_DLO)),
        street(Get(tokens, TOKEN_CLASS_STREET)),
        nr1(Get(tokens, TOKEN_CLASS_NR1)),
        lo2(Get(tokens, TOKEN_CLASS_LO, 2)),
        ddlo2(Get(tokens, TOKEN_CLASS_DDLO, 2)),
        nr1third(Get(tokens, TOKEN_CLASS_NR1, 3)) {}

  static const CjkToken& Get(const ParseItemList& tokens, std::int32_t c, std::int32_t n = 1) {
    return ReferencedToken(tokens, RuleTable::Ref{c, n});
  }

  const CjkToken& pv;
  const CjkToken& lo;
  const CjkToken& ddlo;
  const CjkToken& dlo;
  const CjkToken& street;
  const CjkToken& nr1;
  const CjkToken& lo2;
  const CjkToken& ddlo2;
  const CjkToken& nr1third;
};

bool Begins(const CjkToken& t, const UniString& head) {
  return t.HasClass() && t.GetText().StartsWith(head);
}

// MINAMI, KITA or HIGASHI at the start of the text.
bool BeginsWithDirection(const CjkToken& t) {
  return Begins(t, JK::g_kusMINAMIL) || Begins(t, JK::g_kusKITAL) ||
         Begins(t, JK::g_kusHIGASHIL);
}

bool Equals(const CjkToken& t, const UniString& word) {
  return t.HasClass() && CheckText::SameText(t.GetText(), word);
}

bool Ends(const CjkToken& t, const UniString& tail) {
  return t.HasClass() && !tail.IsEmpty() && t.GetText().EndsWith(tail);
}

bool AllDigits(const CjkToken& t) { return CheckText::IsDigitText(t.GetText()); }

// An ASCII, Roman or full-width numeral first.
bool BeginsWithNumeral(const CjkToken& t) {
  if (!t.HasClass() || t.GetText().IsEmpty()) return false;
  const std::uint32_t c = t.GetText().CodePointAt(0);
  return (c >= 0x30 && c <= 0x39) || (c >= 0x2160 && c <= 0x217F) || (c >= 0xFF10 && c <= 0xFF19);
}

std::int32_t Group(const CjkToken& t) { return t.GetMatchInfo().GetGroup(); }

void ComputeConditions(const Slots& s, bool (&c)[kRomanisedConditionCount]) {
  const bool noArea = !s.lo.HasClass() && !s.dlo.HasClass() && !s.street.HasClass();
  const bool blockAndStreet = s.ddlo.HasClass() && s.street.HasClass();
  c[0] = Ends(s.dlo, JK::g_kusKU) && s.dlo.GetMatchInfo().GetMatchingWeight() == 1;
  c[1] = !s.ddlo.GetSecondText().IsEmpty();
  c[2] = !s.lo.GetSecondText().IsEmpty();
  c[3] = !s.pv.GetSecondText().IsEmpty();
  c[4] = Ends(s.lo2, ConstString(ConstStringPos::usSHI));
  c[5] = !s.ddlo2.GetSecondText().IsEmpty();
  c[6] = BeginsWithDirection(s.street);
  c[7] = !s.street.IsChomeSeen();
  c[8] = s.street.HasClass();
  c[9] = blockAndStreet && Group(s.ddlo) == Group(s.street) + 1;
  c[10] = blockAndStreet && Group(s.street) == Group(s.ddlo) + 1;
  c[11] = s.nr1.HasClass() && AllDigits(s.nr1);
  c[12] = Begins(s.lo, JK::g_kusKYOTOL) || Begins(s.pv, JK::g_kusKYOTOL);
  c[13] = Equals(s.street, JK::g_kusAZA);
  c[14] = BeginsWithDirection(s.ddlo);
  c[15] = s.nr1third.HasClass();
  c[16] = s.nr1.HasClass() && !AllDigits(s.nr1);
  c[17] = BeginsWithNumeral(s.street);
  c[18] = Equals(s.ddlo2, JK::g_kusNISHIL);
  c[19] = noArea;
  c[20] = !s.lo.HasClass() && !s.dlo.HasClass();
  c[21] = !s.dlo.HasClass();
  c[22] = s.ddlo.IsMarked() && s.nr1.IsMarked() && AllDigits(s.nr1);
  c[23] = noArea;
  c[24] = s.lo.HasClass() && s.street.HasClass() && s.lo.GetMatchInfo().GetStart() == 0 &&
          Group(s.lo) == 1 && Group(s.street) == 0;
}

// The rows and sub-lists of both halves, joined once.
struct JoinedRows {
  JoinedRows() {
    for (const RomanisedRuleRows& half : {RomanisedRulesFirstHalf(), RomanisedRulesSecondHalf()}) {
      rows.insert(rows.end(), half.rows, half.rows + half.rowCount);
      subLists.insert(subLists.end(), half.subLists, half.subLists + half.subListCount);
    }
  }
  std::vector<RuleTableRow> rows;
  std::vector<RuleTableSubList> subLists;
};

}  // namespace

void RomanisedConditions(const ParseItemList& tokens,
                         bool (&conditions)[kRomanisedConditionCount]) {
  ComputeConditions(Slots(tokens), conditions);
}

const RuleTable& RomanisedRuleTable() {
  static const JoinedRows joined;
  static const RuleTable table(joined.rows.data(), joined.rows.size(), joined.subLists.data(),
                               joined.subLists.size());
  return table;
}

void EvaluateTokensRomanised(EvaluationContext& context, CheckHandler& handler) {
  if (context.item == nullptr || context.tokens == nullptr) return;
  const ParseItemList& tokens = *context.tokens;
  const Slots slots(tokens);
  const bool kyotoStreet = CheckHandler::IsKyotoStreetPair(slots.lo, slots.street);
  bool conditions[kRomanisedConditionCount];
  ComputeConditions(slots, conditions);
  MachineRecord& record = *context.item;
  if (RunRuleTable(RomanisedRuleTable(), context.allocator, &handler, record, tokens, conditions,
                   kRomanisedConditionCount, true)) {
    for (std::int32_t c : {TOKEN_CLASS_STREET, TOKEN_CLASS_DEPST, TOKEN_CLASS_HNO,
                           TOKEN_CLASS_BLDG, TOKEN_CLASS_SBLDG, TOKEN_CLASS_CMP}) {
      handler.StripSlotPrefixAll(c, true);
    }
    handler.SetResultFlagAll(kyotoStreet ? 1 : 0);
  }
  record.nextEvent = CheckHandler::kTokenOk;
}

}  // namespace QV
