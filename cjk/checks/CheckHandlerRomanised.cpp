// The romanised check handler: dispatch and the lexicon and suffix helpers.

#include "cjk/checks/CheckHandlerRomanised.h"

#include "cjk/checks/TokenPredicateLeaves.h"
#include "cjk/machine/MachineRecord.h"
#include "cjk/machine/ParseItemList.h"
#include "lexicon/JapaneseKeyword.h"
#include "lexicon/KeywordTables.h"
#include "text/CharClass.h"
#include "text/UniStringClassTests.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// Routes a record's command to its element check and holds what those checks share: token access,
// text joining, suffix edits and keyword table lookups. A lexicon question runs as trim, strip
// spaces and hyphens, add "JPN", look up. The prefecture, municipality and ward tests sit on top
// of that and try suffix forms in a fixed order, so an earlier form wins over a later one. Token
// helpers write straight into the tokens they are given.
constexpr std::int32_t kMunicipalityTable = 4;
constexpr std::int32_t kWardTable = 5;
constexpr std::int32_t kTownTable = 6;

UniString Ascii(ZBRL::Allocator* allocator, const char* text) {
  return UniString::ConstructFromTextWithAllocator(allocator, text, kCharsetLatin1);
}

std::int32_t Length(const UniString& text) { return static_cast<std::int32_t>(text.GetCharLength()); }

// n must not exceed the length, so callers test the ending or the length first.
void CutLast(UniString& text, std::int32_t n) { text.Truncate(Length(text) - n); }

}  // namespace

bool EndsWithChomeWord(const UniString& text) {
  static constexpr const char* kChomeWords[] = {"CHO-ME", "CHOUME", "CHROME", "CHOME", "CHONG"};
  for (const char* w : kChomeWords) {
    if (text.EndsWithAscii(w)) return true;
  }
  return false;
}

bool AttachAsSuffix(const UniString& suffix, UniString& target) {
  const std::int32_t n = Length(suffix);
  // The hyphen form is tested first because "OSAKA-SHI" also ends with "SHI" and would otherwise
  // leave through the plain test with its hyphen kept. The length test keeps the index from going
  // negative: for "SHI" the target needs at least 4 characters.
  if (Length(target) >= n + 1 && target.EndsWith(suffix) &&
      target.CodePointAt(Length(target) - n - 1) == '-') {
    CutLast(target, n + 1);
    target.Append(suffix);
    return false;
  }
  if (target.EndsWith(suffix)) return false;
  if (suffix.IsEmpty()) return false;
  target.Append(suffix);
  return true;
}

// Commands 31 and 32 are answered without CountDispatch, and 31 leaves the record as it was. A
// number with no case here goes to the base class.
bool CheckHandlerRomanised::Dispatch(MachineRecord& record) {
  switch (record.commandId) {
    case 31: return true;  // STORE_TOKENLIST_CMD
    case 32: return StoreTokenCount(record);
    case 37: CountDispatch(); return CheckCountry(record);
    case 38: CountDispatch(); return CheckPostalCode(record);
    case 39: CountDispatch(); return CheckProvince(record);
    case 41: CountDispatch(); return CheckLocality(record, true);
    case 42: CountDispatch(); return CheckDependentLocality(record);
    case 43: CountDispatch(); return CheckDoubleDependentLocality(record);
    case 44: CountDispatch(); return CheckStreet(record);
    case 45: CountDispatch(); return CheckHouseNumber(record);
    case 46: CountDispatch(); return CheckBuilding(record);
    case 47: CountDispatch(); return CheckSubBuilding(record);
    case 48: CountDispatch(); return CheckDeliveryService(record);
    case 49: CountDispatch(); return CheckCompany(record);
    case 78: CountDispatch(); return Evaluate(record);
    case 50: CountDispatch(); return CheckContact(record);
    default: return CheckHandler::Dispatch(record);
  }
}

void CheckHandlerRomanised::TrimWhenSpaced(UniString& text) {
  if ((text.GetClassFlags() & CC_SPACE) != 0) text.TrimIfSpaced();
}

bool CheckHandlerRomanised::CutEnding(UniString& text, const char* ending) {
  if (!text.EndsWithAscii(ending)) return false;
  CutLast(text, static_cast<std::int32_t>(std::char_traits<char>::length(ending)));
  return true;
}

