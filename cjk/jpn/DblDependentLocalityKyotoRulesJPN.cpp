// The Kyoto street rules of the sub-locality grammar and their suffix rules.

#include "cjk/jpn/DblDependentLocalityRuleSetJPN.h"
#include "cjk/jpn/hints/JapaneseBlockKeywords.h"
#include "cjk/jpn/hints/KyotoStreetParts.h"

namespace QV {

// Builds five KyotoStreet rules that each read Kanji text as a STREET token followed by the DDLO
// token of the town. Small rules for street words, direction words and suffixes are made first and
// then joined by reference into the larger ones. Ref() goes through an optional that emplace
// fills, so a rule has to be made before the first rule that uses it. SPACE, ARABIC_KANJI_NUM and
// IRI_SUFFIX are not made here and must already be filled when this runs.
void DblDependentLocalityGrammarJPN::RuleSet::BuildKyotoRules() {
  // Kyoto street rules: a STREET token of the street, its crossing street
  // and the direction words, then the DDLO token of the town (…町).
  const auto town = [&](const char* name) {
    // The town must end in m_sMachi, found within 12 characters; otherwise the whole street
    // sequence that calls this fails, street part included.
    return ddlo(name, kJapaneseMatchPerfect) >> WP(12, m_sMachi);
  };
  const auto n4 = [this]() { return b.MaxNumber(4) ^ b.KanjiNumber(); };
  // The Until ends at a direction word, and m_usIRI must come straight after that direction.
  // Numbers may be Arabic or Kanji in both places, while the first direction and m_usDORI may be
  // absent.
  KyotoStreet1.emplace(rules, "KyotoStreet1",
                       notLatin() >> street("Street_8_1") >> b.Spaces() >> !b.GeoDirection() >>
                           n4() >> W(m_usJO) >> !W(m_usDORI) >> b.GeoDirection() >>
                           (b.Until(~b.GeoDirection(), 15) >> b.GeoDirection() >> W(m_usIRI) >>
                            n4() >> W(m_sChoume)) >>
                           town("DblDependentLocality8"));
  JO_DORI.emplace(rules, "JO_DORI", W(m_usJO2) >> WP(8, m_sMachi) >> W(m_usDORI));
  // Each count must belong to the list passed with it, because the list is a bare pointer. The
  // true flag is the one buildingWord() uses to get the longest word at the position.
  const auto part = [this](const UniString* list, std::uint64_t count) {
    return b.List(list, count, true);
  };
  KyotoStreetPart1.emplace(
      rules, "KyotoStreetPart1",
      part(KyotoStreetParts::s_akusKyotoStreetPart1, KyotoStreetParts::s_kstKyotoStreetPart1Count));
  KyotoStreetPart2.emplace(
      rules, "KyotoStreetPart2",
      part(KyotoStreetParts::s_akusKyotoStreetPart2, KyotoStreetParts::s_kstKyotoStreetPart2Count));
  // Serves both as the required end of the street part in JO_DORI_PART1 and as the stop mark in
  // SHITA_DORI_PART3, so a word added here changes both.
  KyotoStreetPart3.emplace(rules, "KyotoStreetPart3", b.GeoDirection() ^ W(m_usJO2) ^ W(m_usSHITA));
  IRI_RU.emplace(rules, "IRI_RU", W(m_usIRI) ^ W(m_usRU));
  const auto sagaruOrAgaru = [&]() { return W(m_usSAGARU) ^ W(m_usAGARU); };
  JO_DORI_PART2.emplace(rules, "JO_DORI_PART2",
                        KyotoStreetPart1->Ref() >> b.Until(~IRI_SUFFIX->Ref(), 8) >>
                            IRI_SUFFIX->Ref() >> !sagaruOrAgaru());
  // The Until stops at the three parts with which the alternatives below can begin, so the two
  // sets must stay in step. It is optional because a street part may start at once. Each
  // alternative ends in KyotoStreetPart3, and IRI_RU must follow it.
  JO_DORI_PART1.emplace(
      rules, "JO_DORI_PART1",
      !b.Until(~(KyotoStreetPart1->Ref() ^ KyotoStreetPart2->Ref() ^ KyotoStreetPart3->Ref()),
               10) >>
          ((KyotoStreetPart1->Ref() >> !KyotoStreetPart2->Ref() >> KyotoStreetPart3->Ref()) ^
           (KyotoStreetPart2->Ref() >> KyotoStreetPart3->Ref()) ^ KyotoStreetPart3->Ref()) >>
          IRI_RU->Ref() >> !sagaruOrAgaru());
  JO_DORI_PART.emplace(rules, "JO_DORI_PART",
                       JO_DORI->Ref() >> (JO_DORI_PART1->Ref() ^ JO_DORI_PART2->Ref()));
  SHITA_DORI.emplace(rules, "SHITA_DORI", W(m_usSHITA) >> WP(8, m_sMachi) >> W(m_usDORI));
  SUJIME_SUFFIX.emplace(rules, "SUJIME_SUFFIX", (kanjiNum() ^ num()) >> W(m_usSUJIME));
  KyotoStreetPart4.emplace(
      rules, "KyotoStreetPart4",
      part(KyotoStreetParts::s_akusKyotoStreetPart4, KyotoStreetParts::s_kstKyotoStreetPart4Count));
  KyotoStreetPart5.emplace(
      rules, "KyotoStreetPart5",
      part(KyotoStreetParts::s_akusKyotoStreetPart5, KyotoStreetParts::s_kstKyotoStreetPart5Count));
  KyotoStreetPart6.emplace(
      rules, "KyotoStreetPart6",
      part(KyotoStreetParts::s_akusKyotoStreetPart6, KyotoStreetParts::s_kstKyotoStreetPart6Count));
  SHITA_DORI_PART1.emplace(
      rules, "SHITA_DORI_PART1",
      KyotoStreetPart4->Ref() >> b.Until(~KyotoStreetPart6->Ref(), 10) >> KyotoStreetPart6->Ref());
  // Unlike SHITA_DORI_PART1, which allows up to 10 characters between its two parts, this form
  // needs KyotoStreetPart6 directly after KyotoStreetPart5.
  SHITA_DORI_PART2.emplace(
      rules, "SHITA_DORI_PART2",
      b.Until(~KyotoStreetPart5->Ref(), 10) >> KyotoStreetPart5->Ref() >> KyotoStreetPart6->Ref());
  // Stops before KyotoStreetPart3 without reading it. The direction is left for the optional
  // direction and IRI_RU step that follows in SHITA_DORI_PART.
  SHITA_DORI_PART3.emplace(
      rules, "SHITA_DORI_PART3",
      !KyotoStreetPart4->Ref() >> KyotoStreetPart5->Ref() >> b.Until(~KyotoStreetPart3->Ref(), 4));
  SHITA_DORI_PART4.emplace(rules, "SHITA_DORI_PART4", (kanjiNum() ^ b.MaxNumber(1)) >> W(m_usJO));
  // The number and m_sChoume are optional as one group, so a number without m_sChoume after it
  // stays unread for the next rule.
  SAGARU_CHOME.emplace(rules, "SAGARU_CHOME",
                       W(m_usSAGARU) >> !((kanjiNum() ^ b.MaxNumber(1)) >> W(m_sChoume)));
  SUJIME_PART.emplace(rules, "SUJIME_PART",
                      !W(m_usSAGARU) >> SUJIME_SUFFIX->Ref() >>
                          !((b.GeoDirection() >> IRI_RU->Ref()) ^ W(m_usSAGARU)));
  SHITA_DORI_PART5.emplace(
      rules, "SHITA_DORI_PART5",
      KyotoStreetPart4->Ref() >> b.Until(~SAGARU_CHOME->Ref(), 10) >> SAGARU_CHOME->Ref());
  // After one of the five street forms come three optional tails in fixed order: direction with
  // IRI_RU, then SAGARU or AGARU, then the SUJIME part. A tail that is absent reads nothing, and
  // the text goes on to the town.
  SHITA_DORI_PART.emplace(
      rules, "SHITA_DORI_PART",
      SHITA_DORI->Ref() >>
          (SHITA_DORI_PART1->Ref() ^ SHITA_DORI_PART2->Ref() ^ SHITA_DORI_PART3->Ref() ^
           SHITA_DORI_PART4->Ref() ^ SHITA_DORI_PART5->Ref()) >>
          !(b.GeoDirection() >> IRI_RU->Ref()) >>
          !((SAGARU_CHOME->Ref() >> !IRI_SUFFIX->Ref()) ^ W(m_usAGARU)) >> !SUJIME_PART->Ref());
  // The first word picks the branch: m_usJO2 opens JO_DORI_PART and m_usSHITA opens
  // SHITA_DORI_PART.
  KyotoStreet2.emplace(rules, "KyotoStreet2",
                       notLatin() >> (street("Street_9_2") >> b.Spaces() >>
                                      (JO_DORI_PART->Ref() ^ SHITA_DORI_PART->Ref()) >>
                                      town("DblDependentLocality9")));

  // Kyoto street suffix rules.
  SHITA_RU.emplace(rules, "SHITA_RU", W(m_usSHITA) >> W(m_usRU));
  RU_SUFFIX.emplace(rules, "RU_SUFFIX", ((W(m_usSHITA) ^ W(m_usJO2)) >> !W(m_usRU)) ^ W(m_usRU));
  // A bare m_usSHITA counts only when IRI_SUFFIX comes next, whereas RU_SUFFIX takes it alone. The
  // lookahead leaves IRI_SUFFIX unread, so that CHOME_SUFFIX can read it after this rule.
  SHITARU_SUFFIX.emplace(rules, "SHITARU_SUFFIX",
                         SHITA_RU->Ref() ^ (W(m_usSHITA) >> !W(m_usRU) >> ++IRI_SUFFIX->Ref()) ^
                             (W(m_usJO2) >> !W(m_usRU)) ^ W(m_usRU));
  URA_SUFFIX.emplace(rules, "URA_SUFFIX", b.GeoDirection() >> W(m_usURA));
  CHOME_SUFFIX.emplace(
      rules, "CHOME_SUFFIX",
      (SHITARU_SUFFIX->Ref() >> IRI_SUFFIX->Ref() >> !RU_SUFFIX->Ref()) ^
          (IRI_SUFFIX->Ref() >> !RU_SUFFIX->Ref()) ^
          (!IRI_SUFFIX->Ref() >> SUJIME_SUFFIX->Ref() >> !(RU_SUFFIX->Ref() || IRI_SUFFIX->Ref())) ^
          (URA_SUFFIX->Ref() >> (IRI_SUFFIX->Ref() || RU_SUFFIX->Ref())) ^
          (SHITARU_SUFFIX->Ref() >> !IRI_SUFFIX->Ref()));
  // No alternative can match empty text: each needs at least SUJIME_SUFFIX, IRI_SUFFIX or
  // RU_SUFFIX. A bare m_usMICHI is therefore not a suffix, which matters to WORD_ST_SUFFIX, where
  // this rule is the one required step.
  STREET_SUFFIX.emplace(
      rules, "STREET_SUFFIX",
      (!(IRI_SUFFIX->Ref() || RU_SUFFIX->Ref()) >> SUJIME_SUFFIX->Ref() >>
       !(RU_SUFFIX->Ref() || IRI_SUFFIX->Ref())) ^
          (IRI_SUFFIX->Ref() || RU_SUFFIX->Ref()) ^
          (W(m_usMICHI) >> (!RU_SUFFIX->Ref() >> IRI_SUFFIX->Ref() >> !RU_SUFFIX->Ref())) ^
          (W(m_usMICHI) >> RU_SUFFIX->Ref()));
  // The leading text is optional, so the suffix may stand right at the current position or after
  // up to 20 characters.
  WORD_ST_SUFFIX.emplace(rules, "WORD_ST_SUFFIX",
                         !b.Until(~STREET_SUFFIX->Ref(), 20) >> STREET_SUFFIX->Ref());
  CHOME_PART.emplace(rules, "CHOME_PART",
                     !(RU_SUFFIX->Ref() || IRI_SUFFIX->Ref()) >> (num() ^ kanjiNum()) >>
                         W(m_sChoume) >> !CHOME_SUFFIX->Ref());
  // The Until also stops at a CHOME_PART, but m_sMachi must come next, so a block number ahead of
  // the town word makes the rule fail. The first lookahead refuses text with m_usDORI within 15
  // characters, even when it stands after the town word.
  MACHI_NODORI.emplace(
      rules, "MACHI_NODORI",
      ++~WP(15, m_usDORI) >> b.Until(~(CHOME_PART->Ref() ^ W(m_sMachi)), 12) >> W(m_sMachi));
  // Here m_usDORI is a stop mark and not a lookahead: before m_sMachi it makes the rule fail,
  // after m_sMachi it does no harm. KyotoStreet3 uses this form to detect a town that stands in
  // front of the street.
  MACHI_NODORI2.emplace(
      rules, "MACHI_NODORI2",
      b.Until(~(W(m_usDORI) ^ CHOME_PART->Ref() ^ W(m_sMachi)), 12) >> W(m_sMachi));
  // The lookaheads need at least two more characters after the street word and refuse 字 there, so
  // a street word that is part of a place name before 字 is not taken as a street.
  const auto namedStreet = [&](const UniString& word) {
    return WP(15, word) >> ++b.MinMax(2, kAny) >> ++~W(asa) >> WORD_ST_SUFFIX->Ref();
  };
  // Before the street is read, the rule refuses a text that opens with a town, a blank and two to
  // four characters, and then one that opens with SHINMICHI. The town part uses MACHI_NODORI
  // instead of town(), and at least two characters must remain after it; they are checked but not
  // read.
  KyotoStreet3.emplace(
      rules, "KyotoStreet3",
      notLatin() >> street("Street_10_3") >>
          ++~(MACHI_NODORI2->Ref() >> SPACE->Ref() >> b.MinMax(2, 4)) >> b.Spaces() >>
          ++~W(JapaneseBlockKeywords::g_kusSHINMICHI) >>
          (namedStreet(m_usMICHI) ^
           (WP(15, m_usDORI) >> WP(15, m_usMICHI) >> WORD_ST_SUFFIX->Ref()) ^
           (WP(15, m_usMICHI) >> WP(15, m_usMICHI) >> WORD_ST_SUFFIX->Ref()) ^
           (WP(15, m_usMICHI) >> W(m_usDORI) >> WORD_ST_SUFFIX->Ref()) ^
           ((WP(15, m_usOJI) ^ WP(15, m_usMICHI2) ^ WP(15, m_usDORI)) >> (num() ^ kanjiNum()) >>
            W(m_usJO) >> (CHOME_PART->Ref() ^ WORD_ST_SUFFIX->Ref())) ^
           namedStreet(m_usDORI)) >>
          (ddlo("DblDependentLocality10", kJapaneseMatchPerfect) >> MACHI_NODORI->Ref() >>
           ++b.MinMax(2, kAny)));
  KyotoStreet4.emplace(
      rules, "KyotoStreet4",
      notLatin() >> street("Street_11_4") >> b.Spaces() >>
          (WP(15, m_usDORI) >> !b.Until(~CHOME_PART->Ref(), 20) >> CHOME_PART->Ref()) >>
          town("DblDependentLocality11"));
  // Differs from SAGARU_CHOME in taking either direction verb. KyotoStreet5 requires this part, so
  // a number and m_usJO alone are not enough there.
  AGARU_SAGARU_CHOME.emplace(
      rules, "AGARU_SAGARU_CHOME",
      (W(m_usAGARU) ^ W(m_usSAGARU)) >> !((kanjiNum() ^ b.MaxNumber(1)) >> W(m_sChoume)));
  // The Until stops at a number only if m_usJO follows it, so other numbers within the first 15
  // characters are passed over as part of the street name.
  KyotoStreet5.emplace(rules, "KyotoStreet5",
                       notLatin() >> street("Street_20_5") >> b.Spaces() >>
                           b.Until(~(ARABIC_KANJI_NUM->Ref() >> W(m_usJO)), 15) >>
                           ARABIC_KANJI_NUM->Ref() >> W(m_usJO) >> AGARU_SAGARU_CHOME->Ref() >>
                           town("DblDependentLocality20"));
}

}  // namespace QV
