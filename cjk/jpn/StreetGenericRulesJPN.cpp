// The generic street names the more specific street rules leave: a Kanji
// or Kana name up to the block or house-number part (or a bare chome
// designation), and the Latin street name with its chome number.

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/StreetRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"

namespace QV {

// Builds Rule28 and Rule28L, whose names are bounded mostly by what they must not run into. A
// series of negative lookaheads first refuses text that looks like a building, estate or number,
// then a run takes the name, and optional tails pick up pieces the run stopped at. It reads
// helpers from BuildAzaRules, BuildFreeNameRules and BuildDaiCityRules, so it has to follow all
// three.
void StreetGrammarJPN::RuleSet::BuildGenericRules() {
  namespace J = JapaneseKeywords;
  using JapaneseBuildingHints::s_akusBuildingHintsSorted;
  using JapaneseBuildingHints::s_kstBuildingHintsSortedCount;
  const auto raised = [this](std::int32_t tokenClass, const char* name) {
    RuleBaseInfo i = b.Info(name);
    // Right match is set on every head made here; no left match is requested.
    i.SetMatchInfo(kJapaneseMatchMaybe, 4, kJapaneseMatchPerfect).SetRightMatch(true);
    return b.Head(tokenClass, i);
  };
  const auto chomeAhead = [this]() { return ++((N(5) ^ K()) >> ++W(J::g_kusChoume)); };

  // chomeAhead() only looks, so the number and the chome word stay unread for what comes after the
  // street.
  Rule28_OPT2.emplace(rules, "Rule28_OPT2",
                      SPACE->Ref() >> Until(~((N(5) ^ K()) >> ++W(J::g_kusChoume)), 8) >>
                          chomeAhead());
  // N(5) must follow but is not consumed.
  Rule28_OPT4.emplace(rules, "Rule28_OPT4", Geo() >> MinLen(3) >> ++N(5));
  // Has no MinLen(3), unlike BLDG_PART, so short building words count as well.
  BLDG_LIST.emplace(rules, "BLDG_LIST",
                    b.List(s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true));
  // Serves twice: nameStop ends the run in front of it, and the optional tail of kanjiStreet then
  // takes it into the street.
  GEODIR_DORI.emplace(rules, "GEODIR_DORI",
                      Geo() >> W(J::g_kusDori) >> ++(N(5) ^ Eol1() ^ SPACE->Ref()));

  // The Kanji and Kana name: up to 25 characters before a building, a
  // number part, a block word, a blank before other than 甲, or the end of
  // the line.
  const RuleExpr nameStop =
      W(J::g_kusBIRU2) ^ W(J::g_kusBIRU) ^ ORDER_SYMBOL_HYPHEN->Ref() ^
      ((HyphenNotKanaHyphen->Ref() >> ++~b.OrderingSymbol(true)) ||
       (b.OrderingSymbol(true) >> W(J::g_kusBU)) ||
       (N(5) ^ (GEODIR_DORI->Ref() ^ (Geo() >> MinLen(3)) ^ KanjiNumberRule->Ref() ^
                MinKanjiNumberRule->Ref())) ||
       W(J::g_kusJou) || (W(J::g_kusChoume) ^ W(J::g_kusMachiMe)) || W(J::g_kusSEN) ||
       (W(J::g_kusBU) >> ++~SPACE->Ref()) || W(J::g_kusBan) || W(J::g_kusPostalSign) ||
       W(J::g_kusCHIKAGAI) || NO_OFFICAL_ADDRESS->Ref() || (SPACE->Ref() >> ++~W(J::g_kusKO))) ^
      (BLDG_LIST->Ref() >> NO_NUMBER_CHOME->Ref() >> ++~(~BLDG_LIST->Ref() >> Eol1())) ^ Eol1();
  // The refusals run before a single character of the name is taken. The third one drops a name
  // that NonStreetRule would carry straight to a building word.
  const RuleExpr name =
      !K() >> ++~(W(J::g_kusBan) ^ W(J::g_kusChoume)) >>
      ++~(NonStreetRule->Ref() >> ++~(++b.MinMax(0, 4) >> N(4) >> W(J::g_kusChoume)) >>
          BLDG_LIST->Ref()) >>
      (++~WholeLatin() >>
       ++~(Until(~BLDG_LIST->Ref(), 15) >> b.MinMax(1, 1) >>
           (BLDG_LIST->Ref() >> NO_NUMBER_CHOME->Ref())) >>
       ++~BLDG_MAYBE->Ref() >> Until(~nameStop, 25));
  // 字, K() and 浦 are taken as one unit, after which the name begins.
  const RuleExpr kanjiStreet =
      ++~WholeLatin() >> raised(TOKEN_CLASS_STREET, "Street_28") >> b.Spaces() >>
      ++~WholeLatin() >> ++~KanjiHno->Ref() >> ++~Housing->Ref() >>
      (!(W(J::g_kusAza) >> K() >> W(u"\u6D66")) >> name >>
       ++~(b.MinMax(1, 1) >> WP(5, J::g_kusDanchi)) >> !Rule28_OPT2->Ref() >>
       !(GEODIR_DORI->Ref() ^ Rule28_OPT4->Ref()));
  // This Until includes its stop, so the chome word belongs to the street token here instead of
  // being left for a later one.
  const RuleExpr bareChome =
      raised(TOKEN_CLASS_STREET, "Street_28_1") >>
      (Until((N(5) ^ K() ^ b.OrderingSymbol(true)) >> W(J::g_kusChoume), 15) >>
       !WP(3, J::g_kusMachi));
  Rule28.emplace(rules, "Rule28", kanjiStreet ^ bareChome);

  // The Latin name and its chome number.
  const auto chomePart = [&](bool hyphenBeforeChome, std::int32_t maxLen) {
    // Rule28L passes true where an optional chome follows a name, and false where the chome is the
    // whole content and therefore required.
    const RuleExpr chomeWord = hyphenBeforeChome ? (!Hy() >> CHOMEL->Ref()) : CHOMEL->Ref();
    return raised(TOKEN_CLASS_NR1, "Street_28_1L") >>
           Until(!Skip(Hy()) >> (N(5) ^ K()) >> chomeWord, maxLen);
  };
  // Some refusals are narrowed to spare real names: APT needs a blank or N(5) behind it, and LTD,
  // INC or KK count only where b.Bol(false) holds. A leading N(5) is skipped unless Hy(), BAN, "/"
  // or a similar mark shows it belongs to something else.
  Rule28L.emplace(
      rules, "Rule28L",
      ++WholeLatin() >> raised(TOKEN_CLASS_STREET, "Street_28L") >> b.Spaces() >> ++~Eol1() >>
          !SKIPHYPHEN->Ref() >> !SKIPCOMMA->Ref() >> ++~DLO_BEGIN->Ref() >> ++~Hy() >>
          ++~(!NumberDescr->Ref() >> b.Alpha(true) >> (!Hy() >> N(4))) >>
          ++~(W(u"APT") >> ++(SPACE->Ref() ^ N(5))) >>
          ++~(++b.Bol(false) >> (W(u"LTD") ^ W(u"INC") ^ W(u"KK"))) >>
          ++~DigitOrderDescr->Ref() >>
          ((!(W(u"AZA") >> !(N(5) >> W(u"URA"))) >>
            !(N(5) >> ++~(Hy() ^ W(u"BAN") ^ (b.Alpha(true) >> SPACE->Ref()) ^ W(u"/") ^
                          (JOU_OR_JO_L->Ref() >> SPACE->Ref()))) >>
            StreetExceptionL->Ref() >> !chomePart(true, 30)) ^
           chomePart(false, 15)));
}

}  // namespace QV