bool CheckHandlerRomanised::Verdict(MachineRecord& record, bool ok) {
  record.nextEvent = ok ? kNextLine : kTokenError;
  return ok;
}

// k is compared with the count before IndexAt is called. A missing item yields the list's empty
// token rather than a null, so callers test HasClass before they use the result.
CjkToken& CheckHandlerRomanised::IndexedToken(const ParseItemList& list, std::int32_t c, std::int32_t k) {
  CjkToken* t = k < list.IndexCount(c) ? MutableTokenAt(list, list.IndexAt(c, k)) : nullptr;
  return t != nullptr ? *t : Writable(list.TokenAt(-1));
}

void CheckHandlerRomanised::SetTextAndLength(CjkToken& token, const UniString& text) {
  token.SetText(text);
  token.GetMatchInfo().length = static_cast<std::int32_t>(text.GetCharLength());
}

// The joined text is built before either token changes, and the last step empties `from`, so the
// two must be different tokens. "KU" joined behind "KITA" gives "KITAKU" with length 6. `from`
// stays in the list until a caller removes it.
void CheckHandlerRomanised::JoinTexts(CjkToken& from, CjkToken& to, bool inFront) {
  const UniString joined = inFront ? UniString::ConstructConcat(from.GetText(), to.GetText())
                                   : UniString::ConstructConcat(to.GetText(), from.GetText());
  SetTextAndLength(to, joined);
  SetTextAndLength(from, UniString(from.GetText().GetAllocator()));
}

Expr CheckHandlerRomanised::IsClass(std::int32_t c) const {
  return Expr(m_pStringAllocator, ClassPredicate(c));
}
Expr CheckHandlerRomanised::Run(std::int32_t c) const {
  return Expr(m_pStringAllocator, TokenClassPredicate(c));
}
Expr CheckHandlerRomanised::EndsBefore(const CjkToken& u) const {
  return Expr(m_pStringAllocator, EndsBeforeTokenPredicate(&u, 0));
}
Expr CheckHandlerRomanised::OnLine(std::int32_t g) const {
  return Expr(m_pStringAllocator, GroupPredicate(g));
}
Expr CheckHandlerRomanised::Optional(std::int32_t c) const {
  PredicateHandle h = PredicateHandle::MakeFrom(m_pStringAllocator, TokenClassPredicate(c));
  Expr e(MakeOptional(h));
  h.Release();
  return e;
}

// The limit of 28 counts the "JPN" that callers append, which leaves 25 characters for the name
// itself.
bool CheckHandlerRomanised::InKeywordTable(UniString& word, std::int32_t table) const {
  return !word.IsEmpty() && word.GetCharLength() <= 28 && LookupKeywordTable(word, table, true) != 0;
}

// "KITA-KU" is looked up as "KITAKUJPN". The marker goes on last, after spaces and hyphens are
// gone.
bool CheckHandlerRomanised::IsLexiconWord(const UniString& text, std::int32_t kind) const {
  if (kind < 1 || kind > 3) return false;
  UniString w = Copy(text);
  TrimWhenSpaced(w);
  RemoveAllAscii(w, " ");
  RemoveAllAscii(w, "-");
  w.AppendAscii("JPN");
  if (kind == 1) {
    if (InKeywordTable(w, kMunicipalityTable)) return true;
    if (w.FindAscii("NI", 0) < 0) return false;
    // Second chance for a spelling with a single I: "NIGATASHIJPN" becomes "NIIGATASHIJPN". It
    // runs only after the plain key has failed, and a key without "NI" skips it because nothing
    // would change.
    w.ReplaceAll(Ascii(m_pStringAllocator, "NI"), Ascii(m_pStringAllocator, "NII"));
    return InKeywordTable(w, kMunicipalityTable);
  }
  if (kind == 2) {
    if (InKeywordTable(w, kWardTable) || InKeywordTable(w, kMunicipalityTable)) return true;
    RemoveAllAscii(w, "-");
    return InKeywordTable(w, kWardTable) || InKeywordTable(w, kMunicipalityTable);
  }
  return InKeywordTable(w, kTownTable);
}

