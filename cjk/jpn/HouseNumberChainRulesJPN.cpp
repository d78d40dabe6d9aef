// The house-number rules for the whole chome-ban-go sequence in Kanji and
// Kana text (Rule1) and in Latin text (Rule1L), with the building-like
// names that keep a sequence from starting.

#include "cjk/jpn/HouseNumberRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBuildingKeywords.h"
#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"

namespace QV {

// Joins the parts built by BuildMarkerRules and BuildFirstPartRules into two start rules, Rule1
// and Rule1L, so both of those must have run first. Text that may look like a building is
// described first, then the first part, then the banchi and go parts, and last the rules that
// chain them. WholeLatin() divides the work: Rule1 refuses such text and Rule1L demands it.
void HouseNumberGrammarJPN::RuleSet::BuildChainRules() {
  namespace H = JapaneseHouseNumberKeywords;
  namespace B = JapaneseBuildingKeywords;
  constexpr std::int32_t NR1 = TOKEN_CLASS_NR1;
  constexpr std::int32_t NR2 = TOKEN_CLASS_NR2;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;
  constexpr std::uint32_t kAny = JapaneseRuleBuilder::kNoUpperBound;

  ALPHA_HYPHEN_NUM.emplace(rules, "ALPHA_HYPHEN_NUM",
                           b.Alpha(false) >> Hy() >> (b.Alpha(true) ^ N(5)));
  ALPHA_NUM.emplace(rules, "ALPHA_NUM", b.Alpha(false) >> N(5));
  // Scans a short stretch for a building-like name, such as A-5 or A5. The scan also stops at a
  // plain pair like 5-3, where none of the closing alternatives fits, so the rule fails there and
  // Rule1 is free to read the pair as a house number.
  BLDG_MAYBE.emplace(
      rules, "BLDG_MAYBE",
      b.Until(~((SPACE->Ref() >> ALPHA_HYPHEN_NUM->Ref()) ^ ALPHA_HYPHEN_NUM->Ref() ^
                ALPHA_NUM->Ref() ^ W(B::g_kusHAUSU_KANA) ^ Eol1() ^ W(H::g_kusPostalSign) ^
                (N(5) >> Hy() >> N(5) >> ++~ALPHA_NUM->Ref())),
              10, false) >>
          (ALPHA_HYPHEN_NUM->Ref() ^ ALPHA_NUM->Ref() ^ W(B::g_kusHAUSU_KANA)));
  RuleNr1.emplace(rules, "RuleNr1",
                  Rule13->Ref() ^ DSTRule1_1->Ref() ^ DSTRule1_2->Ref() ^ DSTRule1_3->Ref() ^
                      DSTRule1_4->Ref());
  // A K() number may open this part only with a go marker behind it. The parts in the large
  // bracket are optional, so the closing MinMax is what sets a lower bound of one.
  RuleNr2Nr3.emplace(
      rules, "RuleNr2Nr3",
      head(NR2, info("HouseNumber_1", PERFECT, "LR")) >>
          ++~(N(4) >> (GOSHITSU_CJK->Ref() ^ W(H::g_kusGaiKu) ^ GOTO_CJK->Ref())) >>
          ++~(K() >> ++~GO_CJK->Ref()) >>
          (!Rule1_BAN->Ref() >>
           !((++(HIDARI->Ref() ^ (NumberSeparator->Ref() >> K())) >> Rule1_3->Ref()) ^
             ((Rule1_2->Ref() ^ (!(SPACE->Ref() >> ++N(5)) >> Rule1_1->Ref())) >>
              !Rule1_3->Ref())) >>
           !WP(6, H::g_kusSaki) >> !W(H::g_kusKu) >> !W(H::g_kusSoto) >> !W(H::g_kusBanchi)) >>
          b.MinMax(1, kAny));
  Rule1.emplace(rules, "Rule1",
                ++~WholeLatin() >> ++~Eol0() >> ++~Housing->Ref() >> ++~BLDG_MAYBE->Ref() >>
                    ((RuleNr1->Ref() >> !RuleNr2Nr3->Ref()) ^ RuleNr2Nr3->Ref()));

  // Rule1L, its first parts, then its house-number part.
  const RuleExpr numberOrKanji = N(4) ^ K();
  // The Diff drops a number that is followed by a hyphen and another number or by a banchi word:
  // 3CHOME can be the first part, 5BANCHI and the 5 of 5-3 cannot.
  const RuleExpr firstNumber =
      head(NR1, info("Street_1_1L", PERFECT, "LR")) >>
      JapaneseRuleBuilder::Diff(
          numberOrKanji,
          numberOrKanji >> (oWithoutBanExprL->Ref() || (Hy() >> N(5)) || Geo())) >>
      ((oBanWariExprL->Ref() ^
        (!(W(u"BAN") || W(u"KUMI") || W(u"CHIWARI") || W(u"SEN") || CHOMEL->Ref()) >>
         !DirectionHint())) >>
       !W(u"GO"));
  const RuleExpr firstName =
      head(NR1, info("Street_1_2L", PERFECT, "LR")) >> !Skip(Hy()) >>
      Until(~(Hy() || N(5) || W(H::g_kusPostalSign) || W(u"BIRU")), 20) >>
      head(NR2, info("HouseNumber_1L", PERFECT, "LR")) >> N(4) >> ++~(Hy() || N(5));
  const RuleExpr banchiForm =
      (numberOrKanji >> (W(u"BANCHI") ^ W(u"BANKOCHI")) >>
       !(b.OrderingSymbol(false) >> (NW(4, u"GO") ^ N(4)))) ^
      ((numberOrKanji >> W(u"BAN")) || W(u"SEKI") || W(u"WARI") || NW(4, u"KUMI") ||
       NW(4, u"CHIWARI")) ^
      (Hy() >> b.OrderingSymbol(false));
  // The Diff keeps an ordering symbol from being taken where the word BIRU begins at the same
  // place.
  const RuleExpr goForm =
      (NW(4, u"GO") >> !W(u"MURO")) ^ NW(4, H::g_kusChi) ^
      ((~At(u" ") || ~W(u"CHIKAGAI") || ~N(3)) >>
       JapaneseRuleBuilder::Diff(~KanaSymbol() >> b.OrderingSymbol(false),
                                 ~KanaSymbol() >> W(u"BIRU")));
  // What follows the opening peek is optional, so the peek for a hyphen and a number is what keeps
  // this part from matching just anywhere.
  const RuleExpr houseNumberPart =
      head(NR2, info("HouseNumber_1L", PERFECT, "LR")) >>
      (++(Hy() >> N(5)) >> !Skip(Hy()) >> !banchiForm >> !DirectionHint() >>
       !(!(JapaneseRuleBuilder::Diff(Hy(), Hy() >> N(4)) ^ (NO_LATIN->Ref() >> !N(3))) ||
         goForm) >>
       !(oNumberPartL->Ref() ^ (N(4) >> ++~(Hy() >> N(4)))) >> !WP(20, u"SAKI") >> !W(u"KU") >>
       !W(u"SOTO") >> !W(u"BANCHI"));
  // For 3CHOME-5, firstNumber takes 3CHOME as NR1 and houseNumberPart takes -5 as NR2.
  Rule1L.emplace(rules, "Rule1L",
                 ++WholeLatin() >> !SkipComma->Ref() >> ++~(Hy() >> N(5)) >>
                     !(firstNumber ^ firstName) >> houseNumberPart);
}

}  // namespace QV
