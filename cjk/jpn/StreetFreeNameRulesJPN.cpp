// The free street names before the block and house-number part of an
// address: names up to the first number, block word, ordering symbol or
// building word, in Kanji and Kana text and in Latin text.

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/StreetRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseBuildingKeywords.h"

namespace QV {

// Builds Rule10 (names with a jou part) and Rule11 (names up to the number part) with their Latin
// forms. Each works by runs: Until takes text up to a list of stops, and the expression after it
// decides whether the stop reached is acceptable. The stops come from BuildAzaRules, so that
// function must run first. BLDG_MAYBE, made here for Rule11, is read again by BuildDaiCityRules
// and BuildGenericRules.
void StreetGrammarJPN::RuleSet::BuildFreeNameRules() {
  namespace J = JapaneseKeywords;
  namespace B = JapaneseBuildingKeywords;
  using JapaneseBuildingHints::s_akusBuildingHintsSorted;
  using JapaneseBuildingHints::s_kstBuildingHintsSortedCount;
  constexpr std::int32_t MAYBE = kJapaneseMatchMaybe;
  // Takes the token class as an argument because Rule11L uses it for two heads, a STREET one and
  // an NR1 one.
  const auto raised = [this](std::int32_t tokenClass, const char* name, const char* flags) {
    const std::string f(flags);
    RuleBaseInfo i = b.Info(name);
    i.SetMatchInfo(kJapaneseMatchMaybe, 4, kJapaneseMatchPerfect)
        .SetLeftMatch(f.find('L') != std::string::npos)
        .SetRightMatch(f.find('R') != std::string::npos);
    return b.Head(tokenClass, i);
  };
  const auto buildingWord = [this]() {
    return b.List(s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true);
  };
  // The run stops before the closing bracket, which is then consumed. Callers make the whole group
  // optional, so a bracket not closed within 25 characters is left unread and does not fail the
  // rule.
  const auto bracketed = [this]() {
    return OpenBracket->Ref() >> Until(~CloseBracket->Ref(), 25) >> CloseBracket->Ref();
  };
  const auto chome = [this]() { return W(J::g_kusChoume) ^ W(J::g_kusMachiMe); };

  // Names in Kanji and Kana text ending before the number part, or in 条.
  const RuleExpr firstName = JapaneseRuleBuilder::Diff(
      Until(~(ORDER_SYMBOL_HYPHEN->Ref() ^ N(5) ^ HYPHEN_NUMBER5->Ref() ^ KanjiHno->Ref() ^
              BANCHI_NUMBER->Ref() ^ NO_OFFICAL_ADDRESS->Ref() ^ (buildingWord() >> MinLen(3))),
            20),
      (WP(20, u" ") ^ WP(20, J::g_kusKANA_SPACE)) >> WP(20, J::g_kusMachi));
  // A building word is both a stop and refused after the run, so a name that ends right in front
  // of one does not match. Unlike in firstName, the word counts here without MinLen(3).
  const RuleExpr secondName =
      Until(~((ORDER_SYMBOL_HYPHEN->Ref() ^ (!(b.OrderingSymbol(true) ^ Hy()) >> N(5)) ^
               (W(J::g_kusDAI) >> K()) ^ ((K() ^ b.Alpha(true)) >> Hy()) ^ K() ^
               NO_OFFICAL_ADDRESS->Ref() ^ buildingWord()) ||
              W(J::g_kusJou) || chome() || W(J::g_kusSEN) || W(J::g_kusBan) ||
              W(J::g_kusPostalSign)),
            25) >>
      ++~buildingWord();
  // Two forms. The first may skip a leading N(5) with the ban word, but not where BanNoUchi stands
  // in its place; after the name it needs the line end or secondName. The second wants just the
  // jou word and is refused when N(5) is followed by NIHON, Hy() or a blank.
  Rule10.emplace(
      rules, "Rule10",
      street("Street_10", MAYBE, "R") >> ++~WholeLatin() >> b.Spaces() >>
          ++~NO_OFFICAL_ADDRESS->Ref() >>
          ((!(N(5) >> ++~W(J::g_kusBanNoUchi) >> W(J::g_kusBan)) >>
            (firstName ^ (++~N(5) >> WP(20, J::g_kusJou))) >> (Eol0() ^ secondName)) ^
           (++~(N(5) >> (W(J::g_kusNIHON) ^ Hy() ^ SPACE->Ref())) >> WP(10, J::g_kusJou))));

  // Latin names ending in a jo suffix.
  const auto joSuffix = [this]() {
    return !(!Hy() >> LATIN_JPN_NUMBER->Ref()) >> JOU_OR_JO_L->Ref();
  };
  // A suffix followed by Hy(), or by CHO and then a line end, comma or blank, is no stop, so the
  // run passes over it. In "JOCHO," the JO does not end the name. joSuffix() must match again
  // after the run, because the stop itself was not consumed.
  JO_SUFFIX.emplace(
      rules, "JO_SUFFIX",
      Until(~(SPACE->Ref() ^ COMMA->Ref() ^ CHOMEL->Ref() ^
              (joSuffix() >> ++~(Hy() ^ (W(u"CHO") >> (Eol1() ^ COMMA->Ref() ^ SPACE->Ref())))) ^
              ((W(u"KU") >> Eol1()) ^ SPACE->Ref()) ^ (Hy() >> W(u"K"))),
            30) >>
          joSuffix());
  // The first form adds up to 25 characters after the suffix. JO_SUFFIX alone is the fallback for
  // when that longer reading fails.
  Rule10L.emplace(
      rules, "Rule10L",
      ++WholeLatin() >> street("Street_10L", MAYBE, "R") >> b.Spaces() >> Skip(COMMA->Ref()) >>
          !SKIPHYPHEN->Ref() >> ++~(N(5) >> JOU_OR_JO_L->Ref() >> SPACE->Ref()) >>
          ((!(N(5) >> W(u"BAN")) >> JO_SUFFIX->Ref() >>
            Until(~(((!(b.OrderingSymbol(true) || Hy()) >> N(5)) ^ K() ^ (W(J::g_kusDAI) >> K())) ||
                    JOU_OR_JO_L->Ref() || CHOMEL->Ref() || W(u"SEN") || W(u"BAN") ||
                    W(J::g_kusPostalSign)),
                  25)) ^
           JO_SUFFIX->Ref()));

  // Building-like names with a letter designation.
  ALPHA_HYPHE_NUM.emplace(rules, "ALPHA_HYPHE_NUM",
                          b.Alpha(true) >> Hy() >> (b.Alpha(true) ^ N(5)));
  ALPHA_NUM.emplace(rules, "ALPHA_NUM", b.Alpha(true) >> N(5));
  // The run can end at six kinds of stop, but only a letter designation or HAUSU_KANA completes
  // the match; a line end or postal sign makes it fail. N(5) is no stop when it opens a hyphenated
  // group followed by a blank and more text on the line.
  BLDG_MAYBE.emplace(
      rules, "BLDG_MAYBE",
      b.Until(~(ALPHA_HYPHE_NUM->Ref() ^ ALPHA_NUM->Ref() ^ W(B::g_kusHAUSU_KANA) ^ Eol1() ^
                W(J::g_kusPostalSign) ^
                (N(5) >> ++~(Hy() >> N(5) >> !(Hy() >> N(5)) >> SPACE->Ref() >> ++~Eol1()))),
              25, false) >>
          (ALPHA_HYPHE_NUM->Ref() ^ ALPHA_NUM->Ref() ^ W(B::g_kusHAUSU_KANA)));

  // Names in Kanji and Kana text up to the number part.
  const auto numberForms = [&](bool withBuildingName) {
    RuleExpr forms = N(5) ^ (Geo() >> (K() >> ++~NO_Kana->Ref())) ^ K() ^ (W(J::g_kusDAI) >> K()) ^
                     W(J::g_kusOuAza) ^ W(J::g_kusAza) ^ Housing->Ref();
    // firstRun asks for this stop. secondRun passes false and refuses a blank with BLDG_MAYBE just
    // once, at its own start.
    if (withBuildingName) forms = forms ^ (SPACE->Ref() >> BLDG_MAYBE->Ref());
    return forms;
  };
  const auto blockWords = [&](const RuleExpr& numbers) {
    return numbers || OpenBracket->Ref() || W(J::g_kusJou) || chome() || CHOMEL->Ref() ||
           W(J::g_kusSEN) || (!Eol1() >> W(J::g_kusPostalSign)) ||
           (W(J::g_kusBanChi) ^ W(J::g_kusBan));
  };
  // A leading Hy() or ordering symbol is allowed for only before the block words, so it becomes
  // part of that stop. The other stops must begin exactly where the run ends.
  const RuleExpr firstRun = b.Until(
      ~((W(J::g_kusDori) >> W(J::g_kusRI)) ^ W(J::g_kusBIRU2) ^ W(J::g_kusBIRU) ^
        b.Alpha(false) ^ Eol1() ^
        (!(Hy() || b.OrderingSymbol(false)) >> blockWords(numberForms(true)))),
      25, false);
  const RuleExpr secondRun =
      ++~(SPACE->Ref() >> BLDG_MAYBE->Ref()) >>
      Until(~(!(Hy() || (W(J::g_kusBIRU2) ^ W(J::g_kusBIRU)) || b.OrderingSymbol(false)) >>
              blockWords(numberForms(false))),
            25) >>
      !bracketed();
  // firstRun leaves the dori word unread when RI follows, and the part behind it consumes that
  // word. `||` then lets the dori part, secondRun or both follow. The two other forms, Geo() with
  // K() and the bare KO, do not use the runs.
  Rule11.emplace(
      rules, "Rule11",
      raised(TOKEN_CLASS_STREET, "Street_11", "LR") >> ++~WholeLatin() >>
          ++~(SPACE->Ref() >> BLDG_MAYBE->Ref()) >> b.Spaces() >> ++~N(5) >>
          ++~b.WithPrefix(30, s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true,
                          true) >>
          ++~Housing->Ref() >>
          ((firstRun >> (Skip(Eol1()) ^ ((W(J::g_kusDori) >> Skip(At(J::g_kusRI))) || secondRun))) ^
           (Geo() >> (K() >> ++~(NO_Kana->Ref() ^ Hy() ^ Eol1())) >> UntilNumber()) ^
           W(J::g_kusKO)));

  // Latin names ending in -CHO, with their chome designations.
  BLDG_PART.emplace(rules, "BLDG_PART", buildingWord() >> MinLen(3));
  // `last` sets the two Latin runs apart: a blank is among the forms for pairStep, while
  // latinSecondRun has BLDG_PART there and can cross blanks.
  const auto latinNumberForms = [&](const RuleExpr& last) {
    return (N(5) >> JOU_OR_JO_L->Ref()) ^ N(5) ^ (Geo() >> K()) ^ K() ^ (W(u"DAI") >> K()) ^
           W(u"OAZA") ^ W(u"AZA") ^ last;
  };
  const auto latinBlockWords = [&](const RuleExpr& numbers) {
    return numbers || OpenBracket->Ref() || CHOMEL->Ref() || W(u"SEN") || W(J::g_kusPostalSign);
  };
  // A building word does not count in the first test when ORI or RI comes next, since it may then
  // be the front of a street word.
  const RuleExpr pairStep =
      ~((DORI_OR_DOORI_L->Ref() >> W(u"RI")) ^ (COMMA->Ref() >> ++~W(u"AZA")) ^ W(u"BIRU") ^
        CHOMEL->Ref() ^ (BLDG_PART->Ref() >> ++~(W(u"ORI") ^ W(u"RI")))) >>
      ~(!(Hy() || b.OrderingSymbol(true)) >>
        latinBlockWords(latinNumberForms(SPACE->Ref() ^ COMMA->Ref())));
  const RuleExpr latinSecondRun =
      Until(~(!(Hy() || W(u"BIRU") || b.OrderingSymbol(true)) >>
              latinBlockWords(latinNumberForms(BLDG_PART->Ref() ^ COMMA->Ref()))),
            25) >>
      !bracketed();
  // Hy() with CHOU or CHO is required here; without it streetPart fails, and Rule11L is left with
  // its other forms.
  const RuleExpr streetPart =
      Until(pairStep, 25) >> (Hy() >> (W(u"CHOU") ^ W(u"CHO"))) >>
      ((DORI_OR_DOORI_L->Ref() >> Skip(At(u"RI"))) || latinSecondRun);
  // The Until has no `~`, so the chome designation is consumed into the NR1 token. The limit of 15
  // covers what stands before it too.
  const RuleExpr chomePart =
      raised(TOKEN_CLASS_NR1, "Street_11_1L", "R") >>
      Until(!Skip(Hy()) >> (N(5) ^ K()) >> !Hy() >> CHOMEL->Ref(), 15);
  // With `||` a street, a chome or a street followed by a chome all fit. KO is accepted only when
  // a blank or the line end follows, so a longer word beginning with KO is not cut short.
  Rule11L.emplace(rules, "Rule11L",
                  ++WholeLatin() >> raised(TOKEN_CLASS_STREET, "Street_11L", "LR") >>
                      !Skip(W(u",") ^ W(u";")) >> !SKIPHYPHEN->Ref() >>
                      ((streetPart || chomePart) ^ (Geo() >> K() >> UntilNumber()) ^
                       (W(u"KO") >> ++(SPACE->Ref() ^ Eol1()))));
}

}  // namespace QV
