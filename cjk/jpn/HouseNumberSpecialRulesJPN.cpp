// The house-number rules for the ban-go markers and number suffixes, the
// general block-number sequences, and the ordering-symbol, parcel, line,
// month and other special forms.

#include "cjk/jpn/HouseNumberRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"
#include "cjk/jpn/hints/TokyoKyotoKeywords.h"

namespace QV {

// Fills the RuleSet members for ban-go markers, number suffixes, general block-number sequences
// and the special forms. Larger shared pieces become named rules that later rules reach through
// Ref(); smaller ones are lambdas that build a new expression at each call. A member is an empty
// std::optional until its emplace runs, so it must be filled before an expression that refers to
// it is built. For a lambda that moment is the call, not the definition. Members such as SPACE,
// BAN_CJK, BLDG_MAYBE and Rule13 are not filled here and must already exist.
void HouseNumberGrammarJPN::RuleSet::BuildSpecialRules() {
  namespace H = JapaneseHouseNumberKeywords;
  constexpr std::int32_t NR1 = TOKEN_CLASS_NR1;
  constexpr std::int32_t NR2 = TOKEN_CLASS_NR2;
  constexpr std::int32_t NR3 = TOKEN_CLASS_NR3;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;
  constexpr std::int32_t MAYBE = kJapaneseMatchMaybe;
  constexpr std::int32_t GUESS = kJapaneseMatchGuess;
  // SetMatchInfo(weight, 3, MATCH_PERFECT).
  const auto raisedAt3 = [this](const char* name, std::int32_t weight, const char* flags) {
    RuleBaseInfo i = info(name, weight, flags);
    i.SetMatchInfo(weight, 3, kJapaneseMatchPerfect);
    return i;
  };
  const auto symbol = [this]() { return b.OrderingSymbol(false); };

  // Ban-go markers and number suffixes.
  Rule10.emplace(
      rules, "Rule10",
      head(NR2, raisedAt3("HouseNumber_10_2", MAYBE, "LR")) >> !symbol() >>
          (NW(4, H::g_kusBANGAIKU) ^ NW(4, H::g_kusBanchi) ^
           JapaneseRuleBuilder::Diff(NW(4, H::g_kusBan), NW(4, H::g_kusBanKochi))) >>
          head(NR3, raisedAt3("HouseNumber_10_3", MAYBE, "LR")) >>
          !(!symbol() >> (NW(4, H::g_kusGo) ^ NW(4, H::g_kusGO_KANA) ^ N(4))));
  // 12BANKOCHI also starts with 12BAN, so Diff takes the BANKOCHI case out of the BAN case and
  // leaves it to Rule14L. The GO number has no head of its own and stays in NR2, whereas Rule10
  // opens NR3 for it.
  Rule10L.emplace(rules, "Rule10L",
                  head(NR2, raisedAt3("HouseNumber_10L", MAYBE, "LR")) >> !symbol() >>
                      (NW(4, u"BANCHI") ^
                       JapaneseRuleBuilder::Diff(NW(4, u"BAN"), NW(4, u"BANKOCHI"))) >>
                      !(!symbol() >> (NW(4, u"GO") ^ N(4))));
  // The block words are optional as a group, so a bare number also counts as a step in the two
  // suffix rules below.
  const auto blockWords = [&]() {
    return !(W(H::g_kusJou) || (W(H::g_kusChome) ^ W(H::g_kusChoume2)) || W(H::g_kusSen) ||
             BAN_CJK->Ref());
  };
  // Looks ahead without consuming: a number with a space, GOSHITSU_CJK or GOTO_CJK behind it is
  // not taken as a block number.
  const auto notSpaceOrRoom = [&]() {
    return ++~(SPACE->Ref() ^ GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref());
  };
  // The step given to Until is a whole number group, not a negated stop as in Rule20, so several
  // groups can follow one another within 25 characters.
  NumSuffix.emplace(rules, "NumSuffix",
                    Until(((symbol() >> N(5) >> notSpaceOrRoom()) ^ (N(5) >> notSpaceOrRoom())) >>
                              blockWords(),
                          25));
  // Stricter than the test for Arabic digits: an ordering symbol after the kanji number also rules
  // it out.
  const auto kanjiNotFollowed = [&]() {
    return K() >> ++~(symbol() ^ SPACE->Ref() ^ GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref());
  };
  KanjiNumSuffix.emplace(
      rules, "KanjiNumSuffix",
      Until(((symbol() >> kanjiNotFollowed()) ^ kanjiNotFollowed()) >> blockWords(), 25));
  // Asks for OrderingSymbol(true), while the symbol lambda asks for OrderingSymbol(false); the two
  // are not interchangeable.
  HYPHEN_SEPARATE.emplace(rules, "HYPHEN_SEPARATE", Hy() || b.OrderingSymbol(true));
  // Unlike blockWords, this requires one of the words and leaves out BAN_CJK. Rule4 uses it to
  // accept a kanji number that has such a word after it.
  JO_CHOME.emplace(rules, "JO_CHOME",
                   W(H::g_kusJou) ^ (W(H::g_kusChome) ^ W(H::g_kusChoume2)) ^ W(H::g_kusSen));

  // General block-number sequences.
  Rule4.emplace(
      rules, "Rule4",
      head(NR1, raised("Street_4_1", "LR")) >>
          ++~(N(4) >> (GOSHITSU_CJK->Ref() ^ W(H::g_kusGaiKu) ^ GOTO_CJK->Ref())) >>
          ++~KANJI_NUM_BANCHI->Ref() >> ++~Housing->Ref() >> ++~BLDG_MAYBE->Ref() >>
          ((!(K() >> ++~symbol()) >> (!Hy() >> (NumSuffix->Ref() ^ KanjiNumSuffix->Ref()))) ^
           (((N(5) ^ (K() >> ++~symbol() >>
                      (JO_CHOME->Ref() ^ HYPHEN_SEPARATE->Ref() ^ At(u" ") ^ Eol1()))) >>
             ++~((BANCHI_CJK->Ref() ^ BAN_CJK->Ref()) || W(H::g_kusKumi) ||
                 W(H::g_kusChiWari) || Hy())) ||
            JO_CHOME->Ref())) >>
          (++~WholeLatin() >> head(NR2, raised("HouseNumber_4", "LR")) >> ++~K()) >>
          !((!HYPHEN_SEPARATE->Ref() >>
             (((N(4) >> ++~(GOSHITSU_CJK->Ref() ^ GOTO_CJK->Ref())) ||
               (GO_CJK->Ref() >> !W(H::g_kusMuro)) || FLOOR_DESCR->Ref() || (Hy() >> symbol()) ||
               (BANCHI_CJK->Ref() ^ BAN_CJK->Ref())) >>
              !(Hy() >> N(5)))) ||
            (oNumberPart->Ref() || oNumberPart->Ref())));
  // Fills NR2 and NR3 but no NR1. After SkipHyphen, 5BAN-3GO gives 5BAN and -3GO. GO or GOU is
  // taken only before a space or the end, so the GO of GOSHITSU is left alone. latinStartTests
  // also uses this rule as a test, so it must be made before Rule4L.
  Rule2L.emplace(rules, "Rule2L",
                 head(NR2, info("HouseNumber_2_2L", MAYBE, "LR")) >> ++WholeLatin() >>
                     !SkipComma->Ref() >> SkipHyphen->Ref() >> N(4) >>
                     !(W(u"BANCHI") ^ W(u"BAN")) >>
                     head(NR3, info("HouseNumber_2_3L", MAYBE, "LR")) >> !(Hy() >> N(4)) >>
                     !((W(u"GOU") ^ W(u"GO")) >> ++(SPACE->Ref() ^ Eol1())));
  // Takes a floor description only where no space stands first; Rule4_Nr2 accepts it as an
  // optional lead before its number.
  NUM_PREFIX.emplace(rules, "NUM_PREFIX", ++~At(u" ") >> Floor());
  IrohaL.emplace(rules, "IrohaL", b.List(s_akusIrohaSortL, s_stIrohaSortLLen, true));
  // Reads a run of numbers or IrohaL entries with optional block words: 5SEN3BAN is taken as 5SEN
  // and then 3BAN. A number followed by a space or comma and another number stops the run, as does
  // a letter right after a group. The last test rejects the result if a hyphen, a letter, a space
  // and a hyphenated number come next.
  Rule4_Part1_1.emplace(
      rules, "Rule4_Part1_1",
      !K() >> !Hy() >>
          (Until((N(5) ^ (IrohaL->Ref() >> ++~JOU_OR_JO_L->Ref())) >>
                     ++~((At(u" ") ^ W(u",")) >> N(5)) >>
                     !((JOU_OR_JO_L->Ref() >> ++~(SPACE->Ref() ^ (N(5) >> CHOMEL->Ref()))) ||
                       (!Hy() >> CHOMEL->Ref()) || W(u"SEN") ||
                       (!Hy() >> (W(u"BAN") >> !W(u"CHI")))) >>
                     ++~b.Alpha(false),
                 25) >>
           ++~(Hy() >> b.Alpha(true) >> SPACE->Ref() >> N(3) >> Hy())));
  // Takes a single number. BAN, KUMI, CHIWARI or a hyphen right behind it rules this form out,
  // whereas Rule4_Part1_1 accepts BAN there.
  Rule4_Part1_2.emplace(
      rules, "Rule4_Part1_2",
      N(5) >> ++~((SPACE->Ref() ^ W(u",")) >> N(5)) >>
          ++~(W(u"BAN") || W(u"KUMI") || W(u"CHIWARI") || Hy()) >>
          !((JOU_OR_JO_L->Ref() >> ++~(SPACE->Ref() >> N(5))) || CHOMEL->Ref() || W(u"SEN")) >>
          ++~b.Alpha(false));
  // Covers the comma case that the two forms above refuse: in 12,5 it takes 12 and leaves the
  // comma and the 5, because what follows is only tested.
  Rule4_Part1_3.emplace(rules, "Rule4_Part1_3",
                        N(5) >> ++(SPACE->Ref() ^ At(u"NO") ^ (W(u",") >> ++N(4))));
  // A number is refused when a chome marker follows, since it then belongs to the street part and
  // not to the house number. A floor description must end at a space or the end. The second branch
  // opens no slot here and relies on oNumberPartL alone.
  Rule4_Nr2.emplace(
      rules, "Rule4_Nr2",
      (head(NR2, raised("HouseNumber_4bL", "LR")) >>
       (!(Hy() ^ NO_LATIN->Ref()) >>
        ((!(NUM_PREFIX->Ref() ^ SPACE->Ref()) >> N(4) >> ++~(!Hy() >> CHOMEL->Ref())) ||
         (W(u"GO") >> !W(u"MURO")) ||
         (++~At(u" ") >> FLOOR_DESCR->Ref() >> (At(u" ") ^ Eol1())) ||
         (W(u"BANCHI") ^ W(u"BAN"))))) ^
          (oNumberPartL->Ref() >> ++~(!Hy() >> CHOMEL->Ref())));
  // The test in front rejects a number with JOU_OR_JO_L and a space behind it, so that such a
  // street number does not become NR3.
  Rule4_Nr3.emplace(rules, "Rule4_Nr3",
                    ++~(N(5) >> JOU_OR_JO_L->Ref() >> SPACE->Ref()) >>
                        head(NR3, raised("HouseNumber_4cL", "LR")) >> oNumberPartL->Ref());
  // Made only of lookahead tests, so it consumes nothing and the caller must still read the
  // number. It rejects a room number, and also text where Rule2L matches and a chome number
  // follows, which is the reversed order that Rule21L reads.
  const auto latinStartTests = [&]() {
    return ++((N(5) ^ IrohaL->Ref()) >> (WholeLatin() ^ Hy())) >>
           ++~(N(4) >> GOSHITSU_CJK->Ref()) >> ++~(Rule2L->Ref() >> N(5) >> CHOMEL->Ref());
  };
  // NR3 is optional and is dropped when a chome marker comes after it, while NR2 is kept.
  const auto nr2AndNr3 = [&]() {
    return Rule4_Nr2->Ref() >>
           !(Rule4_Nr3->Ref() >> ++~(!(Hy() ^ SPACE->Ref()) >> CHOMEL->Ref()));
  };
  // Skips a hyphen only if the end follows: the one in 12- is skipped, the one in 12-3 is left.
  const auto lineEndHyphen = [&]() { return !Skip(Hy() >> ++Eol1()); };
  // The three part forms are alternatives for NR1, and the house number after them is optional, so
  // a street number alone can match. SkipComma or NO_LATIN is passed before the tests, which must
  // see the text at the number.
  Rule4L.emplace(rules, "Rule4L",
                 head(NR1, raised("Street_4_1L", "LR")) >> ++WholeLatin() >>
                     !(SkipComma->Ref() ^ Skip(NO_LATIN->Ref())) >> latinStartTests() >>
                     (Rule4_Part1_1->Ref() ^ Rule4_Part1_2->Ref() ^ Rule4_Part1_3->Ref()) >>
                     !nr2AndNr3() >> lineEndHyphen());

  // Ordering-symbol, parcel, line and other special forms.
  const auto symbolTail = [&]() {
    // One or two numbers, each with a hyphen, must lead to an ordering symbol, so 12-3 without a
    // symbol does not match.
    return N(5) >> Hy() >> !(N(4) >> Hy()) >> symbol() >> !Hy();
  };
  // The street part is optional but the symbol tail is not, so NR1 may be opened with no street
  // text read.
  Rule16.emplace(rules, "Rule16",
                 head(NR1, info("Street_16_1", PERFECT, "LR")) >> !oStreetRule->Ref() >>
                     head(NR2, info("HouseNumber_16", PERFECT, "LR")) >> symbolTail());
  Rule16L.emplace(rules, "Rule16L",
                  head(NR1, info("Street_16_1L", PERFECT, "LR")) >> !SkipComma->Ref() >>
                      !oStreetRuleL->Ref() >> head(NR2, info("HouseNumber_16L", PERFECT, "LR")) >>
                      symbolTail());
  // NR1 needs a kana symbol, an ordering symbol and a number together; only the number part in NR2
  // may be missing.
  Rule18.emplace(rules, "Rule18",
                 head(NR1, info("Street_18_1", GUESS, "LR")) >> (KanaSymbol() >> symbol()) >>
                     N(5) >> head(NR2, info("HouseNumber_18", GUESS, "R")) >>
                     !oNumberPart->Ref());
  Rule18L.emplace(rules, "Rule18L",
                  head(NR1, info("Street_18_1L", GUESS, "LR")) >> !SkipComma->Ref() >>
                      (NO_LATIN->Ref() >> !SPACE->Ref()) >> N(5) >>
                      head(NR2, info("HouseNumber_18L", GUESS, "R")) >> !oNumberPartL->Ref());
  // The hyphen in the middle is required, which keeps plain numbers out. 12-3 and 12-3-4 both go
  // into NR2 as a whole, and no NR1 is opened.
  Rule2.emplace(rules, "Rule2",
                head(NR2, info("HouseNumber_2", MAYBE, "LR")) >> ++~WholeLatin() >>
                    (Hy() || N(5)) >> Hy() >> (N(4) ^ symbol()) >> !(Hy() >> N(4)) >>
                    !(BANCHI_CJK->Ref() ^ BAN_CJK->Ref()));
  // Only the chome word is required; the floor, go and side words may follow it in this order.
  SuffixRule17.emplace(rules, "SuffixRule17",
                       W(H::g_kusChome) >> !FLOOR_DESCR->Ref() >> !GO_CJK->Ref() >>
                           !(W(H::g_kusMigi) ^ W(H::g_kusHidari)));
  // Digits may stand alone, but a kanji number needs the chome suffix, a space or the end after
  // it, because such characters can also begin ordinary words. The tests in front turn away
  // numbers that belong to a room, a gaiku or a kumi form.
  Rule17.emplace(
      rules, "Rule17",
      ++~WholeLatin() >> head(NR2, raisedAt3("HouseNumber_17", GUESS, "LR")) >>
          ++~(N(4) >> (GOSHITSU_CJK->Ref() ^ W(H::g_kusGaiKu) ^ GOTO_CJK->Ref() ^
                       (W(H::g_kusKumi) >> (Hy() ^ W(H::g_kusNo2))))) >>
          ++~KANJI_NUM_BANCHI->Ref() >>
          ((N(5) >> !SuffixRule17->Ref()) ^ (K() >> (SuffixRule17->Ref() ^ At(u" ") ^ Eol1()))));
  // Puts its number into NR1, while Rule17 uses NR2. English ordinals such as 5TH before a space
  // are refused, and so is a number with a comma and another number behind it, as in 12,5.
  Rule17L.emplace(
      rules, "Rule17L",
      head(NR1, raisedAt3("HouseNumber_17L", GUESS, "LR")) >> ++WholeLatin() >>
          !SkipComma->Ref() >>
          ++~(N(4) >> (GOSHITSU_CJK->Ref() ^ W(H::g_kusGaiKu) ^ At(u"ST ") ^ At(u"ND ") ^
                       At(u"RD ") ^ At(u"TH ") ^ (W(u",") >> N(4)))) >>
          (N(5) ^ K()) >> ++~(Hy() >> b.Alpha(true) >> SPACE->Ref() >> N(3) >> Hy()) >>
          !CHOMEL->Ref() >> !FLOOR_DESCR->Ref() >> !(W(u"GOU") ^ W(u"GO")) >>
          !(W(u"MIGI") ^ W(u"HIDARI")));
  // The whole tail is optional, so Rule20 and Rule21 can end at their own number or word.
  const auto hyphenatedTail = [&]() { return !((Hy() || N(5)) >> !(Hy() >> N(4))); };
  // The Rule13 part comes before the NR2 head, so it stays outside the house number. Both numbers
  // and both words around them are required; only kusDai may be left out.
  Rule19.emplace(rules, "Rule19",
                 !Rule13->Ref() >> head(NR2, raisedAt3("HouseNumber_19", GUESS, "LMR")) >>
                     !W(H::g_kusDai) >> N(4) >> W(H::g_kusTochikukaku) >> N(4) >>
                     W(H::g_kusGaiKu));
  // The run of at most 10 characters stops in front of a number that has kusSen behind it, so the
  // next two pieces find both still unread.
  Rule20.emplace(rules, "Rule20",
                 !Rule13->Ref() >> head(NR2, raisedAt3("HouseNumber_20", GUESS, "LMR")) >>
                     Until(~(N(5) >> W(H::g_kusSen)), 10) >> N(5) >> W(H::g_kusSen) >>
                     hyphenatedTail());
  Rule21.emplace(rules, "Rule21",
                 !Rule13->Ref() >> head(NR2, raisedAt3("HouseNumber_21", GUESS, "LMR")) >>
                     WP(3, H::g_kusDORI) >> !W(H::g_kusRI) >> N(5) >>
                     !(BANCHI_CJK->Ref() ^ BAN_CJK->Ref()) >> hyphenatedTail());
  // The test wants digits directly followed by a kanji number but consumes neither, so NumSuffix
  // starts again at the digits.
  Rule22.emplace(rules, "Rule22",
                 head(NR1, info("Street_22", MAYBE, "LR")) >> ++~WholeLatin() >> ++(N(5) >> K()) >>
                     NumSuffix->Ref());
  SuffixRule23.emplace(rules, "SuffixRule23",
                       W(H::g_kusChome) ^ FLOOR_DESCR->Ref() ^
                           (W(H::g_kusMigi) ^ W(H::g_kusHidari)));
  // NR2 takes a kanji number that ends at a space, the end, a comma or a semicolon, or one that
  // starts with two kanji numerals and has no SuffixRule23 word behind it. The kusTomizawaDanchi
  // word is only tested in both parts, so it stays in the text and NR2 is then opened without a
  // number.
  Rule23.emplace(
      rules, "Rule23",
      head(NR1, info("Street_23", MAYBE, "LR")) >> ++~WholeLatin() >> K() >>
          (BANCHI_CJK->Ref() ^ BAN_CJK->Ref() ^ ++W(H::g_kusTomizawaDanchi)) >>
          head(NR2, info("HouseNumber_23", GUESS, "LMR")) >>
          ((K() >> ++(SPACE->Ref() ^ Eol1() ^ W(u",") ^ W(u";"))) ^
           (++(b.KanjiNumber(true) >> b.KanjiNumber(true)) >> K() >> ++~SuffixRule23->Ref() >>
            !GO_CJK->Ref()) ^
           ++W(H::g_kusTomizawaDanchi)));
  Rule24.emplace(rules, "Rule24",
                 head(NR2, info("HouseNumber_24", PERFECT, "LMR")) >> NO_OFFICAL_ADDRESS->Ref());
  const auto slash = [&]() { return W(u"/") ^ W(u"?"); };
  // Each head stands before its slash, so 12/3/4 gives 12, /3 and /4. A question mark is accepted
  // in place of either slash.
  Rule19L.emplace(rules, "Rule19L",
                  ++WholeLatin() >> head(NR1, info("Street_19_1L", MAYBE, "M")) >>
                      !SkipComma->Ref() >> N(4) >> head(NR2, info("Street_19_2L", MAYBE, "M")) >>
                      slash() >> N(4) >> head(NR3, info("Street_19_3L", MAYBE, "M")) >> slash() >>
                      N(4));
  MONTH_LATIN.emplace(rules, "MONTH_LATIN", b.List(s_akusMonthHint, s_stMonthHintLen, true));
  // The NR3 head is inside the optional part, so no third slot is opened when the text ends after
  // the month.
  Rule20L.emplace(rules, "Rule20L",
                  ++WholeLatin() >> head(NR1, info("Street_20_1L", MAYBE, "M")) >>
                      !SkipComma->Ref() >> N(4) >> head(NR2, info("Street_20_2L", MAYBE, "M")) >>
                      Hy() >> MONTH_LATIN->Ref() >>
                      !(head(NR3, info("Street_20_3L", MAYBE, "M")) >> Hy() >> N(4)));
  // The letter and digits at the end must be there but are not consumed: 12-3A45 gives 12 and -3,
  // and A45 is left for later reading.
  Rule25.emplace(rules, "Rule25",
                 ++~WholeLatin() >> head(NR1, info("Street_25_1", MAYBE, "LR")) >> N(5) >>
                     head(NR2, info("HouseNumber_25", MAYBE, "LR")) >> Hy() >> N(4) >>
                     ++(b.Alpha(true) >> N(4)));
  // Reads the house number before the street, the reverse of Rule4L, so NR2 is opened ahead of
  // NR1. The start tests apply to the street number that comes second, and its chome marker is
  // required, since it tells this order from a plain run of numbers.
  Rule21L.emplace(rules, "Rule21L",
                  ++WholeLatin() >> nr2AndNr3() >>
                      (head(NR1, info("Street_21L", PERFECT, "LR")) >> !SkipComma->Ref() >>
                       latinStartTests() >>
                       (N(5) >> CHOMEL->Ref() >> !(!Hy() >> Geo())) >> lineEndHyphen()));
}

}  // namespace QV
