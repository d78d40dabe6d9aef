// The Kyoto-style street and block rules (a street through 通, a crossing
// and a travel direction such as 上ル or 東入ル), with the section, chome
// and compass street rules defined among them.

#include "cjk/framework/keywords/JapaneseKeywords.h"
#include "cjk/jpn/StreetRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseDirectionTitleHints.h"

namespace QV {

// Builds the named rules for streets located by a crossing, a block or a travel direction, and
// stores them in the rule set's optionals. A street rule opens with a head giving token class,
// weight and L, M, R flags, then lists the parts the text must supply in order. Helpers such as
// GEODIR_IRI and SUJIME_PART are made ahead of the rules that use them, because Ref() is reached
// through an optional that must already be filled. For the same reason BuildTokenRules has to run
// first: SKIPHYPHEN, WordDirection, SPACE and the Latin number, jou, doori and chome rules come
// from there.
void StreetGrammarJPN::RuleSet::BuildKyotoRules() {
  namespace J = JapaneseKeywords;
  using JapaneseDirectionTitleHints::s_akusDirectionHints;
  using JapaneseDirectionTitleHints::s_akusGeoDirectionHints;
  constexpr std::int32_t PERFECT = kJapaneseMatchPerfect;
  constexpr std::int32_t MAYBE = kJapaneseMatchMaybe;
  // Both spellings share one limit, so a caller gives a single length. DORI_OR_DOORI_L differs in
  // matching the bare word, with no name in front of it.
  const auto dori = [this](std::int32_t maxLen) { return WP(maxLen, u"DORI") ^ WP(maxLen, u"DOORI"); };
  // Latin addresses write the block word as MACHI or CHO, so both are accepted wherever the
  // Japanese rules here ask for g_kusMachi.
  const auto machi = [this](std::int32_t maxLen) { return WP(maxLen, u"MACHI") ^ WP(maxLen, u"CHO"); };
  // The digit limit binds only the N branch; K() takes a kanji number without one.
  const auto numberOrKanji = [this](std::int32_t digits) { return N(digits) ^ K(); };

  // Two compass phrases in a row are required before the block name, while the WordDirection ahead
  // of them is optional. The Japanese counterpart, Rule5, is made in BuildTokenRules.
  Rule5L.emplace(rules, "Rule5L",
                 street("Street_5L", PERFECT, "MR") >> !SKIPHYPHEN->Ref() >> dori(40) >>
                     !WordDirection->Ref() >> WPList(40, s_akusGeoDirectionHints) >>
                     WPList(40, s_akusGeoDirectionHints) >> machi(40));
  AGARU_SAGARU.emplace(rules, "AGARU_SAGARU", W(J::g_kusAgaru) ^ W(J::g_kusSagaru));
  // The compass word must come directly before the g_kusIRI word, as in 東入ル. The AGARU_SAGARU
  // words stand without one.
  GEODIR_IRI.emplace(rules, "GEODIR_IRI", Geo() >> W(J::g_kusIRI));
  // After the block name a direction is mandatory. If it is a GEODIR_IRI, one more piece may
  // follow, either AGARU_SAGARU or a kanji number with choume; a plain AGARU_SAGARU takes no such
  // addition.
  MACHI_GEODIR.emplace(
      rules, "MACHI_GEODIR",
      WP(5, J::g_kusMachi) >> ((GEODIR_IRI->Ref() >> !(AGARU_SAGARU->Ref() ^
                                                        (K() >> W(J::g_kusChoume)))) ^
                               AGARU_SAGARU->Ref()));
  SUJIME_SUFFIX.emplace(rules, "SUJIME_SUFFIX",
                        !Geo() >> (K() ^ N(5)) >> W(J::g_kusSUJIME));
  // The run of up to 4 characters stops before a sujime suffix, a suji word, a number or a space,
  // and the suji word is then taken explicitly. If it stopped at one of the others, the rule
  // fails. It calls b.Until directly because the Until wrapper has no third argument.
  WORD_SUIJI.emplace(rules, "WORD_SUIJI",
                     b.Until(~(SUJIME_SUFFIX->Ref() ^ W(J::g_kusSuji) ^ N(5) ^ SPACE->Ref()), 4,
                             false) >>
                         W(J::g_kusSuji));
  // Only SUJIME_SUFFIX is required. A direction may stand before it, and a further suji name and
  // another direction may come after it, in that order.
  SUJIME_PART.emplace(rules, "SUJIME_PART",
                      !AGARU_SAGARU->Ref() >> SUJIME_SUFFIX->Ref() >> !WORD_SUIJI->Ref() >>
                          !(GEODIR_IRI->Ref() ^ AGARU_SAGARU->Ref()));
  CHOME_CHO.emplace(rules, "CHOME_CHO",
                    (K() ^ N(1)) >> (W(J::g_kusChoume) ^ W(J::g_kusCHOU)));

  // Section streets.
  Rule12.emplace(rules, "Rule12",
                 street("Street_12", PERFECT, "LR") >> b.Spaces() >> !Geo() >> numberOrKanji(4) >>
                     W(J::g_kusJou) >> !W(J::g_kusDori) >> (Geo() ^ MACHI_GEODIR->Ref()) >>
                     !(SUJIME_PART->Ref() >> !CHOME_CHO->Ref()));
  // The closing compass word is what separates this from Rule13L: 4, JO and a compass word fit
  // here, with or without a doori word. A hyphen between number and jou word is also allowed, as
  // in 4-JO.
  Rule12L.emplace(rules, "Rule12L",
                  street("Street_12L", PERFECT, "LR") >> !SKIPHYPHEN->Ref() >> !Geo() >>
                      (N(4) ^ LATIN_JPN_NUMBER->Ref() ^ K()) >> !Hy() >> JOU_OR_JO_L->Ref() >>
                      !DORI_OR_DOORI_L->Ref() >> Geo());
  // Here the doori word is required and no direction follows, so a number with jou and doori alone
  // fits this rule, whereas Rule12 would still need a direction.
  Rule13.emplace(rules, "Rule13",
                 street("Street_13", PERFECT, "LR") >> b.Spaces() >> !Geo() >> numberOrKanji(4) >>
                     W(J::g_kusJou) >> W(J::g_kusDori));
  Rule13L.emplace(rules, "Rule13L",
                  street("Street_13L", PERFECT, "LR") >> !Geo() >>
                      (N(4) ^ LATIN_JPN_NUMBER->Ref() ^ K()) >> JOU_OR_JO_L->Ref() >>
                      DORI_OR_DOORI_L->Ref());

  // The short Kyoto form.
  Rule14.emplace(rules, "Rule14",
                 street("Street_14", MAYBE, "MR") >> b.Spaces() >> WP(6, J::g_kusDori) >>
                     WPList(6, s_akusDirectionHints) >> WP(12, J::g_kusMachi));
  Rule14L.emplace(rules, "Rule14L",
                  street("Street_14L", MAYBE, "MR") >> !SKIPHYPHEN->Ref() >> dori(30) >>
                      WordDirection->Ref() >> machi(30));

  // Compass, main-street, chome and block streets.
  Rule15.emplace(rules, "Rule15",
                 street("Street_15", PERFECT, "LR") >> ++~WholeLatin() >> b.Spaces() >> Geo() >>
                     N(3) >> !W(J::g_kusGo) >> Geo());
  // The last check rejects the match when a number follows the second compass word. It only looks
  // ahead, so it takes no text: compass, 12, compass passes, but the same text with a 5 after it
  // does not.
  Rule15L.emplace(rules, "Rule15L",
                  street("Street_15L", PERFECT, "LR") >> !SKIPHYPHEN->Ref() >> Geo() >> N(3) >>
                      !W(u"GO") >> Geo() >> ++~N(4));
  Rule16.emplace(rules, "Rule16",
                 street("Street_16", PERFECT, "LR") >> b.Spaces() >> W(J::g_kusODori) >> Geo());
  Rule16L.emplace(rules, "Rule16L",
                  street("Street_16L", PERFECT, "LR") >> !SKIPHYPHEN->Ref() >> W(u"ODORI") >>
                      Geo());
  Rule17.emplace(rules, "Rule17",
                 street("Street_17", PERFECT, "LR") >> b.Spaces() >> Geo() >> N(4) >>
                     W(J::g_kusChoume) >> W(J::g_kusDori));
  // Unlike Rule17, which accepts digits only, this also takes a Latin number word before the chome
  // word.
  Rule17L.emplace(rules, "Rule17L",
                  street("Street_17L", PERFECT, "LR") >> !SKIPHYPHEN->Ref() >> Geo() >>
                      (N(4) ^ LATIN_JPN_NUMBER->Ref()) >> CHOMEL->Ref() >>
                      DORI_OR_DOORI_L->Ref());
  Rule18.emplace(rules, "Rule18",
                 street("Street_18", PERFECT, "LR") >> b.Spaces() >> WP(100, J::g_kusMachi) >>
                     numberOrKanji(4) >> W(J::g_kusJou));
  Rule18L.emplace(rules, "Rule18L",
                  street("Street_18L", PERFECT, "LR") >> !SKIPHYPHEN->Ref() >> machi(100) >>
                      (N(4) ^ LATIN_JPN_NUMBER->Ref() ^ K()) >> JOU_OR_JO_L->Ref());

  // Street, crossing and direction.
  Rule7.emplace(rules, "Rule7",
                street("Street_7", PERFECT, "MR") >> b.Spaces() >> WP(40, J::g_kusDori) >>
                    WP(40, J::g_kusMachi) >> WPList(40, s_akusGeoDirectionHints) >>
                    WP(40, J::g_kusMachi));
  // Two block names are needed, one on each side of the compass phrase. Rule22L is the looser form
  // with one block and no direction.
  Rule7L.emplace(rules, "Rule7L",
                 street("Street_7L", PERFECT, "MR") >> !SKIPHYPHEN->Ref() >> dori(40) >>
                     machi(40) >> WPList(40, s_akusGeoDirectionHints) >> machi(40));
  // Covers a compass word separated from the real direction by up to 6 characters. The run stops
  // before GEODIR_IRI, which is then matched on its own, so text without it fails.
  WORD_IRI.emplace(rules, "WORD_IRI",
                   Geo() >> Until(~GEODIR_IRI->Ref(), 6) >> GEODIR_IRI->Ref());
  // All four parts are required together. Rule19 makes the whole group optional, so a chome number
  // without both directions adds nothing to its match.
  CHOME_IRI_RU.emplace(rules, "CHOME_IRI_RU",
                       numberOrKanji(5) >> W(J::g_kusChoume) >> GEODIR_IRI->Ref() >>
                           AGARU_SAGARU->Ref());
  // After the doori name either branch will do: a direction phrase, optionally extended by
  // GEODIR_IRI and then AGARU_SAGARU, or WORD_IRI. AGARU_SAGARU can extend the first branch only
  // after a GEODIR_IRI.
  Rule19.emplace(rules, "Rule19",
                 street("Street_19", MAYBE, "MR") >> b.Spaces() >> WP(6, J::g_kusDori) >>
                     ((WPList(6, s_akusDirectionHints) >>
                       !(GEODIR_IRI->Ref() >> !AGARU_SAGARU->Ref())) ^
                      WORD_IRI->Ref()) >>
                     !CHOME_IRI_RU->Ref());
  Rule19L.emplace(rules, "Rule19L",
                  street("Street_19L", MAYBE, "MR") >> !SKIPHYPHEN->Ref() >> dori(6) >>
                      WordDirection->Ref());
  // The block word is matched with W, so no block name fits between ban or jou and machi. Rule20L
  // uses machi(40) and does leave room for one.
  Rule20.emplace(rules, "Rule20",
                 street("Street_20", MAYBE, "MR") >> b.Spaces() >> WP(20, J::g_kusDori) >> N(3) >>
                     (W(J::g_kusBan) ^ W(J::g_kusJou)) >> W(J::g_kusMachi));
  Rule20L.emplace(rules, "Rule20L",
                  street("Street_20L", MAYBE, "MR") >> !SKIPHYPHEN->Ref() >> dori(20) >>
                      (N(3) ^ LATIN_JPN_NUMBER->Ref()) >> (W(u"BAN") ^ JOU_OR_JO_L->Ref()) >>
                      machi(40));
  // UntilNumber carries the match up to the number, and the ban phrase then begins there, followed
  // by the block name.
  Rule21.emplace(rules, "Rule21",
                 street("Street_21", MAYBE, "MR") >> b.Spaces() >> UntilNumber() >>
                     WP(25, J::g_kusBan) >> WP(25, J::g_kusMachi));
  Rule21L.emplace(rules, "Rule21L",
                  street("Street_21L", MAYBE, "MR") >> b.Spaces() >> !SKIPHYPHEN->Ref() >>
                      UntilNumber() >> WP(40, u"BAN") >> machi(40));
  // Street and block alone are enough. The three tails are independent of each other but keep
  // their order, so a chome part may follow the block directly, yet never precede a sujime part.
  Rule22.emplace(rules, "Rule22",
                 street("Street_22", MAYBE, "MR") >> b.Spaces() >> WP(25, J::g_kusDori) >>
                     WP(25, J::g_kusMachi) >> !GEODIR_IRI->Ref() >> !SUJIME_PART->Ref() >>
                     !CHOME_CHO->Ref());
  Rule22L.emplace(rules, "Rule22L",
                  street("Street_22L", MAYBE, "MR") >> !SKIPHYPHEN->Ref() >> dori(40) >>
                      machi(40));

  // Section and compass-number streets.
  Rule4.emplace(rules, "Rule4",
                street("Street_4", MAYBE, "LM") >> b.Spaces() >> Geo() >> numberOrKanji(5) >>
                    W(J::g_kusJou));
  Rule4L.emplace(rules, "Rule4L",
                 street("Street_4L", MAYBE, "LM") >> !SKIPHYPHEN->Ref() >> Geo() >>
                     (N(5) ^ LATIN_JPN_NUMBER->Ref() ^ K()) >> JOU_OR_JO_L->Ref());
  // The two branches split the text differently. With migi or hidari, compass and number all stay
  // in the street; with go, the street ends after the compass word and a second head opens
  // TOKEN_CLASS_NR1. So compass, 12, go gives the compass word as street and 12 with go as the
  // number part.
  Rule6.emplace(rules, "Rule6",
                (street("Street_6", MAYBE, "LM") >> b.Spaces() >> Geo() >> N(5) >>
                 (W(J::g_kusMigi) ^ W(J::g_kusHidari))) ^
                    (street("Street_6", MAYBE, "L") >> Geo() >>
                     head(TOKEN_CLASS_NR1, "Street_6_1", MAYBE, "LM") >> b.Spaces() >> N(5) >>
                     W(J::g_kusGo)));
  Rule6L.emplace(rules, "Rule6L",
                 (street("Street_6L", MAYBE, "LM") >> Geo() >> N(5) >>
                  (W(u"MIGI") ^ W(u"HIDARI"))) ^
                     (street("Street_6L", MAYBE, "L") >> Geo() >>
                      head(TOKEN_CLASS_NR1, "Street_6_1L", MAYBE, "LM") >> N(5) >> W(u"GO")));
}

}  // namespace QV
