// CassResultWriter: a US candidate into a result AddressRecord.
#include "usa/CassResultWriter.h"

#include <cstdio>
#include <vector>

#include "model/ElementItemList.h"
#include "model/RecordConstants.h"
#include "usa/CassProcessor.h"
#include "usa/CassSteps.h"
#include "usa/UsLineTests.h"
#include "usa/UsParserFlags.h"
#include "usa/UsTextHelpers.h"

namespace QV {

namespace {

namespace F = UsParserFlag;
// CountryText writes this on country entry 0, and Run writes it again once the entry is sure to
// exist.
constexpr std::int32_t kUsaCountryIndex = 224;
constexpr std::uint32_t kLineFlags = 0x80000000u;

UniString U(const ByteString& s) { return ConstructUniStringFromByteString(s); }

// An empty list, or one whose items have three empty texts, gives false. Nothing is trimmed here,
// so a single blank counts as text, unlike the tests elsewhere that join a list and trim it first.
bool HasText(const ElementItemList& list) {
  for (std::uint64_t k = 0; k < list.Count(); ++k) {
    const ElementItem& item = list.Item(k);
    if (!item.before.IsEmpty() || !item.value.IsEmpty() || !item.after.IsEmpty()) return true;
  }
  return false;
}

// Holds one call's references and the country text that CountryText passes on to FormattedLines.
// The candidate and the processor are not read-only here: RecipientLines trims the firm and
// Organization2 in place, and Run may set the candidate's score. The writing methods append
// entries to the record, so running one twice would double its output.
class Writer {
 public:
  Writer(ZBRL::Allocator* a, CassProcessor& p, std::uint64_t i, const AddressRecord& in,
         AddressRecord& r, const UsResultSettings& s)
      : a_(a), p_(p), i_(i), c_(*p.Candidates[i]), in_(in), r_(r), s_(s), country_(a) {}
  void Run();

 private:
  ElementItemList TextList(const UniString& text) const {
    return ElementItemList(a_, text, 0, 0, DefaultSeparatorSet());
  }
  ElementItemList TextList(const ByteString& text) const { return TextList(U(text)); }
  // The markup list of a markup text into `list` (emptied first).
  void Markup(ElementItemList& list, const LazyByteString& markup) const {
    list.Clear();
    MarkupToElementList(a_, U(markup.Get()), list);
  }
  void JoinedContact(ElementItemList& joined) const;
  void CountryText();
  void RecipientLines();
  bool BuildingLine(ElementItemList& line) const;
  void DeliveryLines();
  void FormattedLines();
  void Elements();

