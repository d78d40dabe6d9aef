// The house-number rules for the chome, banchi and go sequences, and for
// the bangai, bu, bankochi and ne forms.

#include "cjk/jpn/HouseNumberRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseHouseNumberKeywords.h"

namespace QV {

// Fills the RuleSet members for sequences of a chome number, a block number and a go number, and
// for the bangai, bu, bankochi and ne forms. Each rule is one expression in which a head opens a
// token slot and the pieces after it read the text for that slot. Markers such as SPACE, CHOMEL
// and FLOOR_DESCR are taken through Ref() on a std::optional, so the step that emplaces them must
// have run before this one. The same holds inside the method: RULE9L_NR3, WORD_NE and WORD_NE_L
// come before the rules that refer to them.
void HouseNumberGrammarJPN::RuleSet::BuildSequenceRules() {
  namespace H = JapaneseHouseNumberKeywords;
  constexpr std::int32_t STREET = TOKEN_CLASS_STREET;
  constexpr std::int32_t NR1 = TOKEN_CLASS_NR1;
  constexpr std::int32_t NR2 = TOKEN_CLASS_NR2;
  constexpr std::int32_t NR3 = TOKEN_CLASS_NR3;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;
  constexpr std::int32_t MAYBE = kJapaneseMatchMaybe;

  // Chome, banchi and go sequences.
  Rule7L.emplace(
      rules, "Rule7L",
      WholeLatin() >> headAnd(NR1, raised("Street_7_1L", "LR")) >> !SkipComma->Ref() >>
          ((N(5) >> CHOMEL->Ref()) ^
           (!(W(u"DAI") >> (N(5) ^ K()) >>
              !Until(~(((N(5) ^ K()) || W(H::g_kusChome)) >> !(W(u"BANCHI") ^ W(u"BAN")) >>
                       W(u"GAIKU")),
                     25)) >>
            !((N(5) ^ K()) || CHOMEL->Ref()) >>
            !((W(u"BANCHI") ^ W(u"BAN")) || W(u"GAIKU")))) >>
          head(NR2, raised("HouseNumber_7L", "LR")) >>
          (W(u"GAIKU") ^ (!Hy() >> (N(5) ^ K() ^ b.Alpha(false)) >>
                          (W(u"BANCHI") ^ W(u"BAN") ^ W(u"GAIKU")))) >>
          !Hy() >>
          !((N(4) ^ b.Alpha(false)) >> !(W(u"BANCHI") ^ W(u"BAN") ^ FLOOR_DESCR->Ref()) >>
            !(Hy() >> N(4) >> !FLOOR_DESCR->Ref())));
  // Three slots are filled: the text before the first number as the street, the chome number, then
  // the block number. UntilNumber is optional, so an address that starts with its chome number
  // still fits. NW reads a number together with its word, so neither number counts without its
  // marker.
  Rule8.emplace(rules, "Rule8",
                headAnd(STREET, info("Street_8_1", PERFECT, "LR")) >> !UntilNumber() >>
                    head(NR1, info("Street_8_2", PERFECT, "LR")) >>
                    (NW(4, H::g_kusChome) ^ NW(4, H::g_kusChou)) >>
                    head(NR2, info("HouseNumber_8", PERFECT, "LR")) >>
                    (NW(4, H::g_kusBanchi) ^ NW(4, H::g_kusBan) ^ NW(4, H::g_kusBAN_KANA)));
  // BAN is the beginning of BANCHI, so the longer word is listed first; keep that order when
  // adding words.
  Rule8L.emplace(rules, "Rule8L",
                 headAnd(STREET, info("Street_8_1L", PERFECT, "LR")) >> !SkipComma->Ref() >>
                     !UntilNumber() >> head(NR1, info("Street_8_2L", PERFECT, "LR")) >>
                     NUMBER_CHOME->Ref() >> head(NR2, info("HouseNumber_8L", PERFECT, "LR")) >>
                     (NW(4, u"BANCHI") ^ NW(4, u"BAN")));
  // The first run stops in front of a number that kusChome follows, within 25 characters, so that
  // this number is left for the next piece. NR3 is required here: a separator and up to 4 digits,
  // with a second such pair optional. A floor description is taken at the end only if no space
  // stands before it.
  Rule9.emplace(rules, "Rule9",
                head(NR1, info("Street_9_1", PERFECT, "LM")) >>
                    !Until(~((N(5) ^ K()) >> W(H::g_kusChome)), 25) >> (N(5) ^ K()) >>
                    (W(H::g_kusChome) ^ W(H::g_kusChou)) >>
                    headAnd(NR2, info("HouseNumber_9_2", PERFECT, "LM")) >> N(5) >>
                    headAnd(NR3, info("HouseNumber_9_3", PERFECT, "LM")) >>
                    NumberSeparator->Ref() >> N(4) >> !(NumberSeparator->Ref() >> N(4)) >>
                    !((++~SPACE->Ref() >> FLOOR_DESCR->Ref()) ^ GO_CJK->Ref()));
  // Refuses the hyphen and number when a floor description follows. Rule9L takes this rule as
  // optional, so it then ends after NR2 instead of failing.
  RULE9L_NR3.emplace(rules, "RULE9L_NR3",
                     head(NR3, info("HouseNumber_9_3L", PERFECT, "LM")) >> Hy() >> N(4) >>
                         ++~FLOOR_DESCR->Ref());
  Rule9L.emplace(
      rules, "Rule9L",
      WholeLatin() >> head(NR1, info("Street_9_1L", PERFECT, "LM")) >> !SkipComma->Ref() >>
          !Until(~(SPACE->Ref() ^ (N(5) >> JOU_OR_JO_L->Ref()) ^ (N(5) >> Hy() >> N(5)) ^
                   (N(5) >> W(u"BOX") >> N(5)) ^ (N(5) >> (!Hy() >> CHOMEL->Ref()))),
                 25) >>
          N(5) >> ((!Hy() >> CHOMEL->Ref() >> !At(u"KITA")) ^ ++W(u"BOX")) >>
          head(NR2, info("HouseNumber_9_2L", PERFECT, "LM")) >> !At(u" BOX ") >> N(5) >>
          !RULE9L_NR3->Ref());

  // Bangai, bu, bankochi and ne forms.
  const auto subNumber = [this]() { return Hy() >> N(3); };
  // The kusBanGai word belongs to NR2, not to the number before it, and the number after it is
  // optional. The word alone is therefore enough to fill NR2.
  Rule3.emplace(rules, "Rule3",
                head(NR1, info("HouseNumber_3_1", MAYBE, "L")) >> N(5) >>
                    head(NR2, info("HouseNumber_3", MAYBE, "R")) >> W(H::g_kusBanGai) >>
                    !(N(3) >> !subNumber() >> !FLOOR_DESCR->Ref()));
  // For 120BANGAI5-2, NR1 gets 120 and NR2 gets BANGAI5-2.
  Rule3L.emplace(rules, "Rule3L",
                 head(NR1, info("HouseNumber_3_1L", MAYBE, "L")) >> !SkipComma->Ref() >> N(5) >>
                     head(NR2, info("HouseNumber_3L", MAYBE, "R")) >> W(u"BANGAI") >>
                     !(N(3) >> !subNumber() >> !FLOOR_DESCR->Ref()));
  // Here the marker word closes NR1, unlike in Rule3. What follows the word is optional, so the
  // rule can match with nothing read for NR2 or NR3.
  Rule11.emplace(rules, "Rule11",
                 head(NR1, raised("HouseNumber_11_1", "LR")) >> N(4) >> W(H::g_kusBu) >>
                     head(NR2, raised("HouseNumber_11_2", "LR")) >> !N(3) >>
                     head(NR3, raised("HouseNumber_11_3", "LR")) >>
                     !(W(H::g_kusNo2) ^ subNumber()) >> !subNumber());
  // There is no NR3 head, so the later numbers stay in NR2: 12BU3-4 gives 12BU for NR1 and 3-4 for
  // NR2.
  Rule11L.emplace(rules, "Rule11L",
                  head(NR1, raised("HouseNumber_11_1L", "LR")) >> !SkipComma->Ref() >> N(4) >>
                      W(u"BU") >> head(NR2, raised("HouseNumber_11L", "LR")) >> !N(3) >>
                      !(NO_LATIN->Ref() ^ subNumber()) >> !subNumber());
  // The name before kusBu is either a kana symbol or a run of at most 25 characters that stops at
  // a number, a hyphen or kusBu itself. A name with a digit or hyphen in it therefore cannot reach
  // the word.
  Rule12.emplace(
      rules, "Rule12",
      head(NR1, raised("HouseNumber_12_1", "MR")) >>
          ((KanaSymbol() >> W(H::g_kusBu)) ^
           (Until(~(N(5) ^ Hy() ^ W(H::g_kusBu)), 25) >> W(H::g_kusBu))) >>
          head(NR2, raised("HouseNumber_12_2", "MR")) >> !N(4) >>
          head(NR3, raised("HouseNumber_12_3", "MR")) >>
          !((NoSuffix->Ref() ^ Hy()) >> N(3)) >> !((NoSuffix->Ref() ^ Hy()) >> N(3)));
  // BU must be followed by a space or the end, so the first letters of a longer word do not count
  // as the marker. The second branch also refuses text that starts with NO_LATIN, a number or AZA.
  Rule12L.emplace(
      rules, "Rule12L",
      head(NR1, raised("HouseNumber_12_1L", "MR")) >> !SkipComma->Ref() >>
          ((KanaSymbol() >> W(u"BU") >> (SPACE->Ref() ^ Eol1())) ^
           (++~NO_LATIN->Ref() >> ++~N(5) >> ++~W(u"AZA") >> WP(40, u"BU") >>
            (SPACE->Ref() ^ Eol1()))) >>
          head(NR2, raised("HouseNumber_12L", "MR")) >> !N(4) >>
          !((NO_LATIN->Ref() ^ Hy()) >> N(3)) >> !subNumber());
  Rule14.emplace(rules, "Rule14",
                 head(NR1, raised("Street_14_1", "MR")) >> UntilNumber() >> (N(4) ^ K()) >>
                     W(H::g_kusBanKochi) >> head(NR2, raised("HouseNumber_14", "MR")) >> !N(3) >>
                     !subNumber() >> !FLOOR_DESCR->Ref());
  // For A 12BANKOCHI3-4, NR1 covers A 12BANKOCHI and NR2 gets 3-4. UntilNumber is not optional
  // here, unlike in Rule8L.
  Rule14L.emplace(rules, "Rule14L",
                  head(NR1, raised("Street_14_1L", "MR")) >> !SkipComma->Ref() >>
                      UntilNumber() >> (N(4) ^ K()) >> W(u"BANKOCHI") >>
                      head(NR2, raised("HouseNumber_14L", "MR")) >> !N(3) >> !subNumber() >>
                      !FLOOR_DESCR->Ref());
  // The run stops at a number part as well as at a ne word, and a ne word must come next. Text
  // with a number part before its ne word is thus rejected.
  WORD_NE.emplace(rules, "WORD_NE",
                  Until(~(oNumberPart->Ref() ^ W(H::g_kusNeKanji) ^ W(H::g_kusNeKana)), 40) >>
                      (W(H::g_kusNeKanji) ^ W(H::g_kusNeKana)));
  // The number after the ne word is required, and up to two hyphenated numbers may follow it, as
  // in 12-3-4. The test on WholeLatin keeps Latin text for Rule15L.
  Rule15.emplace(rules, "Rule15",
                 ++~WholeLatin() >> head(NR1, raised("Street_15_1", "MR")) >> WORD_NE->Ref() >>
                     head(NR2, raised("HouseNumber_15", "MR")) >> N(4) >> !subNumber() >>
                     !subNumber() >> !FLOOR_DESCR->Ref());
  WORD_NE_L.emplace(rules, "WORD_NE_L",
                    Until(~(oNumberPartL->Ref() ^ W(u"NE")), 40) >> W(u"NE"));
  Rule15L.emplace(rules, "Rule15L",
                  ++WholeLatin() >> head(NR1, raised("Street_15_1L", "MR")) >>
                      !SkipComma->Ref() >> WORD_NE_L->Ref() >>
                      head(NR2, raised("HouseNumber_15L", "MR")) >> N(4) >> !subNumber() >>
                      !subNumber() >> !FLOOR_DESCR->Ref());
}

}  // namespace QV
