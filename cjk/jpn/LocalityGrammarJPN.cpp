// The rules of LocalityGrammarJPN.

#include "cjk/jpn/LocalityGrammarJPN.h"

#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/JapaneseLocalityKeywords.h"

namespace QV {

// Composes the municipality rules from small leaves and pushes the finished ones on the caller's
// stack. Helper rules come first, because later rules refer to them through Ref(). The Kanji rules
// refuse Latin text with a lookahead, while the Latin rules demand it, so the two groups do not
// compete for the same address. Most rules scan up to a stop pattern and then require a known
// ending, which means that a stop and its ending have to be changed together.
bool LocalityGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  using namespace JapaneseLocalityKeywords;
  const JapaneseRuleBuilder b(rules);
  const auto head = [&b](const char* name, std::int32_t weight) {
    return b.Head(TOKEN_CLASS_LO, b.Info(name).SetMatchingWeight(weight).SetRightMatch(true));
  };
  const auto W = [&b](const char16_t* word) { return b.Word(word); };
  // Space skipping is off here: a leaf that skipped spaces before comparing would step over the
  // very blank it has to find.
  const auto Blank = [&b]() { return b.Word(u" ", true, false); };
  constexpr std::uint32_t kAny = JapaneseRuleBuilder::kNoUpperBound;
  // Neither a number nor a hyphen-like character (nor both) at the cursor.
  const auto noNumberOrHyphen = [&b]() {
    return ++~((b.MaxNumber(5) || b.Hyphen()) || b.MaxNumber(5));
  };

  // Both line breaks are listed so that "\r\n" is passed as a unit; with "\n" alone the "\r" would
  // stay in front of the name.
  const JapaneseNamedRule SkipNewLine(rules, "SkipNewLine",
                                      Skip(b.Word(u"\r\n") ^ b.Word(u"\n")));
  const JapaneseNamedRule SPACE(rules, "SPACE", Blank());

  const JapaneseNamedRule Rule0(rules, "Rule0",
                                head("Locality_0", kJapaneseMatchMaybe) >> Skip(b.Hyphen()));

  // A district: …市郡 within three characters, or a name up to 郡 that 市 does
  // not follow at once or one character later.
  const JapaneseNamedRule Rule1(
      rules, "Rule1",
      head("Locality_1", kJapaneseMatchPerfect) >> ++~b.Latin() >> !SkipNewLine.Ref() >>
          !Skip(b.Hyphen()) >>
          (b.WithPrefix(3, g_kusSHIGUN) ^
           (b.Until(~(b.Word(g_kusSHI) ^ b.Word(g_kusKU) ^ b.Word(g_kusGUN)), 20) >>
            b.Word(g_kusGUN) >> ++~b.WithPrefix(2, g_kusSHI))));
  // The window of three counts 島区 itself, which leaves room for one character before it, as in
  // 豊島区.
  const JapaneseNamedRule Rule2(rules, "Rule2",
                                head("Locality_2", kJapaneseMatchPerfect) >> ++~b.Latin() >>
                                    !SkipNewLine.Ref() >> !Skip(b.Hyphen()) >>
                                    b.WithPrefix(3, g_kusSHIMAKU));
  // These names would be cut short by Rule4, which stops at the first 市: 四日市市 would give 四日市 and
  // leave one 市 behind. Here the window of four takes 四 and then 日市市 whole. Rule3 therefore has to
  // stay ahead of Rule4 on the stack.
  const JapaneseNamedRule Rule3(
      rules, "Rule3",
      head("Locality_3", kJapaneseMatchPerfect) >> ++~b.Latin() >> b.Spaces() >>
          !SkipNewLine.Ref() >> !Skip(b.Hyphen()) >> b.Spaces() >>
          (b.WithPrefix(5, g_kusICHIBASHI) ^ b.WithPrefix(4, g_kusHISHISHI) ^
           b.WithPrefix(4, g_kusNONOICHISHI) ^ b.Word(g_kusIMAICHISHI) ^
           b.Word(g_kusKANZAKIGUN)));
  // There are three ways to a city. A name that begins with 市 needs a second 市 within two
  // characters, as in 市川市. Otherwise the scan runs to the first hyphen, number or 市, and only 市
  // lets it go on: 横浜市 stops after 横浜 and then takes 市. The last way allows one leading digit. The
  // MinMax checks keep a lone 市 from passing as a city.
  const JapaneseNamedRule Rule4(
      rules, "Rule4",
      head("Locality_4", kJapaneseMatchPerfect) >> ++~b.Latin() >> !SkipNewLine.Ref() >>
          b.Spaces() >> !Skip(b.Hyphen()) >> b.Spaces() >>
          ((b.Word(g_kusSHI) >> b.WithPrefix(2, g_kusSHI) >> b.MinMax(2, 3)) ^
           (b.Until(~(b.Hyphen() ^ b.MaxNumber(5) ^ (b.Word(g_kusKU) >> b.Word(g_kusSHI)) ^
                      b.Word(g_kusSHI)),
                    15) >>
            b.Word(g_kusSHI) >> b.MinMax(2, 15)) ^
           (b.Number(1, true) >> b.WithPrefix(3, g_kusSHI) >> b.MinMax(2, 4))));