  ZBRL::Allocator* a_;
  CassProcessor& p_;
  std::uint64_t i_;
  CassCandidate& c_;
  const AddressRecord& in_;
  AddressRecord& r_;
  const UsResultSettings& s_;
  UniString country_;
};

// Puts the contact elements in the fixed order 9, 7, 2, 3, 4, 1, leaving out those that are blank
// after trimming. With "JOHN" in element 2 and "SMITH" in element 1 the list becomes "JOHN",
// blank, "SMITH". Without input contacts it comes back empty.
void Writer::JoinedContact(ElementItemList& joined) const {
  joined.Clear();
  if (in_.GetContactCount() == 0) return;
  const UniString blank(a_, UniString::ConstructFromUnitsCounted(u" ", 1));
  for (int e : {9, 7, 2, 3, 4, 1}) {
    UniString text = in_.GetContactElementList(0, e).JoinText();
    text.TrimSimple();
    if (text.IsEmpty()) continue;
    joined.AppendValue(text, 1, 0);
    if (e != 1) joined.AppendDistinctValue(blank);
  }
  // A blank follows each element but element 1, so when element 1 is empty the list ends in a
  // blank that has to go.
  if (joined.Count() > 0 && joined.LastItem().value.EqualsAscii(" ")) joined.RemoveLast();
}

// Leaves country_ empty when the country line is switched off, the origin is the USA itself, the
// type is out of range or no name is found; FormattedLines then writes no country line. It has to
// run before FormattedLines.
void Writer::CountryText() {
  if (s_.formatWithCountry != 1) return;
  if (s_.countryOfOrigin.EqualsAscii("USA") || s_.countryOfOrigin.EqualsAscii("US")) return;
  // Indexed by countryType. Negative entries choose a fixed text: -1 "840", -2 "US", -3 "USA"; the
  // others are the language passed to the countryName lookup. Type 18 gives -3 and so "USA", while
  // the default type 16 asks for the name in language 3. The range test before the lookup must
  // follow the table's length.
  static const int kLanguages[22] = {-1, 2, 4, 6, 17, 15, 0, -2, 10, 9, 13, -2, 8, 5, 1, 11, 3, 14, -3, 7, 12, 16};
  const std::int32_t type = s_.countryType;
  if (type < 0 || type > 21) return;
  const int language = kLanguages[type];
  if (language == -1) {
    country_.AssignLatin1("840", 3);
  } else if (language == -2) {
    country_.AssignLatin1("US", 2);
  } else if (language == -3) {
    country_.AssignLatin1("USA", 3);
  } else if (s_.countryName != nullptr) {
    country_.Assign(s_.countryName(a_, language));
  }
  if (country_.IsEmpty()) return;
  if (s_.globalCasing == 2) {
    country_.ToLower();
  } else {
    country_.ToUpper();
  }
  r_.AddCountryEntry(1, 0);
  // A text of two or three characters also goes into the element of that number, so "US" fills
  // elements 2 and 0 and "USA" fills elements 3 and 0. A longer name fills element 0 alone.
  const std::uint32_t n = country_.GetCharLength();
  if (n == 2) r_.SetCountryElementListText(0, 2, country_);
  if (n == 3) r_.SetCountryElementListText(0, 3, country_);
  r_.SetCountryElementListText(0, 0, country_);
  r_.SetCountryIndex(0, kUsaCountryIndex);
}

// Writes the lines in the order firm, department, Organization2, input contact, parsed contact,
// contact element 8. It must run before FormattedLines and Elements: they read the firm and
// Organization2 as trimmed here, and FormattedLines may read the contact entry added here.
void Writer::RecipientLines() {
  std::uint64_t n = 0;
  // The counter moves only when a line is written, so a missing part leaves no gap between the
  // entries.
  auto line = [&](const ElementItemList& list) {
    r_.EnsureRecipientLineEntry(n, kLineFlags, 0);
    r_.SetRecipientLineElementList(n, 0, list);
    ++n;
  };
  // Trimmed in the candidate itself, before the test, so a firm of blanks alone counts as empty
  // here and in the later methods.
  c_.Firm.Materialise().TrimRight();
  if (!c_.Firm.Get().IsEmpty()) line(TextList(c_.Firm.Get()));
  // The input organization is picked by the candidate's index, so a candidate beyond the input's
  // organizations has no department line.
  if (i_ < in_.GetOrganizationCount()) {
    ElementItemList department(a_, in_.GetOrganizationElementList(i_, 4));
    if (department.Count() > 0) line(department);
  }
  p_.Input.Organization2.Trim();
  if (!p_.Input.Organization2.IsEmpty()) line(TextList(p_.Input.Organization2));
  if (in_.GetContactCount() > 0) {
    const ElementItemList& list0 = in_.GetContactElementList(0, 0);
    bool any = HasText(list0);
    for (int e : {10, 7, 2, 3, 4, 1}) any = any || HasText(in_.GetContactElementList(0, e));
    if (any) {
      ElementItemList chosen(a_);
      // A ready contact text in element 0 wins; the single elements are joined only when it has
      // none.
      if (HasText(list0)) {
        chosen.Assign(list0);
      } else {
        JoinedContact(chosen);
      }
      line(chosen);
    }
  }
  if (!p_.Input.Contact.IsEmpty()) {
    ByteString w(a_, p_.Input.Contact);
    w.Trim();
    // The test gets its own copy, so w keeps the full contact whatever the call does with its
    // argument. Without attention text the attention stays empty and the name is the whole
    // contact. When "ATTN JOHN SMITH" passes the test, the attention is "ATTN" and the name "JOHN
    // SMITH".
    ByteString test(a_, w), attention(a_), name(a_, w);
    if (IsAttentionText(test, p_)) {
      attention.Assign(UsText::FirstWordOf(w));
      name.Assign(w);
      name.DropFirstWord();
      name.Trim();
    }
    // Run has already copied the input's contacts, so this entry comes after them; it is entry 0
    // only when the input had none. The returned index must be used for the elements.
    const std::uint64_t e = r_.AddContactEntry(8, 0);
    r_.SetContactElementListText(e, 0, U(w));
    r_.SetContactElementListText(e, 9, U(attention));
    r_.SetContactElementListText(e, 1, U(name));
    ElementItemList single(a_);
    single.AppendValue(U(w), 1, 0);
    line(single);
  }
  if (in_.GetContactCount() > 0) {
    const ElementItemList& list8 = in_.GetContactElementList(0, 8);
    UniString text = list8.JoinText();
    text.TrimSimple();
    if (!text.IsEmpty()) line(ElementItemList(a_, list8));
  }
}

// Gives the building a line of its own unless the delivery line already starts with it, which
// would show it twice. The candidate's building is tried first, then the input's. With delivery
// line "PLAZA ONE 5 MAIN ST" and building "PLAZA ONE" nothing is written. On false, `line` is left
// as it was.
bool Writer::BuildingLine(ElementItemList& line) const {
  const ByteString& delivery = c_.DeliveryLine.Get();
  if (!c_.Building.Get().IsEmpty() && !UsText::StartsWith(delivery, UsText::View(c_.Building.Get()))) {
    line.Assign(TextList(c_.Building.Get()));
    return true;
  }
  if (!p_.Input.Building.IsEmpty() && !UsText::StartsWith(delivery, UsText::View(p_.Input.Building))) {
    line.Assign(TextList(p_.Input.Building));
    return true;
  }
  return false;
}

// The building comes first, then the candidate's two delivery lines; the last line goes into the
// locality lines instead. Whether a line exists is decided by its plain text but its content comes
// from the markup, so the code that builds a line must set both.
void Writer::DeliveryLines() {
  std::uint64_t d = 0;
  ElementItemList building(a_);
  auto add = [&](const ElementItemList& list) {
    const std::uint64_t e = r_.AddDeliveryAddressLineEntry(kLineFlags, 0);
    r_.SetDeliveryAddressLineElementList(e, 0, list);
    ++d;
  };
  if (BuildingLine(building)) add(building);
  ElementItemList list(a_);
  if (!c_.DeliveryLine.Get().IsEmpty()) {
    Markup(list, c_.DeliveryLineMarkup);
    add(list);
  }
  if (!c_.SecondLine.Get().IsEmpty()) {
    Markup(list, c_.SecondLineMarkup);
    add(list);
  }
  if (!c_.LastLine.Get().IsEmpty()) {
    const std::uint64_t e = r_.AddCountrySpecificLocalityLineEntry(kLineFlags, 0);
    Markup(list, c_.LastLineMarkup);
    r_.SetCountrySpecificLocalityLineElementList(e, 0, list);
  }
}

// Builds the address block in print order: firm, department, Organization2, contact, building,
// urbanization, delivery lines, last line, country. It relies on country_ from CountryText and on
// the contacts that RecipientLines has added to the result.
void Writer::FormattedLines() {
  std::uint64_t f = 0;
  auto add = [&](const ElementItemList& list) {
    r_.EnsureFormattedAddressLineEntry(f, kLineFlags, 0);
    r_.SetFormattedAddressLineElementList(f, 0, list);
    ++f;
  };
  const std::int32_t type = s_.formatType;
  // The format type decides the top of the block. Type 0 has the contact but no firm, 1 neither, 2
  // the firm alone, 3 firm and contact, 4 also department and Organization2, and 5 is like 4
  // without the contact.
  const bool withContact = type == 0 || type == 3 || type == 4;
  if (type >= 2 && !c_.Firm.Get().IsEmpty()) add(TextList(c_.Firm.Get()));
  if (i_ < in_.GetOrganizationCount() && type >= 4) {
    ElementItemList department(a_, in_.GetOrganizationElementList(i_, 4));
    if (department.Count() > 0) add(department);
  }
  if (!p_.Input.Organization2.IsEmpty() && type >= 4) add(TextList(p_.Input.Organization2));
  bool contactWritten = false;
  if (withContact && in_.GetContactCount() > 0) {
    const ElementItemList& list0 = in_.GetContactElementList(0, 0);
    if (HasText(list0)) {
      add(ElementItemList(a_, list0));
      contactWritten = true;
    } else {
      ElementItemList joined(a_);
      JoinedContact(joined);
      if (joined.Count() > 0) add(joined);
    }
  }
  // When the input has no contacts, entry 0 of the result is the one RecipientLines made from the
  // parsed contact. Otherwise it is the copy of the input's entry 0, whose element 0 was found
  // without text just before.
  if (withContact && r_.GetContactCount() > 0 && !contactWritten) {
    UniString text = r_.GetContactElementList(0, 0).JoinText();
    text.TrimSimple();
    if (!text.IsEmpty()) add(ElementItemList(a_, r_.GetContactElementList(0, 0)));
  }
  // Element 8 is used only when no ready element 0 was written, but it may follow a joined
  // contact.
  if (withContact && in_.GetContactCount() > 0 && !contactWritten) {
    UniString text = in_.GetContactElementList(0, 8).JoinText();
    text.TrimSimple();
    if (!text.IsEmpty()) add(ElementItemList(a_, in_.GetContactElementList(0, 8)));
  }
  ElementItemList building(a_);
  if (BuildingLine(building)) add(building);
  if (!c_.Urbanization.Get().IsEmpty()) add(TextList(c_.Urbanization.Get()));
  ElementItemList list(a_);
  // Each pair is a line's plain text, which decides whether it appears, and its markup, which
  // supplies the items. The shared list can be reused because Markup empties it first.
  for (const auto& l : {std::pair<const LazyByteString*, const LazyByteString*>{
                            &c_.DeliveryLine, &c_.DeliveryLineMarkup},
                        {&c_.SecondLine, &c_.SecondLineMarkup},
                        {&c_.LastLine, &c_.LastLineMarkup}}) {
    if (l.first->Get().IsEmpty()) continue;
    Markup(list, *l.second);
    add(list);
  }
  if (!country_.IsEmpty()) add(TextList(country_));
}

// Breaks the candidate down into typed entries, apart from the printed lines. Entries are
// appended, so the indexes returned by the Add calls are the ones to write to. Run calls it before
// it counts street and delivery service entries for elementPresence.
void Writer::Elements() {
  const ByteString& firm = c_.Firm.Get();
  if (!firm.IsEmpty()) {
    const std::uint64_t e = r_.AddOrganizationEntry(8, 0);
    r_.SetOrganizationElementListText(e, 1, U(firm));
    r_.SetOrganizationElementListText(e, 0, U(firm));
    if (i_ < in_.GetOrganizationCount()) {
      r_.SetOrganizationElementList(e, 4, in_.GetOrganizationElementList(i_, 4));
    }
  }
  if (!p_.Input.Organization2.IsEmpty()) {
    // Without a firm no entry has been added yet, so one is made for the write to entry 0. With a
    // firm, Organization2 replaces the department just copied into element 4.
    if (firm.IsEmpty()) r_.AddOrganizationEntry(8, 0);
    r_.SetOrganizationElementListText(0, 4, U(p_.Input.Organization2));
  }
  const ByteString& building =
      !c_.Building.Get().IsEmpty() ? c_.Building.Get() : p_.Input.Building;
  if (!building.IsEmpty()) {
    const std::uint64_t e = r_.AddBuildingEntry(1, 0, 0);
    r_.SetBuildingElementListText(e, 1, U(building));
    r_.SetBuildingElementListText(e, 0, U(building));
  }
  const LazyByteString* types[3] = {&c_.UnitDesignator1, &c_.UnitDesignator2, &c_.UnitDesignator3};
  const LazyByteString* numbers[3] = {&c_.UnitNumber1, &c_.UnitNumber2, &c_.UnitNumber3};
  const UniString blank = UniString::ConstructFromUnitsCounted(u" ", 1);
  // A slot with neither designator nor number makes no entry, so entry numbers need not match slot
  // numbers.
  for (int slot = 0; slot < 3; ++slot) {
    const ByteString& d = types[slot]->Get();
    const ByteString& n = numbers[slot]->Get();
    if (d.IsEmpty() && n.IsEmpty()) continue;
    const std::uint64_t e = r_.AddSubBuildingEntry(1, 0, 0);
    // A designator without a number goes into element 2; only the first slot also shows it as the
    // complete text in element 0.
    if (n.IsEmpty()) {
      r_.SetSubBuildingElementListText(e, 2, U(d));
      if (slot == 0) r_.SetSubBuildingElementListText(e, 0, U(d));
      continue;
    }
    ElementItemList complete(a_);
    if (!d.IsEmpty()) {
      // Kinds 7 and 18 are those that ItemKindOfMarkupCode gives for "*" and "#", so "APT" and "5"
      // get the same kinds here as in the marked-up lines.
      complete.AppendValue(U(d), 7, 0);
      complete.AppendDistinctValue(blank);
    }
    complete.AppendValue(U(n), 18, 0);
    r_.SetSubBuildingElementList(e, 0, complete);
    r_.SetSubBuildingElementListText(e, 4, U(n));
    const std::uint64_t part = r_.AddSubBuildingPart(e);
    r_.SetSubBuildingPartElementListText(e, part, 0, U(n));
    if (!d.IsEmpty()) r_.SetSubBuildingElementListText(e, 2, U(d));
  }
  const UsAddressParts& parts = c_.Parts;
  if (!parts.WholeStreet.Get().IsEmpty() || !c_.PrimaryNumber.Get().IsEmpty()) {
    const std::uint64_t e = r_.AddStreetEntry(1, 0, 1);
    // Pairs of street element number and source text. Empty texts are written too. Element 7, the
    // complete house number, is missing here because houseNumber fills it.
    const std::pair<int, const LazyByteString*> lists[12] = {
        {0, &parts.WholeStreet},      {1, &parts.ExtraTexts[5]},  {5, &parts.PreDirectional},
        {2, &parts.StreetName},       {4, &parts.StreetSuffix},   {6, &parts.PostDirectional},
        {11, &parts.ExtraTexts[6]},   {12, &parts.ExtraTexts[11]}, {16, &parts.ExtraTexts[7]},
        {13, &parts.ExtraTexts[8]},   {15, &parts.ExtraTexts[9]}, {17, &parts.ExtraTexts[10]}};
    for (const auto& l : lists) r_.SetStreetElementListText(e, l.first, U(l.second->Get()));
    // Stores designator and number separately in a new part and joined in element 7 of the street.
    // "BOX" and "12" give "BOX 12"; without a designator the result is "12" with no leading blank.
    auto houseNumber = [&](std::uint64_t entry, const ByteString& designator,
                           const ByteString& number) {
      const std::uint64_t part = r_.AddStreetPart(entry, 0, 0);
      r_.SetStreetPartElementListText(entry, part, 2, U(designator));
      r_.SetStreetPartElementListText(entry, part, 0, U(number));
      ByteString complete(a_, designator);
      if (!designator.IsEmpty()) complete.AppendChar(' ');
      complete.Append(number);
      r_.SetStreetElementListText(entry, 7, U(complete));
    };
    houseNumber(e, c_.BoxDesignator.Get(), c_.PrimaryNumber.Get());
    if (p_.RunFlags[F::kMilitary] != 0 || p_.RunFlags[F::kRuralRoute] != 0 ||
        p_.RunFlags[F::kHighwayContract] != 0) {
      // The bit is added to the level flags already there. On military and route addresses a
      // route-box number then gets a second street entry of level 2, so it does not overwrite the
      // first house number.
      r_.SetStreetLevelFlags(e, r_.GetStreetLevelFlags(e) | 0x100);
      if (!c_.RouteBoxNumber.Get().IsEmpty()) {
        const std::uint64_t e2 = r_.AddStreetEntry(2, 0, 1);
        houseNumber(e2, c_.RouteBoxDesignator.Get(), c_.RouteBoxNumber.Get());
      }
    }
  }
  auto deliveryService = [&](const ByteString& designator, const ByteString& number,
                             const ByteString& extra, bool withExtra) {
    const std::uint64_t e = r_.AddDeliveryServiceEntry(1);
    ByteString complete(a_, designator);
    complete.AppendChar(' ');
    complete.Append(number);
    if (withExtra) {
      complete.AppendChar(' ');
      complete.Append(extra);
    }
    // Blanks are put in even next to empty texts, so the ends are trimmed: "PO BOX", "12" and an
    // empty extra first give "PO BOX 12 " and then "PO BOX 12".
    complete.Trim();
    r_.SetDeliveryServiceElementListText(e, 0, U(complete));
    r_.SetDeliveryServiceElementListText(e, 1, U(designator));
    if (withExtra) r_.SetDeliveryServiceElementListText(e, 7, U(extra));
    if (!number.IsEmpty()) {
      r_.SetDeliveryServiceElementListText(e, 5, U(number));
      const std::uint64_t part = r_.AddDeliveryServicePart(e);
      r_.SetDeliveryServicePartElementListText(e, part, 0, U(number));
    }
  };
  if (!c_.DualBoxDesignator.Get().IsEmpty() || !c_.DualBoxNumber.Get().IsEmpty()) {
    deliveryService(c_.DualBoxDesignator.Get(), c_.DualBoxNumber.Get(), c_.BoxQualifier.Get(),
                    true);
  }
  if (!c_.GeneralDelivery.Get().IsEmpty()) {
    const std::uint64_t e = r_.AddDeliveryServiceEntry(1);
    r_.SetDeliveryServiceElementListText(e, 0, U(c_.GeneralDelivery.Get()));
    r_.SetDeliveryServiceElementListText(e, 1, U(c_.GeneralDelivery.Get()));
  }
  if (!c_.PmbDesignator.Get().IsEmpty()) {
    deliveryService(c_.PmbDesignator.Get(), c_.PmbNumber.Get(), ByteString(a_), false);
  }
  // The four-digit add-on is written only together with a ZIP, and then even when it is empty.
  if (!c_.Zip.Get().IsEmpty()) {
    const std::uint64_t e = r_.AddPostalCodeEntry(1);
    r_.SetPostalCodeElementListText(e, 3, U(c_.Zip.Get()));
    r_.SetPostalCodeElementListText(e, 4, U(c_.Zip4.Get()));
  }
  if (!c_.City.Get().IsEmpty()) {
    const std::uint64_t e = r_.AddLocalityEntry(1);
    r_.SetLocalityElementListText(e, 1, U(c_.City.Get()));
    if (!c_.CityAlternative.Get().IsEmpty()) {
      r_.SetLocalityElementListText(e, 2, U(c_.CityAlternative.Get()));
    }
  }
  if (!c_.Urbanization.Get().IsEmpty()) {
    const std::uint64_t e = r_.AddLocalityEntry(2);
    r_.SetLocalityElementListText(e, 1, U(c_.Urbanization.Get()));
    r_.SetLocalityElementListText(e, 2, U(c_.Urbanization.Get()));
  }
  const ByteString& state = c_.State.Get();
  if (!state.IsEmpty()) {
    const std::uint64_t e = r_.AddProvinceEntry(1);
    UniString name(a_);
    if (s_.provinceName != nullptr) name = s_.provinceName(a_, U(state));
    r_.SetProvinceElementListText(e, 3, name);
    // Element 2 takes the state when it has at most two characters. For a longer one such as
    // "TEXAS" it takes the standardised state instead. The name in element 3 stays empty without a
    // lookup.
    r_.SetProvinceElementListText(e, 2, U(state.GetLength() <= 2 ? state : p_.Standard.State));
  }
  if (!c_.SecondProvince.Get().IsEmpty()) {
    const std::uint64_t e = r_.AddProvinceEntry(2);
    r_.SetProvinceElementListText(e, 3, U(c_.SecondProvince.Get()));
  }
  // Only the first source with content is used: alternative lines, then parsed residue, then the
  // box qualifier, which also needs a city. The loops stop at the first empty line, so the lines
  // must be filled without gaps, as RunMatchedComponentSteps does for the alternative ones.
  if (!c_.AlternativeLines[0].Get().IsEmpty()) {
    for (int k = 0; k < 6 && !c_.AlternativeLines[k].Get().IsEmpty(); ++k) {
      const std::uint64_t e = r_.AddResidueEntry(kLineFlags, 0);
      r_.SetResidueElementListText(e, 1, U(c_.AlternativeLines[k].Get()));
    }
  } else if (!p_.Parsed.Residue.Lines[0].IsEmpty()) {
    for (int k = 0; k < UsResidueLines::kCount && !p_.Parsed.Residue.Lines[k].IsEmpty(); ++k) {
      const std::uint64_t e = r_.AddResidueEntry(kLineFlags, 0);
      r_.SetResidueElementListText(e, 1, U(p_.Parsed.Residue.Lines[k]));
    }
  } else if (!p_.Parsed.BoxQualifier.IsEmpty() && !c_.City.Get().IsEmpty()) {
    const std::uint64_t e = r_.AddResidueEntry(kLineFlags, 0);
    r_.SetResidueElementListText(e, 1, U(p_.Parsed.BoxQualifier));
  }
}

// Keeps the order the steps depend on: country text before the formatted lines, input contacts
// before RecipientLines appends its own, and the element entries before they are counted for
// elementPresence.
void Writer::Run() {
  r_.resultTexts[kCassStatus].AssignLatin1("ECA0", 4);
  r_.elementPresence = 0;
  r_.resultTexts[kLanguageIso3].AssignLatin1("ENG", 3);
  CountryText();
  r_.secondWord = in_.secondWord;
  if (in_.GetContactCount() > 0) r_.contactEntries.Assign(in_.contactEntries);
  for (std::uint64_t k = 0; k < in_.GetKeyCount(); ++k) {
    const std::uint64_t e = r_.AddKeyEntry(0);
    r_.SetKeyElementList(e, 0, in_.GetKeyElementList(k, 0));
    r_.SetKeyElementList(e, 1, in_.GetKeyElementList(k, 1));
  }
  RecipientLines();
  DeliveryLines();
  FormattedLines();
  Elements();
  // CountryText may have returned without adding an entry, and the index needs entry 0 to exist.
  if (r_.GetCountryCount() == 0) r_.AddCountryEntry(0, 0);
  r_.SetCountryIndex(0, kUsaCountryIndex);
  std::int32_t score = c_.MatchScore;
  std::int32_t whole = 0;
  // A score of 0 becomes a full 10000 for a locality-level request outside certified mode when the
  // first candidate's flag 8 is set. The candidate keeps that score, so later readers see it too.
  if (score == 0) {
    if (p_.CertifiedMode == 0 && p_.LocalityLevelScope != 0 &&
        p_.Candidates[0]->MatchFlags[8] != 0) {
      c_.MatchScore = 10000;
      whole = 100;
    }
  } else {
    whole = score / 100;
  }
  char percentage[24];
  // The score is in hundredths of a percent and is cut, not rounded, to one decimal; the last
  // digit is a fixed 0. A score of 9876 gives whole 98 and tenths 7, so "98.70". The raised score
  // above prints as "100.00", since `score` itself is still 0.
  const int tenths = score > 0 ? (score % 100) / 10 : 0;
  const int n = std::snprintf(percentage, sizeof percentage, "%d.%d0", whole, tenths);
  r_.resultTexts[kResultPercentage].AssignLatin1(percentage,
                                                 static_cast<std::uint32_t>(n > 0 ? n : 0));
  if (r_.GetStreetCount() > 0) r_.elementPresence |= 2;
  if (r_.GetDeliveryServiceCount() > 0) r_.elementPresence |= 1;
  const ByteString& type = c_.RecordType.Get();
  if (type.IsEmpty()) {
    r_.resultTexts[kAddressType].AssignLatin1("U", 1);
  } else {
    r_.resultTexts[kAddressType].Assign(U(type));
  }
}

}  // namespace

std::int32_t ItemKindOfMarkupCode(char16_t code) {
  switch (code) {
    case u'+': return 2;
    case u'%': return 4;
    case u'[': return 5;
    case u'{': return 6;
    case u'*': return 7;
    case u']': return 9;
    case u'}': return 10;
    case u'=': return 11;
    case u'#': return 18;
    // Also reached by "_", the code that the step dispatcher puts on lines taken over literally.
    default: return 0;
  }
}

// Appends to `list` without emptying it, so callers that reuse a list must clear it, as
// Writer::Markup does. "|[12|*APT" gives "12" with kind 5, a blank, and "APT" with kind 7.
void MarkupToElementList(ZBRL::Allocator* a, const UniString& markup, ElementItemList& list) {
  if (markup.IsEmpty()) return;
  const char16_t* units = markup.GetUnits();
  const std::uint32_t n = markup.GetUnitLength();
  const UniString blank = UniString::ConstructFromUnitsCounted(u" ", 1);
  std::int32_t kind = 0;
  // A component's units with the escapes taken out; an escaped unit is text.
  std::vector<char16_t> piece;
  // The first unit of a component is its code and the rest its text. A component of a code alone
  // adds no text item, only the blank when the list already has items.
  auto flush = [&]() {
    if (!piece.empty()) kind = ItemKindOfMarkupCode(piece[0]);
    if (list.Count() > 0) list.AppendDistinctValue(blank);
    if (piece.size() > 1) {
      list.AppendValue(UniString::ConstructFromUnitsCountedWithAllocator(
                           a, piece.data() + 1, static_cast<std::uint32_t>(piece.size() - 1)),
                       kind, 0);
    }
    piece.clear();
  };
  // The leading "|" opens the first component; treating it as a separator would flush an empty
  // piece.
  std::uint32_t i = units[0] == u'|' ? 1 : 0;
  for (; i < n; ++i) {
    // The unit after an escape is taken without looking at it, which keeps an escaped "|" inside
    // the text. An escape that ends the markup has nothing to protect and is kept as text.
    if (units[i] == kMarkupEscape && i + 1 < n) {
      piece.push_back(units[++i]);
    } else if (units[i] == u'|') {
      flush();
    } else {
      piece.push_back(units[i]);
    }
  }
  if (!piece.empty()) flush();  // the rest after the last "|"
}

void WriteCassResult(ZBRL::Allocator* allocator, CassProcessor& processor,
                     std::uint64_t candidateIndex, const AddressRecord& input,
                     AddressRecord& result, const UsResultSettings& settings) {
  // An index past the end leaves the result untouched. The test has to come before the Writer is
  // made, because its constructor already dereferences the candidate.
  if (candidateIndex >= processor.Candidates.Count()) return;
  Writer(allocator, processor, candidateIndex, input, result, settings).Run();
}

}  // namespace QV
