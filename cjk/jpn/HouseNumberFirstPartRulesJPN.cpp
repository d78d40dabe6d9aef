// The house-number rules for the first number and its block word, the name
// and dai first parts, and the banchi and go parts of a sequence.

#include "cjk/jpn/HouseNumberRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"

namespace QV {

// Builds the pieces from which BuildChainRules assembles a house number. ARABIC_NUM and KANJI_NUM
// feed Rule13, which with the four DSTRule1 forms yields the NR1 part. Rule1_BAN, Rule1_1 and
// Rule1_2 describe the banchi and go text, and Rule1_3 opens the NR3 token. The code refers to
// marker rules such as SPACE, GO_CJK and oNumberPart, so BuildMarkerRules must have run before it.
// Within the function too, a rule has to be emplaced before another one takes its Ref().
void HouseNumberGrammarJPN::RuleSet::BuildFirstPartRules() {
  namespace H = JapaneseHouseNumberKeywords;
  using JapaneseBuildingHints::s_akusBuildingHintsSorted;
  using JapaneseBuildingHints::s_kstBuildingHintsSortedCount;
  constexpr std::int32_t NR1 = TOKEN_CLASS_NR1;
  constexpr std::int32_t NR3 = TOKEN_CLASS_NR3;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;
  // Gives a new expression at each call, because DSTRule1_2 needs the list twice: once to stop its
  // scan and once to take the word found there.
  const auto buildingWord = [this]() {
    return b.List(s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true);
  };

  // The first number and its block word.
  oWithoutBanExpr.emplace(rules, "oWithoutBanExpr",
                          W(H::g_kusBanKochi) ^ (BAN_CJK->Ref() >> W(H::g_kusSeki)) ^
                              W(H::g_kusBanNoUchi));
  // Ban and wari are taken as one unit. RULE13_SUFFIX1 has no wari, so through it the ban would be
  // taken and the wari left over.
  oBanWariExpr.emplace(rules, "oBanWariExpr", BAN_CJK->Ref() >> W(H::g_kusWari));
  // Words that show a number to be no first part. Plain BAN is not among them, so firstNumber in
  // Rule1L accepts 5BAN but refuses 5BANCHI. Unlike oWithoutBanExpr, this list also holds the
  // plain banchi word.
  oWithoutBanExprL.emplace(rules, "oWithoutBanExprL",
                           W(u"BANKOCHI") ^ W(u"BANCHI") ^ (W(u"BAN") >> W(u"SEKI")));
  oBanWariExprL.emplace(rules, "oBanWariExprL", W(u"BAN") >> W(u"WARI"));
  RULE13_SUFFIX1.emplace(
      rules, "RULE13_SUFFIX1",
      ((BANCHI_CJK->Ref() || (BAN_CJK->Ref() >> !W(H::g_kusMachi)) ||
        (NumberSeparator->Ref() >> W(H::g_kusMachi)) || W(H::g_kusKumi) || W(H::g_kusChiWari) ||
        (!GO_CJK->Ref() >> W(H::g_kusSen)) || W(H::g_kusJou) || W(H::g_kusGaiKu)) >>
       !(DirectionHint() ^ Geo())) ^
          ((W(H::g_kusChome) ^ W(H::g_kusChou)) >>
           !(W(H::g_kusKAMI) ^ W(H::g_kusSHIMO) ^ (++~W(H::g_kusTokyoBldg) >> Geo()))) ^
          (++~(GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref()) >> GO_CJK->Ref() >> !Geo()));
  // The ku word counts when a number, blank, hyphen or Eol0 comes next. Before other text it is
  // left alone, since it may begin a name. The peek leaves what follows for the next rule.
  RULE13_SUFFIX2_1.emplace(rules, "RULE13_SUFFIX2_1",
                           W(H::g_kusKu) >> ++(N(5) ^ SPACE->Ref() ^ Hy() ^ Eol0()));
  // A go marker with a hyphen or left word and a number behind it is refused, because the sequence
  // still goes on there.
  RULE13_SUFFIX2_2.emplace(
      rules, "RULE13_SUFFIX2_2",
      ++~(GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref()) >> GO_CJK->Ref() >>
          ++~((Hy() ^ W(H::g_kusHidariShisenOku) ^ W(H::g_kusHidari)) >> N(5)));
  // The first Diff argument refuses a number with a room marker behind it, the second takes out
  // numbers followed by a building marker, a Geo() word or one of the oWithoutBanExpr words. The
  // suffixes after it are optional, so a bare number passes.
  ARABIC_NUM.emplace(
      rules, "ARABIC_NUM",
      JapaneseRuleBuilder::Diff(!Geo() >> N(5) >> ++~GOSHITSU_CJK->Ref(),
                                !Geo() >> N(5) >>
                                    (oWithoutBanExpr->Ref() || Geo() || GOTO_CJK->Ref())) >>
          ((oBanWariExpr->Ref() ^ !RULE13_SUFFIX1->Ref()) >>
           (RULE13_SUFFIX2_1->Ref() ^ !RULE13_SUFFIX2_2->Ref())));
  // KANJI_NUM peeks at this. When a second K() is joined by a hyphen or no word, a further no word
  // may follow it only if yet another K() comes next; otherwise that no word would link to a name.
  KANJI_SUFFIX.emplace(
      rules, "KANJI_SUFFIX",
      Eol1() ^ SPACE->Ref() ^ BANCHI_CJK->Ref() ^ BAN_CJK->Ref() ^
          ((Hy() ^ NoSuffix->Ref()) >> K() >> ++~(NoSuffix->Ref() >> ++~K()) >>
           (Eol1() ^ SPACE->Ref() ^ ++~K())));
  // Stricter than ARABIC_NUM: kanji numerals also occur inside ordinary names, so the text behind
  // the number must first pass the KANJI_SUFFIX peek.
  KANJI_NUM.emplace(
      rules, "KANJI_NUM",
      JapaneseRuleBuilder::Diff(!Geo() >> (K() >> ++~(NoSuffix->Ref() >> ~K())) >>
                                    ++~GOSHITSU_CJK->Ref() >> ++KANJI_SUFFIX->Ref(),
                                !Geo() >> K() >>
                                    (oWithoutBanExpr->Ref() || Geo() || GOTO_CJK->Ref())) >>
          ((oBanWariExpr->Ref() ^ RULE13_SUFFIX1->Ref() ^ ++Hy() ^ ++~K() ^
            (RULE13_SUFFIX2_1->Ref() ^ RULE13_SUFFIX2_2->Ref()) ^ ++NumberSeparator->Ref()) >>
           (RULE13_SUFFIX2_1->Ref() ^ !RULE13_SUFFIX2_2->Ref())));
  // A leading hyphen is allowed before ARABIC_NUM but not before KANJI_NUM.
  Rule13.emplace(rules, "Rule13",
                 head(NR1, info("Street_13_1", PERFECT, "LR")) >> b.Spaces() >>
                     ((!Hy() >> ARABIC_NUM->Ref()) ^ KANJI_NUM->Ref()));
  // Used as the stop of the scan in WORD_RESIDENCE and again to take the text. The scan therefore
  // stops where the residence word, an optional letter and a number fit together, not at the
  // residence word alone.
  const auto residenceTail = [&]() {
    return W(H::g_kusRejidensu) >> !b.Alpha(true) >> N(5);
  };
  // DSTRule1_2 refuses text that fits this, so that the number behind a residence name is not read
  // as part of the address sequence.
  WORD_RESIDENCE.emplace(rules, "WORD_RESIDENCE",
                         Until(~SPACE->Ref(), 15) >> SPACE->Ref() >> Until(~residenceTail(), 15) >>
                             residenceTail());
  // Stands in for a number: DSTRule1_2Part3 ends its name scan here, and Rule1_2 accepts it where
  // a go part is expected.
  NO_OFFICAL_ADDRESS.emplace(rules, "NO_OFFICAL_ADDRESS",
                             W(H::g_kusKanMuBanchi) ^ W(H::g_kusMUBANCHI));
  // The closing peek demands another number, directly or behind a hyphen or left word. In 5-3 the
  // 5 becomes NR1 and -3 is left for RuleNr2Nr3; a lone 5 does not match.
  DSTRule1_1.emplace(
      rules, "DSTRule1_1",
      head(NR1, info("Street_1_1a", PERFECT, "LR")) >>
          JapaneseRuleBuilder::Diff(
              !Geo() >> (N(5) ^ K()),
              !Geo() >> (N(5) ^ K()) >>
                  ((W(H::g_kusBanKochi) ^ W(H::g_kusBanchi)) || Geo())) >>
          ((oBanWariExpr->Ref() ^
            !((!((BAN_CJK->Ref() >> !W(H::g_kusSeki)) || W(H::g_kusKumi) || W(H::g_kusChiWari) ||
                 W(H::g_kusSen) || (W(H::g_kusChome) ^ W(H::g_kusChou)) || W(H::g_kusJou) ||
                 W(H::g_kusGaiKu)) >>
               !(DirectionHint() ^ Geo())))) >>
           !GO_CJK->Ref() >> !Geo() >>
           ++(((Hy() ^ W(H::g_kusHidariShisenOku) ^ W(H::g_kusHidari)) >> N(5)) ^ N(5))));

  // The name and dai first parts.
  DSTRule1_2Part1.emplace(
      rules, "DSTRule1_2Part1",
      N(4) >> ++~(GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref() ^ BANCHI_CJK->Ref() ^ GO_CJK->Ref()) >>
          !((BAN_CJK->Ref() >> !W(H::g_kusSeki)) || (W(H::g_kusKu) >> ++(N(5) ^ Hy() ^ Eol1())) ||
            W(H::g_kusKumi) || W(H::g_kusChiWari) || W(H::g_kusSen) ||
            (W(H::g_kusChome) ^ W(H::g_kusChou)) || W(H::g_kusJou) || W(H::g_kusGaiKu)));
  DSTRule1_2Part2.emplace(rules, "DSTRule1_2Part2",
                          W(H::g_kusDai) >> N(4) >> ++~(GOSHITSU_CJK->Ref() ^ BANCHI_CJK->Ref()) >>
                              W(H::g_kusBu));
  // The number is peeked at, not taken, so DSTRule1_2Part3 can add the symbol and no word to the
  // name and leave the number to the next part.
  KANASYMBOL_NOSUFFIX.emplace(rules, "KANASYMBOL_NOSUFFIX",
                              KanaSymbol() >> NoSuffix->Ref() >> ++(N(5) ^ K()));
  // Scans a name and stops before anything that may start a number part. Blanks are skipped inside
  // the scan rather than ending it. The scan also halts before KANASYMBOL_NOSUFFIX, so that piece
  // is added to the name afterwards.
  DSTRule1_2Part3.emplace(
      rules, "DSTRule1_2Part3",
      Until(~(ORDER_SYMBOL_HYPHEN->Ref() ^ N(5) ^ W(H::g_kusPostalSign) ^
              NO_OFFICAL_ADDRESS->Ref() ^ (Geo() >> ++N(5)) ^
              (W(H::g_kusBiru) ^ W(H::g_kusBiru2)) ^ W(H::g_kusDai) ^
              KANASYMBOL_NOSUFFIX->Ref() ^ (NoSuffix->Ref() >> ++(N(5) ^ K())) ^
              (Hy() >> ++(N(5) ^ K()))) ||
                Skip(SPACE->Ref()),
            20) >>
          !KANASYMBOL_NOSUFFIX->Ref());
  // The refusals come before the name scan, since DSTRule1_2Part3 accepts almost any words and
  // would swallow a building or residence name. The number behind the name is optional and gets
  // its own info, Street_1_2b, apart from the Street_1_2a of the name.
  DSTRule1_2.emplace(
      rules, "DSTRule1_2",
      head(NR1, info("Street_1_2a", PERFECT, "LR")) >>
          ++~(W(H::g_kusHidariShisenOku) ^
              (!Until(~(N(5) ^ buildingWord()), 30) >> buildingWord() >>
               !b.WithPrefix(15, s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true,
                             true) >>
               b.MinMax(3, JapaneseRuleBuilder::kNoUpperBound))) >>
          ++~((SPACE->Ref() >> DSTRule1_2Part3->Ref() >> N(5) >> ++~W(H::g_kusChome)) ^
              WORD_RESIDENCE->Ref()) >>
          DSTRule1_2Part3->Ref() >> !(Geo() >> ++N(5)) >>
          !((b.Assign(NR1, true) || b.Base(info("Street_1_2b", PERFECT, "LR"))) >>
            (DSTRule1_2Part1->Ref() ^ DSTRule1_2Part2->Ref())));
  // Needs a number next but leaves it untaken for the following part. DSTRule1_4 has no such
  // demand, because its closing word already marks the end.
  DSTRule1_3.emplace(rules, "DSTRule1_3",
                     head(NR1, info("Street_1_3", PERFECT, "LR")) >> W(H::g_kusDai) >> K() >>
                         ++~(GOSHITSU_CJK->Ref() ^ BANCHI_CJK->Ref()) >> ++N(5));
  DSTRule1_4.emplace(rules, "DSTRule1_4",
                     head(NR1, info("Street_1_4", PERFECT, "LR")) >> W(H::g_kusDai) >>
                         (N(5) ^ K()) >> ++~(GOSHITSU_CJK->Ref() ^ BANCHI_CJK->Ref()) >>
                         W(H::g_kusKISEN));

  // The banchi and go parts.
  NOT_GOTO.emplace(rules, "NOT_GOTO",
                   ++~(GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref() ^ W(H::g_kusTO)));
  // Takes no text. A floor word blocks the number before it only if Eol1 or a blank follows the
  // floor word.
  NOT_FLOOR_DESCR.emplace(rules, "NOT_FLOOR_DESCR",
                          ++~(FLOOR_DESCR->Ref() >> (Eol1() ^ SPACE->Ref())));
  ORDER_SYM_SPACE.emplace(rules, "ORDER_SYM_SPACE", b.OrderingSymbol(false) >> ++SPACE->Ref());
  // After a blank, an ordering symbol could as well begin a building name, so a hyphen and number
  // must follow it.
  SPACE_ORDER_SYM.emplace(rules, "SPACE_ORDER_SYM",
                          SPACE->Ref() >> b.OrderingSymbol(false) >> ++(Hy() >> N(5)));
  // In the last alternative, an ordering symbol behind a separator needs a blank, Eol1 or hyphen
  // next, otherwise it may be the start of a word.
  Rule1_BAN.emplace(
      rules, "Rule1_BAN",
      (((N(4) ^ K()) >> (W(H::g_kusBanNoUchi) ^ W(H::g_kusBanchi) ^ W(H::g_kusBanKochi)) >>
        !(b.OrderingSymbol(false) >> (NW(4, H::g_kusGo) ^ NW(4, H::g_kusGO_KANA) ^ N(4)))) ^
       (((N(4) ^ K()) >> (W(H::g_kusBanNoUchi) ^ BANCHI_CJK->Ref() ^ BAN_CJK->Ref())) ||
        W(H::g_kusSeki) || W(H::g_kusWari) || NW(4, H::g_kusKumi) || NW(4, H::g_kusChiWari)) ^
       (NumberSeparator->Ref() >>
        (K() ^ (b.OrderingSymbol(false) >> ++(SPACE->Ref() ^ Eol1() ^ Hy()))))) >>
          !DirectionHint());
  // One ordering symbol may precede the number part. If a second follows, directly or after a
  // hyphen, the symbol is not taken and oNumberPart has to fit from the start.
  Rule1_1.emplace(rules, "Rule1_1",
                  ++~(N(4) >> GOSHITSU_CJK->Ref()) >>
                      (!(b.OrderingSymbol(true) >> ++~(!Hy() >> b.OrderingSymbol(true))) >>
                       oNumberPart->Ref()));
  // Used on both sides of the Diff in Rule1_2, so the building name to exclude is tested from the
  // same place as the ordering symbol.
  const auto notKana = [this]() { return SPACE->Ref() ^ ~KanaSymbol(); };
  // The first Diff gives up a no word followed by N(4); Rule1_1 can take that form, since
  // oNumberPart allows a separator before its number. The second Diff keeps the first character of
  // a building name from passing as an ordering symbol.
  Rule1_2.emplace(
      rules, "Rule1_2",
      (JapaneseRuleBuilder::Diff(
           NoSuffix->Ref() >> ++~SPACE->Ref() >> ++(N(5) ^ K() ^ ORDER_SYM_SPACE->Ref()) >>
               !((N(3) ^ K()) >> !GO_CJK->Ref()),
           NoSuffix->Ref() >> N(4)) ^
       SPACE_ORDER_SYM->Ref() ^ NO_OFFICAL_ADDRESS->Ref()) ||
          (((N(4) ^ K()) >> (GO_CJK->Ref() >> ++~b.Alpha(true)) >> !W(H::g_kusMuro)) ^
           NW(4, H::g_kusChi) ^
           (Until(~(((K() ^ (!SPACE->Ref() >> b.OrderingSymbol(false))) >> Hy()) ^ SPACE->Ref() ^
                    W(H::g_kusCHIKAGAI) ^ N(5)),
                  20) >>
            JapaneseRuleBuilder::Diff(
                ++~b.MaxNumber(5, false) >> notKana() >> b.OrderingSymbol(false),
                notKana() >>
                    (W(H::g_kusBiru) ^ W(H::g_kusBiru2) ^ BldgListSorted->Ref())))));
  HIDARI.emplace(rules, "HIDARI", W(H::g_kusHidariShisenOku) ^ W(H::g_kusHidari));
  const auto numberNotGoto = [this](std::int32_t digits) { return N(digits) >> NOT_GOTO->Ref(); };
  // One more joined number. Rule1_3 takes two of these after its first number and allows a third,
  // which covers 1-2-3 and 1-2-3-4; a separate alternative covers 1-2.
  const auto separated = [&]() { return NumberSeparator->Ref() >> numberNotGoto(4); };
  // The opening refusals leave a letter after a blank, or a closing hyphen and letter, outside the
  // go part. NOT_GOTO and NOT_FLOOR_DESCR then keep numbers of buildings and floors out of NR3.
  Rule1_3.emplace(
      rules, "Rule1_3",
      head(NR3, info("HouseNumber_1_3", PERFECT, "LR")) >>
          ++~(Hy() >> b.Alpha(true) >>
              ((!Hy() >> Eol1()) ^ (Hy() >> N(5)) ^ W(H::g_kusTO))) >>
          ++~(SPACE->Ref() >> b.Alpha(true)) >> !HIDARI->Ref() >>
          ((++~(SPACE->Ref() >> K()) >> !SPACE->Ref() >> Rule1_1->Ref() >>
            !(++~(SPACE->Ref() >> N(4) >> GO_CJK->Ref()) >>
              !(NumberSeparator->Ref() ^ SPACE->Ref()) >> N(4) >> NOT_GOTO->Ref() >>
              NOT_FLOOR_DESCR->Ref() >> !GO_CJK->Ref() >>
              !((NumberSeparator->Ref() ^ SPACE->Ref()) >> N(4) >> NOT_GOTO->Ref() >>
                !GO_CJK->Ref()))) ^
           (b.OrderingSymbol(true) >> N(4) >> NOT_GOTO->Ref() >> NOT_FLOOR_DESCR->Ref()) ^
           (numberNotGoto(4) >> NOT_FLOOR_DESCR->Ref() >> separated() >> separated() >>
            !separated()) ^
           (numberNotGoto(4) >> NOT_FLOOR_DESCR->Ref() >> separated()) ^
           (numberNotGoto(3) >> NOT_FLOOR_DESCR->Ref() >> GO_CJK->Ref()) ^
           (numberNotGoto(3) >> NOT_FLOOR_DESCR->Ref())));
}

}  // namespace QV
