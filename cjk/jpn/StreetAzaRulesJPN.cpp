// The aza rules (大字 and 字, OAZA and AZA, numbered lines), the place name
// before 番外地, the crossing given by a travel direction alone, and the
// house-number markers the later street rules read.

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/StreetRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

namespace QV {

// Fills the RuleSet with the aza rules, which become start rules, and with small marker rules that
// later blocks use as stops or refusals. Kanji forms and their Latin counterparts (suffix L) are
// built separately, and WholeLatin() decides between them where it is tested. Local expressions
// are joined with `^` into one named rule, so Rule2 and Rule2L each offer several readings. The
// function has to run before BuildFreeNameRules, BuildDaiCityRules and BuildGenericRules, which
// read KanjiHno, NO_Kana, NO_OFFICAL_ADDRESS and others through Ref().
void StreetGrammarJPN::RuleSet::BuildAzaRules() {
  namespace J = JapaneseKeywords;
  using JapaneseDirectionTitleHints::s_akusDirectionHints;
  constexpr std::int32_t NR1 = TOKEN_CLASS_NR1;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;
  constexpr std::int32_t MAYBE = kJapaneseMatchMaybe;
  constexpr std::int32_t GUESS = kJapaneseMatchGuess;
  const auto block = [this]() { return !WP(20, J::g_kusMachi); };
  const auto latinBlock = [this]() { return !(WP(40, u"MACHI") ^ WP(40, u"CHO")); };
  // A word up to a number that does not itself begin with 字.
  const auto plainWord = [this]() {
    // Diff drops the match when the second operand fits as well, so text led by 字 is left to the
    // branches that name 字 themselves.
    return JapaneseRuleBuilder::Diff(WordNotNumber->Ref(),
                                     W(J::g_kusAza) >> WordNotNumber->Ref());
  };
  const auto plainLatinWord = [this]() {
    return JapaneseRuleBuilder::Diff(UntilNumber(), W(u"AZA") >> UntilNumber());
  };

  SPACE_NUMBER.emplace(rules, "SPACE_NUMBER", SPACE->Ref() >> Geo() >> N(5));
  // Gives two tokens: the street head covers the first aza word, the NR1 head the second with the
  // name after it.
  const RuleExpr oazaAndAza =
      ++~WholeLatin() >>
      (street("Street_2", MAYBE, "LM") >> b.Spaces() >> block() >>
       (WP(10, J::g_kusOuAza) ^ WP(10, J::g_kusAza)) >>
       (WO(J::g_kusOuAza, false) ^ WO(J::g_kusAza, false)) >>
       head(NR1, "Street_2_1", MAYBE, "LM") >> (WP(20, J::g_kusOuAza) ^ WP(20, J::g_kusAza)) >>
       !UntilNumber() >> (!NW(4, J::g_kusSEN) >> ++MinLen(3)));
  // The one alternative of Rule2 weighted PERFECT: NAKA, a Geo() word, N(2), SEN and a second
  // Geo() word must all be present.
  const RuleExpr nakaLine =
      street("Street_2a", PERFECT, "LM") >> block() >> !(W(J::g_kusOuAza) ^ W(J::g_kusAza)) >>
      (W(J::g_kusNAKA) >> Until(~Geo(), 10) >> Geo() >> N(2) >> W(J::g_kusSEN) >> Geo()) >>
      !(UntilNumber() ^ NW(4, J::g_kusSEN));
  // The name run stops before SPACE. The optional tail can then take that blank as part of
  // SPACE_NUMBER, but only if the jou word follows; otherwise the blank stays unread.
  const RuleExpr azaName =
      street("Street_2b", MAYBE, "LM") >> block() >> (W(J::g_kusOuAza) ^ W(J::g_kusAza)) >>
      ((Until(~(SPACE->Ref() ^ (!Hy() >> N(5)) ^ (b.Alpha(true) >> b.Alpha(true)) ^
                SPACE_NUMBER->Ref()),
              20) ^
        NW(4, J::g_kusSEN)) >>
       !((N(5) ^ SPACE_NUMBER->Ref()) >> W(J::g_kusJou)));
  const RuleExpr nameBeforeAza =
      street("Street_2c", MAYBE, "LM") >> block() >>
      (WO(J::g_kusOuAza, false) ^ WO(J::g_kusAza, false)) >>
      ((head(NR1, "Street_2_3", MAYBE, "LM") >> W(J::g_kusAza) >>
        ((Until(~((!Hy() >> N(5)) ^ K()), 15) >> K() >> (BANCHI_CJK->Ref() ^ BAN_CJK->Ref())) ^
         (plainWord() >> !(!Hy() >> N(4) >> W(J::g_kusGo) >> ++SPACE->Ref())))) ^
       plainWord());
  // The WholeLatin() refusal sits inside oazaAndAza and does not cover the other three
  // alternatives.
  Rule2.emplace(rules, "Rule2", oazaAndAza ^ nakaLine ^ azaName ^ nameBeforeAza);
  const RuleExpr latinAza =
      street("Street_2_1L", MAYBE, "LM") >> !SKIPHYPHEN->Ref() >> latinBlock() >>
      (WP(30, u"OOAZA") ^ WP(30, u"OUAZA") ^ W(u"OAZA") ^ W(u"AZA")) >>
      (UntilNumber() ^ NW(4, u"SEN"));
  const RuleExpr latinNameBeforeAza =
      street("Street_2_2L", MAYBE, "LM") >> !SKIPHYPHEN->Ref() >> latinBlock() >>
      (WO(u"OOAZA", false) ^ WO(u"OUAZA", false) ^ WO(u"OAZA", false) ^ WO(u"AZA", false)) >>
      ((head(NR1, "Street_2_3L", MAYBE, "LM") >> W(u"AZA") >>
        ((Until(~K(), 15) >> K() >> W(u"BAN")) ^ plainLatinWord())) ^
       plainLatinWord());
  // Shares the name "Street_2_3L" with the NR1 head in latinNameBeforeAza; the token class tells
  // the two apart.
  const RuleExpr latinAzaStreet =
      street("Street_2_3L", MAYBE, "LM") >> W(u"AZA") >> Hy() >> StreetExceptionL->Ref();
  // Here the WholeLatin() test stands in front and covers all three alternatives.
  Rule2L.emplace(rules, "Rule2L",
                 ++WholeLatin() >> !Skip(COMMA->Ref()) >>
                     (latinAza ^ latinNameBeforeAza ^ latinAzaStreet));
  Rule24.emplace(rules, "Rule24",
                 street("Street_24", GUESS, "R") >> b.Spaces() >> WO(J::g_kusBangaichi, true));
  Rule24L.emplace(rules, "Rule24L",
                  street("Street_24L", GUESS, "R") >> !SKIPHYPHEN->Ref() >>
                      WO(u"BANGAICHI", true));
  Rule25.emplace(rules, "Rule25",
                 street("Street_25", GUESS, "R") >> WPList(6, s_akusDirectionHints) >>
                     !GEODIR_IRI->Ref());
  NO_Kana.emplace(rules, "NO_Kana", W(J::g_kusNO) ^ W(J::g_kusNO1));
  // A blank between the hyphen and N(5) makes this fail, so such text does not end a name in
  // Rule10 or Rule28.
  ORDER_SYMBOL_HYPHEN.emplace(rules, "ORDER_SYMBOL_HYPHEN",
                              (b.OrderingSymbol(true) ^ K()) >> ++~W(J::g_kusBANCHI_KANA) >>
                                  HyphenNotKanaHyphen->Ref() >> ++~SPACE->Ref() >> N(5));
  KanjiHno.emplace(rules, "KanjiHno",
                   (K() ^ b.Alpha(true)) >> (Hy() ^ NO_Kana->Ref() ^ W(J::g_kusChoume)));
  // The block word alone is not enough: without N(5) or K() behind it, firstName in Rule10 runs
  // on.
  BANCHI_NUMBER.emplace(rules, "BANCHI_NUMBER",
                        (W(J::g_kusBanNoUchi) ^ BANCHI_CJK->Ref() ^ BAN_CJK->Ref()) >> (N(5) ^ K()));
  NO_OFFICAL_ADDRESS.emplace(rules, "NO_OFFICAL_ADDRESS",
                             W(J::g_kusKanMuBanchi) ^ W(J::g_kusMUBANCHI));
}

}  // namespace QV
