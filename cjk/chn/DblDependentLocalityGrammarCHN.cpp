// The rules of DblDependentLocalityGrammarCHN.

#include "cjk/chn/DblDependentLocalityGrammarCHN.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseDblDependentLocalityKeywords.h"
#include "cjk/chn/keywords/Locality3List.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/framework/keywords/ChineseStreetKeywords.h"

namespace QV {

// Builds the start rules that cut double-dependent localities out of Chinese addresses, working
// from shared keyword lists and a ready list of names. Rule0 is the general form: it scans a name
// to a stop word, demands a fitting ending, and may then open a second token for another name or
// for a trailing 乡 or 镇. Rules 1 to 3 describe fixed sequences of words, Rules 4 and 5 accept bare
// words with a weaker match grade, and Rule6 looks the text up in the list. Named parts must be
// built before the rules that refer to them.
bool DblDependentLocalityGrammarCHN::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  using namespace ChineseDblDependentLocalityKeywords;
  using Locality3List::s_akusLocality3List;
  using Locality3List::s_kstLocality3ListCount;
  GrammarBuilder b(allocator);
  const RuleExpr skipNewLine = b.Named("SkipNewLine", b.SkipNewLineRule());
  // Takes either form of the word. The two stop tests accept it only where g_kusXIAOQU does not
  // begin at the same place; the endings take it without that guard.
  const RuleExpr qu = b.Named("QU", b.Word(g_kusQU) ^ b.Word(g_kusQU2));
  const RuleExpr xiang = b.Named("XIANG", b.Word(g_kusXIANG));
  const RuleExpr lo3List =
      b.Named("LO3_LIST", b.List(s_akusLocality3List, s_kstLocality3ListCount, true));
  // One to ten characters up to a district word, 路, a number, 镇 or 乡, then
  // the district word, 镇, or 乡 where 村 does not follow.
  const RuleExpr ddloPart = b.Named(
      "DDLO_PART",
      b.Until(~((++~b.Word(g_kusXIAOQU) >> qu) ^ b.Word(g_kusLU) ^ b.MaxNumber(5) ^
                b.Word(g_kusZHEN) ^ xiang),
              10) >>
          (qu ^ b.Word(g_kusZHEN) ^ (xiang >> ++~b.Word(g_kusCUN))));
  // A second name right after the first: the forced store closes the first.
  const RuleExpr rule0_1 = b.Named(
      "Rule0_1",
      b.Head(TOKEN_CLASS_DDLO, "DblDependentLocality_0_1", kMatchPerfect, "R", true) >> ddloPart);
  // A trailing 乡 or 镇 as a token of its own.
  const RuleExpr lo3Suffix = b.Named(
      "LO3_Suffix", b.Head(TOKEN_CLASS_DDLO_DESC, "DblDependentLocality_0_2", kMatchPerfect, "R",
                           true) >>
                        (b.Word(g_kusXIANG) ^ b.Word(g_kusZHEN)));