// At most one suffix is cut, since each later step asks whether an earlier one did. "OSAKA-FU"
// loses FU, then the hyphen, and is looked up as "OSAKA". The length limits keep a text that is
// nothing but the suffix from being emptied.
bool CheckHandlerRomanised::IsPrefectureName(const UniString& text) const {
  UniString w = Copy(text);
  TrimWhenSpaced(w);
  bool cut = false;
  if (Length(w) > 3) cut = CutEnding(w, "FU") || CutEnding(w, "KEN");
  // "HOKAIDO" is reduced to "HOKAI", while the spelling with KK keeps its ending.
  if (!cut && !w.StartsWithAscii("HOKKAIDO") && w.StartsWithAscii("HOKAIDO")) {
    cut = CutEnding(w, "DO");
  }
  if (!cut && Length(w) > 2) cut = CutEnding(w, "TO");
  // PREFECTURE has 10 letters, hence the limit. The second trim drops the space left in "OSAKA
  // PREFECTURE".
  if (!cut && Length(w) > 10 && CutEnding(w, "PREFECTURE")) TrimWhenSpaced(w);
  if (Length(w) > 1 && w.EndsWithAscii("-")) CutLast(w, 1);
  return !w.IsEmpty() && JapaneseNormalizer::IsJapaneseKeyword(w);
}

bool CheckHandlerRomanised::FindMunicipalityForm(const UniString& text, UniString& out) const {
  const UniString gun = Ascii(m_pStringAllocator, "GUN");
  const UniString shi = Ascii(m_pStringAllocator, "SHI");
  const UniString ku = Ascii(m_pStringAllocator, "KU");
  out.Assign(text);
  TrimWhenSpaced(out);
  const bool gunAdded = AttachAsSuffix(gun, out);
  // A text that already ends with GUN is accepted without being in the lexicon.
  if (IsLexiconWord(out, 1) || text.EndsWith(gun)) {
    // When GUN was only added here, a SHI form known to the lexicon takes precedence over it.
    if (gunAdded) {
      UniString w = Copy(text);
      AttachAsSuffix(shi, w);
      TrimWhenSpaced(w);
      if (IsLexiconWord(w, 1)) out.Assign(w);
    }
    return true;
  }
  out.Assign(text);
  TrimWhenSpaced(out);
  // "OSAKA-CITY" loses CITY, then the hyphen, and gets SHI below: "OSAKASHI".
  if (CutEnding(out, "SI")) CutEnding(out, "-");
  if (CutEnding(out, "CITY")) CutEnding(out, "-");
  if (CutEnding(out, "CIT")) CutEnding(out, "-");
  AttachAsSuffix(shi, out);
  if (IsLexiconWord(out, 1)) return true;
  // Serves names whose own ending is SHI: AttachAsSuffix leaves "AKASHI" alone, and this makes it
  // "AKASHISHI".
  out.Append(shi);
  if (IsLexiconWord(out, 1)) return true;
  out.Assign(text);
  TrimWhenSpaced(out);
  AttachAsSuffix(ku, out);
  if (IsLexiconWord(out, 1)) return true;
  // Drops the last failed attempt, so the caller never receives an unconfirmed suffix.
  out.Assign(text);
  TrimWhenSpaced(out);
  return false;
}

// "KITA" and "KITA-KU" both become "KITAKU" before the lookup. If that form is unknown, the text
// is tried once more without an added KU.
bool CheckHandlerRomanised::IsWardName(const UniString& text) const {
  UniString w = Copy(text);
  if (w.EndsWithAscii("-KU")) {
    RemoveAllAscii(w, "-");
  } else if (!w.EndsWithAscii("KU")) {
    w.AppendAscii("KU");
  }
  UniString v = Copy(w);
  TrimWhenSpaced(v);
  RemoveAllAscii(v, " ");
  RemoveAllAscii(v, "-");
  v.AppendAscii("JPN");
  if (InKeywordTable(v, kWardTable) || InKeywordTable(v, kMunicipalityTable)) return true;
  RemoveAllAscii(v, "-");
  if (InKeywordTable(v, kWardTable) || InKeywordTable(v, kMunicipalityTable)) return true;
  UniString plain = Copy(text);
  RemoveAllAscii(plain, "-");
  return IsLexiconWord(plain, 2);
}

}  // namespace QV
