// The prefecture names, the suffixes and the rules of ProvinceGrammarJPN.

#include "cjk/jpn/ProvinceGrammarJPN.h"

#include "cjk/framework/keywords/KeywordText.h"
#include "cjk/jpn/JapaneseRuleBuilder.h"
#include "cjk/jpn/hints/TokyoKyotoKeywords.h"

namespace QV {

// Holds the Latin prefecture names and the Kanji suffixes, and builds the prefecture rules around
// them. One lambda makes the four Kanji rules, which differ only in suffix and window. The Latin
// rules combine the listed names, spelling variants, a general name with a suffix word, and a few
// short forms. BuildRules reads both tables, while RegisterWords enters only the suffixes and the
// Tokyo and Kyoto words.
const UniString ProvinceGrammarJPN::s_akusProvinceLatinNames[kProvinceLatinNameCount + 1] = {
    Keyword(u"FUKUSHIMA"), Keyword(u"YAMANASHI"), Keyword(u"HIROSHIMA"), Keyword(u"YAMAGUCHI"),
    Keyword(u"TOKUSHIMA"), Keyword(u"KAGOSHIMA"),
    Keyword(u"HOKKAIDO"),  Keyword(u"YAMAGATA"),  Keyword(u"KANAGAWA"),  Keyword(u"ISHIKAWA"),
    Keyword(u"SHIZUOKA"),  Keyword(u"WAKAYAMA"),  Keyword(u"NAGASAKI"),  Keyword(u"KUMAMOTO"),
    Keyword(u"MIYAZAKI"),
    Keyword(u"IBARAKI"),   Keyword(u"TOCHIGI"),   Keyword(u"SAITAMA"),   Keyword(u"NIIGATA"),
    Keyword(u"TOTTORI"),   Keyword(u"SHIMANE"),   Keyword(u"OKAYAMA"),   Keyword(u"FUKUOKA"),
    Keyword(u"OKINAWA"),
    Keyword(u"AOMORI"),    Keyword(u"MIYAGI"),    Keyword(u"TOYAMA"),    Keyword(u"NAGANO"),
    Keyword(u"KAGAWA"),
    Keyword(u"IWATE"),     Keyword(u"AKITA"),     Keyword(u"GUNMA"),     Keyword(u"CHIBA"),
    Keyword(u"FUKUI"),     Keyword(u"AICHI"),     Keyword(u"SHIGA"),     Keyword(u"KYOTO"),
    Keyword(u"OSAKA"),     Keyword(u"HYOGO"),     Keyword(u"EHIME"),     Keyword(u"KOCHI"),
    Keyword(u"GIFU"),      Keyword(u"NARA"),      Keyword(u"SAGA"),      Keyword(u"OITA"),
    Keyword(u"MIE"),
    UniString()};

// BuildRules and RegisterWords pick the suffixes by index, so a change of order here must be made
// in both.
const UniString ProvinceGrammarJPN::m_oPatternList[kSuffixCount] = {
    Keyword(u"\u90FD"),  // 都 TO
    Keyword(u"\u5E9C"),  // 府 FU
    Keyword(u"\u770C"),  // 県 KEN
    Keyword(u"\u9053"),  // 道 DO
};

bool ProvinceGrammarJPN::BuildRules(RuleStack& stack, ZBRL::Allocator* rules) {
  const JapaneseRuleBuilder b(rules);
  const auto perfectRight = [&b](const char* name) {
    return b.Info(name).SetMatchingWeight(kJapaneseMatchPerfect).SetRightMatch(true);
  };

  const JapaneseNamedRule SkipNewLine(rules, "SkipNewLine",
                                      Skip(b.Word(u"\r\n") ^ b.Word(u"\n")));
  const JapaneseNamedRule SPACE(rules, "SPACE", b.Word(u" ", true, false));
  const JapaneseNamedRule SkipComma(rules, "SkipComma",
                                    Skip(b.Word(u",") ^ b.Word(u";") ^ b.Word(u"?")));
  // The optional is already inside this rule, so it succeeds with or without a hyphen and is used
  // without `!`. SkipNewLine and SkipComma need the `!` where they are used.
  const JapaneseNamedRule SkipHyphen(rules, "SkipHyphen", !Skip(b.Hyphen()));

  // A name of up to maxLen - 1 characters and the suffix, after an optional
  // line break, spaces and a hyphen; no number, hyphen or suffix first.
  const auto kanji = [&](const char* name, const UniString& suffix, std::int32_t maxLen) {
    // The lookahead also tests the suffix because WithPrefix would accept it right at the cursor,
    // and a bare 県 would then pass as a prefecture.
    return b.Head(TOKEN_CLASS_PV, perfectRight(name)) >> !SkipNewLine.Ref() >> b.Spaces() >>
           SkipHyphen.Ref() >>
           ++~(b.MaxNumber(5) || b.Hyphen() || b.MaxNumber(5) || b.Word(suffix)) >>
           b.WithPrefix(maxLen, suffix);
  };
  // 県 needs a window of four for names such as 神奈川県. Three is enough for the others: 大阪府, 東京都,
  // 北海道.
  const JapaneseNamedRule ProvinceKen(rules, "ProvinceKen",
                                      kanji("ProvinceKen", m_oPatternList[2], 4));
  const JapaneseNamedRule ProvinceFu(rules, "ProvinceFu",
                                     kanji("ProvinceFu", m_oPatternList[1], 3));
  const JapaneseNamedRule ProvinceTo(rules, "ProvinceTo",
                                     kanji("ProvinceTo", m_oPatternList[0], 3));
  const JapaneseNamedRule ProvinceDo(rules, "ProvinceDo",
                                     kanji("ProvinceDo", m_oPatternList[3], 3));

  const JapaneseNamedRule SHI_CITY(rules, "SHI_CITY", b.Word(u"SHI") ^ b.Word(u"CITY"));

  // The romanised forms. A word "X" optionally followed by a hyphen and Y.
  const auto wordThen = [&b](const char16_t* word, const char16_t* after) {
    // The hyphen and the second word are optional independently, so TOKYO, TOKYO-TO and TOKYOTO
    // all match.
    return b.Word(word) >> !b.Hyphen() >> !b.Word(after);
  };
  const RuleExpr noNumberOrHyphen = ++~(b.MaxNumber(5) || b.Hyphen() || b.MaxNumber(5));
  const RuleExpr spaceOrEol = SPACE.Ref() ^ b.Eol();
  // These are the points where the name scan ends. FU counts only before a space or the line end;
  // otherwise FUKUI would be cut at its first letters. A comma also ends the scan, but no suffix
  // can follow there, so the form fails.
  const RuleExpr stop =
      (!b.Hyphen() >> SHI_CITY.Ref() >> spaceOrEol) ^ b.Word(u",") ^ b.Word(u" ", true, false) ^
      b.Word(u"KEN") ^ (b.Word(u"FU") >> ++(b.Eol() ^ SPACE.Ref())) ^ b.Word(u"DO") ^
      (!SPACE.Ref() >> b.Word(u"PREFECTURE")) ^ (!SPACE.Ref() >> b.Word(u"PREF")) ^
      (!SPACE.Ref() >> b.Word(u"PVN")) ^ (!SPACE.Ref() >> b.Word(u"VPN"));
  // FU has no lookahead of its own here, because prefectureForm checks that no letter follows
  // whichever suffix matched.
  const RuleExpr suffixWord = b.Word(u"KEN") ^ b.Word(u"FU") ^ b.Word(u"DO") ^
                              (!SPACE.Ref() >> b.Word(u"PREFECTURE")) ^
                              (!SPACE.Ref() >> b.Word(u"PREF")) ^
                              (!SPACE.Ref() >> b.Word(u"PVN")) ^ (!SPACE.Ref() >> b.Word(u"VPN"));
  // In "SAITAMA PREF." the scan halts at the blank, PREF is taken as the suffix and the full stop
  // is consumed with it. The letter check does not skip spaces, so a new word after the suffix
  // does no harm.
  const RuleExpr prefectureForm = b.Until(~stop, 40) >>
                                  (!b.Hyphen() >> suffixWord >> ++~b.Alpha(false) >>
                                   !b.Word(u"."));
  // A town written as a city: one word, then SHI or CITY ending it.
  const RuleExpr cityForm = b.Without(u" ") >> SHI_CITY.Ref() >> (b.Eol() ^ b.Word(u" ", true, false));
  // Text that reads at least as far as a SHI or CITY town is kept out of the prefectures.
  const RuleExpr generic = noNumberOrHyphen >> JapaneseRuleBuilder::Diff(prefectureForm, cityForm);
  // The table runs from the longest names to the shortest and is not in alphabetical order, so it
  // has to be read in sequence up to its empty last entry; a search by halving would need it
  // sorted. OSAKA-SHI is refused because it names the city.
  const RuleExpr listed = b.List(s_akusProvinceLatinNames, 0, false) >>
                          ++~(b.Hyphen() >> SHI_CITY.Ref());

  // TOKYO is not in the name table and matches here through wordThen, as do variants such as
  // TOYKO. After the optional hyphen, a number or a second hyphen refuses the whole rule.
  const JapaneseNamedRule ProvinceLatin0(
      rules, "ProvinceLatin0",
      b.Head(TOKEN_CLASS_PV, perfectRight("ProvinceLatin0")) >> b.Spaces() >>
          !Skip(b.Word(u",") ^ b.Word(u";") ^ b.Word(u"?")) >> SkipHyphen.Ref() >>
          noNumberOrHyphen >>
          (b.Word(u"HOKKAIDOU") ^ b.Word(u"HOKKAIDO") ^ b.Word(u"HOKAIDO") ^
           wordThen(u"TOUKYOU", u"TO") ^ wordThen(u"TOKYO", u"TO") ^ wordThen(u"TOYKO", u"TO") ^
           wordThen(u"AKYTA", u"KEN") ^ wordThen(u"TOKUSIMA", u"KEN") ^ b.Word(u"HORISHIMA") ^
           b.Word(TokyoKyotoKeywords::g_kusTokyo_TO2) ^ generic ^ listed));

  // This lead runs before the head, so the spaces and the comma are passed before the token is
  // opened. In ProvinceLatin0 they come after the head.
  const RuleExpr latinLead = b.Latin() >> b.Spaces() >> !SkipComma.Ref();
  // Takes the form of ISO 3166-2 codes such as JP-13. The two digits are accepted as they stand,
  // with no check of their range.
  const JapaneseNamedRule ProvinceLatin1(
      rules, "ProvinceLatin1",
      latinLead >> b.Head(TOKEN_CLASS_PV, perfectRight("ProvinceLatin1")) >> b.Word(u"JP") >>
          b.Hyphen() >> b.Number(2, true));
  // FU on its own is only a guess; the lookahead keeps it from matching the start of a word such
  // as FUKUI.
  const JapaneseNamedRule ProvinceLatin2(
      rules, "ProvinceLatin2",
      latinLead >>
          b.Head(TOKEN_CLASS_PV, b.Info("ProvinceLatin2")
                                     .SetMatchingWeight(kJapaneseMatchGuess)
                                     .SetRightMatch(true)) >>
          b.Word(u"FU") >> ++(SPACE.Ref() ^ b.Eol()));
  // Accepted only at the beginning of a line. It is pushed before ProvinceLatin0, whose table
  // holds OSAKA without the FU.
  const JapaneseNamedRule ProvinceLatin3(
      rules, "ProvinceLatin3",
      latinLead >>
          b.Head(TOKEN_CLASS_PV, b.Info("ProvinceLatin3")
                                     .SetMatchingWeight(kJapaneseMatchGuess)
                                     .SetMiddleMatch(true)) >>
          ++b.Bol(false) >> b.Word(u"OSAKAFU"));

  ProvinceKen.PushOnto(stack);
  ProvinceFu.PushOnto(stack);
  ProvinceTo.PushOnto(stack);
  ProvinceDo.PushOnto(stack);
  ProvinceLatin3.PushOnto(stack);
  ProvinceLatin0.PushOnto(stack);
  ProvinceLatin1.PushOnto(stack);
  ProvinceLatin2.PushOnto(stack);
  return true;
}

void ProvinceGrammarJPN::RegisterWords(KeywordRegistry& registry) {
  RegisterConstant(registry, m_oPatternList[0], "\"TO\" Kanji JPN province suffix",
                   "m_oPatternList[0]");
  RegisterConstant(registry, m_oPatternList[1], "\"FU\" Kanji JPN province suffix",
                   "m_oPatternList[1]");
  RegisterConstant(registry, m_oPatternList[2], "\"KEN\" Kanji JPN province suffix",
                   "m_oPatternList[2]");
  RegisterConstant(registry, m_oPatternList[3], "\"DO\" Kanji JPN province suffix",
                   "m_oPatternList[3]");
  // ProvinceLatin0 uses one of these words, g_kusTokyo_TO2, directly from its constant.
  registry.RegisterJapaneseTokyoKyotoKeywords();
}

}  // namespace QV
