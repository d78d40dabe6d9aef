// The rules of ProvinceGrammarHKG.

#include "cjk/hkg/ProvinceGrammarHKG.h"

#include "cjk/chn/GrammarBuilder.h"
#include "cjk/chn/keywords/ChineseDependentLocalityKeywords.h"
#include "cjk/framework/TokenClass.h"
#include "cjk/hkg/keywords/HongKongBeiLocalities.h"
#include "cjk/hkg/keywords/HongKongDongLocality.h"
#include "cjk/hkg/keywords/HongKongLocalityList.h"
#include "cjk/hkg/keywords/HongKongNanLocalities.h"
#include "cjk/hkg/keywords/HongKongProvince2List.h"
#include "cjk/hkg/keywords/HongKongProvince2Locality1List.h"
#include "cjk/hkg/keywords/HongKongProvince2Street1List.h"
#include "cjk/hkg/keywords/HongKongRegionKeywords.h"

namespace QV {

// Recognises a Hong Kong region and, behind it, an optional district. BuildRules assembles both
// levels from small named rules over word lists and pushes one start rule, so a district with no
// region in front of it matches nothing here. Within one match the region becomes a PV token first
// and the district a PV2 token after it. RegisterWords builds no rules; it enters keyword groups
// in the registry.
bool ProvinceGrammarHKG::BuildRules(RuleStack& stack, ZBRL::Allocator* allocator) {
  namespace region = HongKongRegionKeywords;
  namespace place = ChineseDependentLocalityKeywords;
  GrammarBuilder b(allocator);
  // The array and the count must come from the same list, since List is told the length
  // separately. The third argument is fixed to true here for the whole grammar.
  const auto list = [&](const UniString* words, std::uint64_t count) {
    return b.List(words, count, true);
  };
  // Referenced by no rule: the region and district rules hold it inline.
  const RuleExpr skipHyphen = b.Named("SkipHyphen", !Skip(b.Hyphen()));
  static_cast<void>(skipHyphen);
  // The pair \r\n is tried before \n. A lone \r is no line break for this rule.
  const RuleExpr newLine = b.Named("NewLine", b.Word(u"\r\n") ^ b.Word(u"\n"));
  const RuleExpr skipNewLine = b.Named("SkipNewLine", Skip(newLine));
  const RuleExpr qu = b.Named("QU", b.Word(place::g_kusQU2) ^ b.Word(place::g_kusQU));
  const RuleExpr pv2Lo1Same =
      b.Named("Pv2Lo1Same", list(HongKongProvince2Locality1List::s_akusProvince2Locality1Same,
                                 HongKongProvince2Locality1List::s_kstProvince2Locality1SameCount));
  const RuleExpr lo1BeginBei =
      b.Named("Lo1BeginBei", list(HongKongBeiLocalities::s_akusLocality1BeginBei,
                                  HongKongBeiLocalities::s_kstLocality1BeginBeiCount));
  const RuleExpr lo1BeginNan =
      b.Named("Lo1BeginNan", list(HongKongNanLocalities::s_akusLocality1BeginNan,
                                  HongKongNanLocalities::s_kstLocality1BeginNanCount));
  const RuleExpr pv2St1Same =
      b.Named("Pv2St1Same", list(HongKongProvince2Street1List::s_akusProvince2Street1Same,
                                 HongKongProvince2Street1List::s_kstProvince2Street1SameCount));
  // Used as a look-ahead behind the Kowloon City word: that word counts as a district if, after at
  // most one line break, a locality of this list follows. The locality is not consumed and stays
  // for whatever is read next.
  const RuleExpr locality1List =
      b.Named("Locality1_List", list(HongKongLocalityList::s_akusHKGLocality,
                                     HongKongLocalityList::s_kstHKGLocalityCount));
  // What both levels pass over or refuse first: a line break, spaces, one
  // hyphen; a text without CJK characters; a number or hyphen here.
  const auto lead = [&]() {
    // The || takes its parts in order and lets some be absent, so the last check refuses 12, 12-,
    // -5 and 12-15 alike. The ++~ checks consume nothing.
    return !skipNewLine >> b.Spaces() >> !Skip(b.Hyphen()) >> ++~b.Latin() >>
           ++~((b.MaxNumber(5) || b.Hyphen()) || b.MaxNumber(5));
  };
  const RuleExpr provinceL1 = b.Named(
      "ProvinceL1", b.Head(TOKEN_CLASS_PV, "Province_0", kMatchPerfect, "R") >> lead() >>
                        ((b.Word(region::g_kusHongKongIsland) ^ b.Word(region::g_kusKowloon)) ^
                         b.Word(region::g_kusSinkai)) >>
                        !qu);
  // A district, unless a locality that begins like one stands here.
  const RuleExpr provinceL2 = b.Named(
      "ProvinceL2",
      b.Head(TOKEN_CLASS_PV2, "Province_1", kMatchPerfect, "R") >> lead() >>
          ++~((lo1BeginBei ^ lo1BeginNan) ^ b.Word(HongKongDongLocality::g_kusDonYong)) >>
          (++((pv2Lo1Same >> !skipNewLine) >> ++~pv2St1Same) ^ ++~pv2Lo1Same) >> ++~pv2Lo1Same >>
          (list(HongKongProvince2List::s_akusHKGProvince2, HongKongProvince2List::s_kstHKGProvince2Count) ^
           (b.Word(region::g_kusKowloonCity) >> ++(!newLine >> locality1List))) >>
          !qu);
  // The district is optional as a whole: if a word of Pv2Lo1Same follows it directly, the district
  // is dropped and the region still matches alone.
  const RuleExpr province0 =
      b.Named("Province0", provinceL1 >> !(provinceL2 >> ++~pv2Lo1Same));
  stack.Push(province0.Handle());
  return true;
}

void ProvinceGrammarHKG::RegisterWords(KeywordRegistry& registry) {
  registry.RegisterHongKongRegionKeywords();
  registry.RegisterHongKongProvince2List();
  registry.RegisterHongKongBeiLocalities();
  registry.RegisterHongKongNanLocalities();
  registry.RegisterHongKongDongLocality();
  registry.RegisterHongKongProvince2Locality1List();
  registry.RegisterHongKongProvince2Street1List();
  // The Chinese place words, 区 and 區 among them.
  registry.RegisterChineseDependentLocalityKeywords();
}

}  // namespace QV
