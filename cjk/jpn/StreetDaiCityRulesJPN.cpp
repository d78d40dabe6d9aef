// The ordinal district (第) and city-land (市有地, a name in 市) street
// rules, and the name helpers the later street rules take a name with.

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/StreetRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBuildingHints.h"
#include "cjk/jpn/hints/JapaneseBuildingKeywords.h"

namespace QV {

// Adds the 第 and 市 street rules, then the helpers that BuildGenericRules reads: NO_NUMBER_CHOME,
// NonStreetRule, KanjiNumberRule and MinKanjiNumberRule. NonStreetRule takes BLDG_MAYBE, so
// BuildFreeNameRules has to run first, and NO_Kana and NO_OFFICAL_ADDRESS come from BuildAzaRules.
// Throughout, Until(~x, n) stops in front of x and leaves it unread, while Until(x, n) takes x as
// well.
void StreetGrammarJPN::RuleSet::BuildDaiCityRules() {
  namespace J = JapaneseKeywords;
  using JapaneseBuildingHints::s_akusBuildingHintsSorted;
  using JapaneseBuildingHints::s_kstBuildingHintsSortedCount;
  const auto raised = [this](const char* name, const char* flags) {
    // Each letter sets its own side, whatever the order: "LR" turns on both left and right match,
    // "R" leaves left match off.
    const std::string f(flags);
    RuleBaseInfo i = b.Info(name);
    i.SetMatchInfo(kJapaneseMatchMaybe, 4, kJapaneseMatchPerfect)
        .SetLeftMatch(f.find('L') != std::string::npos)
        .SetRightMatch(f.find('R') != std::string::npos);
    return b.Head(TOKEN_CLASS_STREET, i);
  };
  const auto buildingWord = [this]() {
    return b.List(s_akusBuildingHintsSorted, s_kstBuildingHintsSortedCount, true);
  };
  const auto numberOrKanji = [this]() { return N(5) ^ K(); };

  // Ordinal districts and their numbered city blocks.
  Rule26.emplace(rules, "Rule26",
                 ++~WholeLatin() >> raised("Street_26", "LR") >> b.Spaces() >>
                     (W(J::g_kusDAI) >> numberOrKanji()) >>
                     !Until(!(numberOrKanji() >> !(W(J::g_kusBanChi) ^ W(J::g_kusBan)) >>
                              W(J::g_kusGAIKU)),
                            25));
  // What follows the DAI part is optional as a whole, so a bare district matches too. Where GAIKU
  // is present, the run of at most 25 takes it in.
  Rule26L.emplace(rules, "Rule26L",
                  ++WholeLatin() >> raised("Street_26L", "LR") >> !b.Spaces() >>
                      !SKIPHYPHEN->Ref() >> (W(u"DAI") >> numberOrKanji()) >>
                      !Until(!(numberOrKanji() >> !(W(u"BANCHI") ^ W(u"BAN")) >> W(u"GAIKU")),
                             25));

  // City land and names ending in 市.
  Rule27.emplace(
      rules, "Rule27",
      ++~WholeLatin() >>
          (raised("Street_27", "R") >> b.Spaces() >>
           (W(J::g_kusShiyuChi) ^
            JapaneseRuleBuilder::Diff(
                Until(~((N(4) >> (Hy() ^ BANCHI_CJK->Ref() ^ BAN_CJK->Ref())) ^
                        W(J::g_kusChoume) ^ W(J::g_kusSHI)),
                      20) >>
                    W(J::g_kusSHI),
                (WP(20, u" ") ^ WP(20, J::g_kusKANA_SPACE) ^ WP(20, u"\n")) >>
                    WP(20, J::g_kusSHI)))));
  // NISHI is refused because it also ends in SHI. The second Diff operand drops a SHI that does
  // not close the name, such as one with a letter right behind it (SHIMA) or a Hy().
  Rule27L.emplace(
      rules, "Rule27L",
      raised("Street_27L", "R") >> ++WholeLatin() >> b.Spaces() >> !SKIPHYPHEN->Ref() >>
          (W(u"SHIYUCHI") ^
           JapaneseRuleBuilder::Diff(
               ++~(N(4) >> Hy()) >> ++~COMMA->Ref() >> ++~WP(30, u"NISHI") >> WP(30, u"SHI"),
               WP(30, u"SHI") >>
                   (KuEnding->Ref() ^
                    ((WP(30, u" ") ^ WP(30, J::g_kusKANA_SPACE)) >> ++~(N(4) >> Hy())) ^
                    WP(30, u"\n") ^ b.Alpha(false) ^ Hy()))));

  // Name helpers.
  KanaOrderingSymbol.emplace(rules, "KanaOrderingSymbol",
                             b.OrderingSymbol(true) >> W(J::g_kusBU));
  // A pure lookahead that consumes nothing. Placed behind a building word, it stops that word from
  // counting when N(5) and the chome word come next.
  NO_NUMBER_CHOME.emplace(rules, "NO_NUMBER_CHOME", ++~(N(5) >> W(J::g_kusChoume)));
  const auto residenceTail = [this]() {
    return W(J::g_kusRejidensu) >> !b.Alpha(true) >> N(5);
  };
  // Two runs of at most 15 each, one up to the blank and one up to the residence word. As both
  // stop short, SPACE and residenceTail() are matched again to consume them.
  WORD_RESIDENCE.emplace(rules, "WORD_RESIDENCE",
                         Until(~SPACE->Ref(), 15) >> SPACE->Ref() >> Until(~residenceTail(), 15) >>
                             residenceTail());
  GEODIR_KANJINUM.emplace(rules, "GEODIR_KANJINUM",
                          ~K() >> ++(K() >> NO_Kana->Ref() >> K()));
  // Used as a stop test, the `||` chain succeeds as soon as one of its members fits, since either
  // side of `||` may match alone.
  const RuleExpr nameStop =
      Eol0() ^ (buildingWord() >> MinLen(3) >> NO_NUMBER_CHOME->Ref()) ^
      (SPACE->Ref() >> BLDG_MAYBE->Ref()) ^
      ((Hy() >> (N(5) ^ Geo() ^ K() ^ KanaOrderingSymbol->Ref())) ||
       (HyphenNotKanaHyphen->Ref() >> ++~(buildingWord() >> MinLen(3))) ||
       KanaOrderingSymbol->Ref() || (N(5) ^ ((Geo() >> !GEODIR_KANJINUM->Ref()) ^ K())) ||
       W(J::g_kusJou) || (W(J::g_kusChoume) ^ W(J::g_kusMachiMe)) || W(J::g_kusSEN) ||
       W(J::g_kusBU) || W(J::g_kusBan) || W(J::g_kusPostalSign) || W(J::g_kusCHIKAGAI) ||
       NO_OFFICAL_ADDRESS->Ref());
  // After the run, the name is refused if N(5) Hy() N(5), with or without a further Hy() N(5), and
  // then a blank follow.
  NonStreetRule.emplace(rules, "NonStreetRule",
                        Until(~nameStop, 25) >>
                            ++~(N(5) >> (Hy() >> N(5) >> !(Hy() >> N(5)) >> SPACE->Ref())));
  // K() by itself does not fit; one of these words must follow. Rule28 can therefore keep a K()
  // that belongs to the name.
  KanjiNumberRule.emplace(rules, "KanjiNumberRule",
                          K() >> (W(J::g_kusJou) ^ W(J::g_kusChoume) ^ W(J::g_kusMachiMe) ^
                                  W(J::g_kusSEN) ^ W(J::g_kusBU) ^ W(J::g_kusBan) ^
                                  NO_Kana->Ref()));
  // The other case in which K() ends a name: the lookahead wants MinLen(2) and the end of the
  // line.
  MinKanjiNumberRule.emplace(rules, "MinKanjiNumberRule", K() >> ++(MinLen(2) >> Eol1()));
}

}  // namespace QV