  // Rule0Stop: where the name before the ending stops.
  const RuleExpr rule0Stop =
      b.Word(g_kusDAOJIAOKOU) ^ b.Word(g_kusSHICHANG) ^ b.Word(g_kusXIAOQU) ^
      b.Word(g_kusHAIYUANQU) ^ b.Word(g_kusYUANQU) ^ b.Word(g_kusZHIDI) ^ b.Word(g_kusZHEN) ^
      (b.Word(g_kusDE) >> ++b.MinLen(2) >> ++~b.Word(g_kusZHEN)) ^ b.Word(g_kusXIAN) ^
      b.Word(g_kusXIANG) ^ (++~b.Word(g_kusXIAOQU) >> qu) ^
      (b.Word(g_kusCHANG) >> ++~b.Word(g_kusXIANG)) ^
      (b.Word(g_kusPU) >> ++~b.Word(g_kusZHEN)) ^
      (b.Word(g_kusGANG) >> ++~(b.Word(g_kusDONGLU) ^ b.Word(g_kusXIANG) ^ b.Word(g_kusZHEN))) ^
      b.Word(g_kusLU) ^ b.MaxNumber(5);
  // Rule0Suffix: the ending that must follow the name.
  const RuleExpr rule0Suffix =
      (b.Word(g_kusZHEN) >> !(b.Word(g_kusZHEN) ^ b.Word(g_kusXIANG))) ^
      (b.Word(g_kusXIAN) >> !(b.Word(g_kusZHEN) ^ b.Word(g_kusXIANG))) ^
      (b.Word(g_kusXIANG) >> !lo3Suffix) ^ b.Word(g_kusHAIYUANQU) ^ (qu >> !lo3Suffix) ^
      (b.Word(g_kusCHANG) >> !b.Word(g_kusZHEN)) ^ (b.Word(g_kusPU) >> !b.Word(g_kusXIANG)) ^
      (b.Word(g_kusGANG) >> b.MinLen(3) >> ++~b.Word(g_kusLU));
  // The stop list is wider than the endings. 新华镇 is scanned to 新华 and closed by 镇, but 新华路 stops
  // at 路, which no ending accepts, so the rule fails and the street is not taken as a locality. A
  // number has the same effect. The three-word JIE tail stands before its two-word beginning, so
  // that SHICHU is included when present.
  const RuleExpr rule0 = b.Named(
      "Rule0", b.Head(TOKEN_CLASS_DDLO, "DblDependentLocality_0", kMatchPerfect, "R") >>
                   !skipNewLine >> b.Until(~rule0Stop, 20) >> rule0Suffix >> !rule0_1 >>
                   !(b.Word(ChineseStreetKeywords::g_kusJIE) >> b.Word(g_kusDAOBAN) >>
                     b.Word(g_kusSHICHU)) >>
                   !(b.Word(ChineseStreetKeywords::g_kusJIE) >> b.Word(g_kusDAOBAN)));
  // Made after Rule0 and given its expression before Rule1 refers to it.
  const RuleExpr geoDirection = b.Named(
      "GeoDirection", b.Word(g_kusBEI) ^ b.Word(g_kusNAN) ^ b.Word(g_kusDONG) ^ b.Word(g_kusXI));
  // Digits, five at most, or what Kanji() accepts; Rule1 needs it twice.
  const auto number = [&]() { return b.MaxNumber(5) ^ b.Kanji(); };
  // Apart from the new-line skip and the direction, every part is required and in this order, so a
  // text lacking one of the two numbers does not match.
  const RuleExpr rule1 = b.Named(
      "Rule1", b.Head(TOKEN_CLASS_DDLO, "DblDependentLocality_1", kMatchPerfect, "R") >>
                   !skipNewLine >> !geoDirection >> number() >> b.Word(g_kusHUANLU) >> number() >>
                   b.Word(g_kusDUAN) >> b.Prefix(10, g_kusGONGYE) >> b.Word(g_kusYUANNEI));
  // Two bounded prefixes in a row: up to 15 characters through g_kusQUYU, then up to 10 through
  // g_kusYUANQU, so 25 at most after the new-line skip.
  const RuleExpr rule2 = b.Named(
      "Rule2", b.Head(TOKEN_CLASS_DDLO, "DblDependentLocality_2", kMatchPerfect, "R") >>
                   !skipNewLine >> b.Prefix(15, g_kusQUYU) >> b.Prefix(10, g_kusYUANQU));
  // One required Kanji() and two optional ones, then up to five characters ending in g_kusGONGYE,
  // with g_kusCHENG directly behind.
  const RuleExpr rule3 = b.Named(
      "Rule3", b.Head(TOKEN_CLASS_DDLO, "DblDependentLocality_3", kMatchPerfect, "R") >>
                   !skipNewLine >> b.Kanji() >> !b.Kanji() >> !b.Kanji() >>
                   b.Prefix(5, g_kusGONGYE) >> b.Word(g_kusCHENG));
  // No name stands before these words, hence kMatchMaybe and not kMatchPerfect.
  const RuleExpr rule4 = b.Named(
      "Rule4", b.Head(TOKEN_CLASS_DDLO, "DblDependentLocality_4", kMatchMaybe, "R") >>
                   !skipNewLine >> b.Word(g_kusCHENG) >> b.Word(g_kusNEI));
  const RuleExpr rule5 = b.Named(
      "Rule5", b.Head(TOKEN_CLASS_DDLO, "DblDependentLocality_5", kMatchMaybe, "LR") >>
                   !skipNewLine >> b.Word(g_kusXIAOQU));
  const RuleExpr rule6 = b.Named(
      "Rule6", b.Head(TOKEN_CLASS_DDLO, "DblDependentLocality_6", kMatchPerfect, "LMR") >>
                   !skipNewLine >> lo3List);
  // Listed names are tried first, then the fixed sequences, then the general Rule0. The bare words
  // of Rule4 and Rule5 come last, so the rules that read a fuller name get their chance before
  // them.
  for (const RuleExpr* r : {&rule6, &rule1, &rule2, &rule3, &rule0, &rule4, &rule5}) {
    stack.Push(r->Handle());
  }
  return true;
}

// Enters two whole lists, as the class has no constants of its own here. The street word that
// Rule0 reads is not part of this registration.
void DblDependentLocalityGrammarCHN::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterChineseDblDependentLocalityKeywords();
  registry.RegisterLocality3List();
}

}  // namespace QV