  const JapaneseNamedRule COMMA(rules, "COMMA", W(u",") ^ W(u";"));
  const JapaneseNamedRule MachiCho(rules, "MachiCho", W(u"MACHI") ^ W(u"CHO"));
  const JapaneseNamedRule LocEnding(rules, "LocEnding",
                                    b.Eol() ^ Skip(COMMA.Ref() ^ Blank()));
  const auto cityWord = [&W]() { return W(u"CITY") ^ W(u"CIT"); };
  // CITY stops the scan when a blank stands before it, or when a blank, comma or line end follows,
  // so the letters inside a longer word do not end the name. For "OSAKA CITY" the scan takes
  // OSAKA, the optional separator takes the blank, and the city word closes the match.
  const JapaneseNamedRule CityEndingL(
      rules, "CityEndingL",
      b.Until(~((SPACE.Ref() >> cityWord()) ^ b.Hyphen() ^
                (cityWord() >> ++(SPACE.Ref() ^ COMMA.Ref() ^ b.Eol()))),
              30) >>
          !(SPACE.Ref() ^ b.Hyphen()) >> cityWord());

  // The Latin forms with a recognised ending.
  const RuleExpr L1 = JapaneseRuleBuilder::Diff(
      b.WithPrefix(30, u"SHIGUN"), b.WithPrefix(30, u"KU") >> b.WithPrefix(30, u"GUN"));
  // HIROSHIMA ends in SHIMA too and would fit this form, so it is ruled out before the search.
  // Passing false for crossSpaces keeps the name within one word.
  const RuleExpr L2 = ++~b.WithPrefix(30, u"HIROSHIMA") >> b.WithPrefix(30, u"SHIMA", false) >>
                      !((b.Hyphen() ^ Blank()) >> W(u"GUN")) >> LocEnding.Ref();
  // Only some of these stops can be continued by endingsL3. Numbers and town words are here to
  // make the form fail, because no ending accepts them. A hyphen before SHI is not a stop: in
  // NAGOYA-SHI the scan passes the hyphen and halts at SHI.
  const RuleExpr stopsL3 =
      (!Blank() >> b.MaxNumber(5)) ^ (Blank() >> MachiCho.Ref() >> Blank()) ^
      (b.Hyphen() >> MachiCho.Ref()) ^ (b.Hyphen() >> W(u"GUN")) ^ (Blank() >> W(u"GUN")) ^
      (b.Hyphen() >> ++~W(u"SHI")) ^ (W(u"SHI") >> ++~(SPACE.Ref() >> W(u"CIT"))) ^ W(u"SI") ^
      W(u",") ^ (W(u"HIROSHIMA") >> ++~(!b.Hyphen() >> W(u"SHI")));
  // A comma alone is enough of an ending, so "NAGOYA," is taken without any suffix. "-GUN" needs
  // no separator after it once at least three characters have been matched.
  const RuleExpr endingsL3 = (W(u"SHI") >> LocEnding.Ref()) ^ W(u"SHI ") ^ W(u"SI ") ^
                             ((b.Hyphen() ^ Blank()) >> W(u"GUN") >> LocEnding.Ref()) ^
                             (b.MinMax(3, kAny) >> b.Hyphen() >> W(u"GUN")) ^
                             Skip(W(u","));
  const RuleExpr L3 = noNumberOrHyphen() >> b.Until(~stopsL3, 30) >> endingsL3;
  const RuleExpr L4 =
      ++~(b.MaxNumber(5) || (!b.Hyphen() >> b.MaxNumber(5))) >> CityEndingL.Ref();
  // HIGASHIOSAKA has to be listed: L3 would stop at the SHI inside it and find no ending, since
  // OSAKA follows directly.
  const RuleExpr L5 = (W(u"HIGASHI") ^ W(u"HIGASI")) >> W(u"OSAKA");
  const JapaneseNamedRule Rule1L(
      rules, "Rule1L",
      head("Locality_1L", kJapaneseMatchMaybe) >> ++b.Latin() >> !Skip(COMMA.Ref()) >>
          (L1 ^ L2 ^ L3 ^ L4 ^ L5 ^ W(u"SAPPOLO") ^ W(u"SAPOLO")));

  // Where a general Latin name ends: prefecture and ward suffixes, town
  // words, numbers, a following prefecture or country name.
  const auto glued = [&b](const char16_t* word) { return b.Word(word, true, false); };
  // The rule is only used negated, as a scan limit, so the text it matches stays out of the name.
  // A bare "-K" counts only before a blank or the line end; otherwise a name containing "-KITA"
  // would be cut there.
  const JapaneseNamedRule LocException(
      rules, "LocException",
      (glued(u"-KEN") || glued(u" KEN")) ^ (glued(u"-FU") || glued(u" FU")) ^
          (glued(u"-TO") || glued(u" TO")) ^ (glued(u"-DO") || glued(u" DO")) ^ glued(u"-KU") ^
          glued(u" KU") ^ (glued(u"-K") >> (b.Eol() ^ Blank())) ^ (W(u"OSAKA") >> b.Eol()) ^
          (b.Hyphen() >> MachiCho.Ref()) ^ (SPACE.Ref() >> MachiCho.Ref() >> Blank()) ^
          (SPACE.Ref() >> ++MachiCho.Ref()) ^ W(u",") ^ (b.Spaces() >> b.MaxNumber(5)) ^
          (SPACE.Ref() >> ++W(u"HIROSHIMA")) ^ (SPACE.Ref() >> ++W(u"HYOGO")) ^
          (SPACE.Ref() >> ++W(u"KANAGAWA")) ^ (b.Hyphen() >> ++W(u"AICHI")) ^
          (SPACE.Ref() >> ++(W(u"JAP") ^ W(u"JP"))) ^
          (MachiCho.Ref() >> (SPACE.Ref() ^ b.Eol())));
  const JapaneseNamedRule Rule0L_Part1(rules, "Rule0L_Part1", b.Until(~LocException.Ref(), 35));
  const auto blankOrEol = [&b, &Blank]() { return Blank() ^ b.Eol(); };
  // Refuses the blank after a name when the next words are a town or a SHI/SI city themselves.
  // After KURE, the text " HIROSHIMA-SHI" is refused, but " HIROSHIMA" alone is allowed.
  const JapaneseNamedRule Rule0L_Part2(
      rules, "Rule0L_Part2",
      !Skip(W(u",")) >> blankOrEol() >>
          ++~(MachiCho.Ref() ^ (b.WithPrefix(20, u"SHI") >> b.Eol()) ^
              (b.Until(~(((W(u"SHI") ^ W(u"SI")) >> blankOrEol()) ^ (b.Hyphen() >> W(u"SHI"))),
                       20) >>
               !b.Hyphen() >> W(u"SHI") >> blankOrEol())));
  // OSAKA is a separate choice because LocException matches OSAKA at the line end, which leaves
  // Rule0L_Part1 nothing to take.
  const JapaneseNamedRule Rule0L(
      rules, "Rule0L",
      head("Locality_0L", kJapaneseMatchMaybe) >> b.Latin() >> !Skip(W(u",")) >>
          noNumberOrHyphen() >> (Rule0L_Part1.Ref() ^ W(u"OSAKA")) >>
          ((head("Locality_0bL", kJapaneseMatchMaybe) >> Rule0L_Part2.Ref()) ^ b.Eol() ^
           Skip(COMMA.Ref()) ^ ++(b.Hyphen() >> W(u"AICHI"))));
  // Takes the first word only and leaves the town to be read later. In "TAGATA KANNAMI CHO" the
  // token is TAGATA, and the lookahead confirms a name, CHO and the line end. It stamps the same
  // name as Rule0L, so the token's name does not tell the two rules apart.
  const JapaneseNamedRule Rule2L(
      rules, "Rule2L",
      head("Locality_0L", kJapaneseMatchMaybe) >> b.Latin() >> !Skip(W(u",")) >>
          noNumberOrHyphen() >> b.Until(~(SPACE.Ref() ^ LocException.Ref()), 20) >>
          b.MinMax(3, kAny) >> ++SPACE.Ref() >>
          ++(Rule0L_Part1.Ref() >> MachiCho.Ref() >> (SPACE.Ref() ^ b.Eol())));

  const JapaneseNamedRule NOT_SHIMA(
      rules, "NOT_SHIMA",
      b.Word(g_kusSHI) ^ b.Word(g_kusGUN) ^ b.Word(g_kusMACHI) ^ b.Word(g_kusKU) ^
          b.Word(g_kusMURA) ^ b.Word(g_kusCHO) ^ b.Word(g_kusKYOKU));
  // The scan halts at 島 or at an administrative word, and only 島 lets it continue. In 三島市 the
  // closing lookahead sees 市 and refuses, which leaves the city to Rule4.
  const JapaneseNamedRule Rule5(
      rules, "Rule5",
      ++~b.Latin() >> head("Locality_5", kJapaneseMatchMaybe) >>
          b.Until(~(NOT_SHIMA.Ref() ^ b.Word(g_kusSHIMA)), 4) >> b.Word(g_kusSHIMA) >>
          ++b.MinMax(2, kAny) >> ++~NOT_SHIMA.Ref());

  // Only these nine are start rules; helpers such as SPACE and LocException are reached through
  // the rules that refer to them.
  Rule1.PushOnto(stack);
  Rule2.PushOnto(stack);
  Rule3.PushOnto(stack);
  Rule4.PushOnto(stack);
  Rule1L.PushOnto(stack);
  Rule0L.PushOnto(stack);
  Rule2L.PushOnto(stack);
  Rule0.PushOnto(stack);
  Rule5.PushOnto(stack);
  return true;
}

// BuildRules reads the keyword constants directly, not through this registry.
void LocalityGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterJapaneseLocalityKeywords();
}

}  // namespace QV
