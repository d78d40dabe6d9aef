// CassLineAssembly: delivery lines and the last line of a candidate, as
// text and as markup.
#include "usa/CassProcessor.h"
#include "usa/CassSteps.h"
#include "usa/UsParserFlags.h"
#include "usa/UsTextHelpers.h"

namespace QV {

// Composes a candidate's delivery, second and last lines as plain text and, in parallel, as
// markup: each component is '|', a one-byte code and its text, with '|' and the escape byte
// escaped. Parsed builders draw mainly on p.Parsed, Standard ones on p.Standard and Matched ones
// on the candidate itself, and they share helpers such as BuildStreet, MilitaryOrRoute and
// LastLine. Street and route builders start a line afresh, whereas unit builders, and PMB builders
// without a second input line, extend it and so must run afterwards. The box and street run flags
// steer which line is written.
void AppendMarkupText(ByteString& markup, const ByteString& text) {
  const char* bytes = text.GetBuffer();
  for (std::uint32_t i = 0; i < text.GetLength(); ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (b == '|' || b == kMarkupEscape) markup.AppendChar(kMarkupEscape);
    markup.AppendChar(b);
  }
}

// Code '#' with the text "12" appends "|#12". An empty text would still leave a bare "|#", which
// is why most callers test for empty first.
void AppendMarkupComponent(ByteString& markup, char code, const ByteString& text) {
  markup.AppendChar('|');
  markup.AppendChar(static_cast<std::uint8_t>(code));
  AppendMarkupText(markup, text);
}

namespace {

namespace F = UsParserFlag;
// Slots of the candidate's ExtraTexts that FinishLine fills: 5 takes each newly finished line, 11
// keeps the first non-empty one.
constexpr int kStandardLine = 5;
constexpr int kFirstStandardLine = 11;

// No range check; the index must name an existing candidate.
CassCandidate& Candidate(CassProcessor& p, std::uint64_t index) { return *p.Candidates[index]; }

bool Flag(const CassProcessor& p, int k) { return p.RunFlags[k] != 0; }

// A line and its markup.
struct Line {
  // References into the candidate, so a Line passed by value still changes the candidate's own
  // fields.
  LazyByteString& text;
  LazyByteString& markup;
  void Clear() {
    text.Set(ByteString(text.GetAllocator()));
    markup.Set(ByteString(markup.GetAllocator()));
  }
  // Starts the markup with "|", the code and the component.
  void Start(char code, const ByteString& component) {
    // Drops the old markup but leaves the text alone; the caller sets the text separately.
    ByteString& m = markup.Materialise();
    m.Clear();
    AppendMarkupComponent(m, code, component);
  }
  // Extends the markup only. Each caller adds the same component to the text itself, or the two
  // would drift apart.
  void Tag(char code, const ByteString& component) {
    AppendMarkupComponent(markup.Materialise(), code, component);
  }
  void Append(const ByteString& s) {
    if (!s.IsEmpty()) text.Materialise().Append(s);
  }
  void Blank() { text.Materialise().AppendChar(' '); }
};

Line Line1(CassCandidate& c) { return {c.DeliveryLine, c.DeliveryLineMarkup}; }
Line Line2(CassCandidate& c) { return {c.SecondLine, c.SecondLineMarkup}; }

void FinishLine(CassCandidate& c, const ByteString& text) {
  LazyByteString& standard = c.Parts.ExtraTexts[kStandardLine];
  // Overwritten on every call, so the slot follows the line built last.
  standard.Set(text);
  LazyByteString& first = c.Parts.ExtraTexts[kFirstStandardLine];
  // Filled only while empty; rebuilding the line later does not change it.
  if (first.Get().IsEmpty()) first.Set(standard.Get());
}

// The street line from a number, the parts and a street name.
void BuildStreet(CassCandidate& c, Line line, const ByteString& number, const UsAddressParts& parts,
                 const ByteString& name) {
  // The markup is only appended to below, so the previous line's components have to go first.
  line.Clear();
  ByteString t(c.DeliveryLine.GetAllocator());
  ByteString& markup = line.markup.Materialise();
  auto component = [&](const ByteString& s, char code, bool blank) {
    if (s.IsEmpty()) return;
    t.Append(s);
    if (blank) t.AppendChar(' ');
    AppendMarkupComponent(markup, code, s);
  };
  // Number 12, pre-directional N, name MAIN and suffix ST give the text "12 N MAIN ST" and the
  // markup "|#12|~N|[MAIN|[ST". Name and suffix share the code '['; an empty part adds neither
  // text nor markup.
  component(number, '#', true);
  component(parts.PreDirectional.Get(), '~', true);
  component(name, '[', true);
  component(parts.StreetSuffix.Get(), '[', true);
  component(parts.PostDirectional.Get(), '~', false);
  // Without a post-directional the last part has left a trailing blank.
  t.TrimRight();
  line.text.Set(t);
  // Records the street before units or a PMB are appended to the line, so the two ExtraTexts slots
  // hold the street part alone.
  FinishLine(c, t);
}

void MilitaryOrRoute(CassProcessor& p, std::uint64_t index, const UsAddressParts& x,
                     const ByteString& number, bool boxDefault, bool upperSearch,
                     const ByteString* designator) {
  CassCandidate& c = Candidate(p, index);
  const ByteString name(p.Allocator(), x.StreetName.Get());
  c.DeliveryLine.Set(name);
  Line line = Line1(c);
  line.Start('[', name);
  if (!number.IsEmpty()) {
    line.Blank();
    if (boxDefault && c.BoxDesignator.Get().IsEmpty()) {
      // A number that already contains the word, such as "BOX 15", must not get a second "BOX".
      // `upperSearch` makes the search ignore case; the number itself keeps its spelling because
      // only the copy is upper-cased.
      ByteString probe(p.Allocator(), number);
      if (upperSearch) probe.ToUpper();
      // Stored in the candidate, so later builders for it find the designator set and use it too.
      if (!UsText::Contains(probe, "BOX")) c.BoxDesignator.SetCString("BOX");
    }
    const ByteString& box = c.BoxDesignator.Get();
    if (!box.IsEmpty()) {
      line.Append(box);
      line.Blank();
      line.Tag('[', box);
    } else if (designator != nullptr && !designator->IsEmpty()) {
      line.Append(*designator);
      line.Blank();
      line.Tag('[', *designator);
    }
    line.Append(number);
    line.Tag('#', number);
  }
  c.SecondLine.Set(ByteString(p.Allocator()));
  FinishLine(c, c.DeliveryLine.Get());
}

void Pmb(CassProcessor& p, std::uint64_t index, const ByteString& designator,
         const ByteString& number, bool standard) {
  CassCandidate& c = Candidate(p, index);
  if (!p.Input.DeliveryLine2.IsEmpty()) {
    ByteString t(p.Allocator(), designator);
    t.AppendChar(' ');
    t.Append(number);
    t.TrimRight();
    c.SecondLine.Set(t);
    Line line = Line2(c);
    if (standard || !designator.IsEmpty()) line.Start('*', designator);
    if (!number.IsEmpty()) line.Tag('#', number);
    return;
  }
  Line line = Line1(c);
  // With `standard` and number 45, "12 MAIN ST" becomes "12 MAIN ST PMB 45", and the markup gains
  // "|*PMB|#45".
  ByteString& t = c.DeliveryLine.Materialise();
  t.AppendChar(' ');
  if (standard) {
    t.AppendCString("PMB ");
  } else {
    t.Append(designator);
    t.AppendChar(' ');
  }
  t.Append(number);
  t.TrimRight();
  if (!designator.IsEmpty()) line.Tag('*', designator);
  if (!number.IsEmpty()) line.Tag('#', number);
}

// The units of a line (the candidate's designator "BOX" becomes a literal
// "#"), trimmed at both ends.
void AppendUnits(Line line, const ByteString* types[2], const ByteString* numbers[2],
                 const LazyByteString* compared[2], ZBRL::Allocator* a) {
  // Adds to whatever the line holds: designator APT and number 4 append " APT 4" and "|*APT|#4".
  // Where the compared designator is "BOX" the result is " # 4" and "|_#|#4".
  for (int k = 0; k < 2; ++k) {
    if (!types[k]->IsEmpty()) {
      line.Blank();
      // The candidate's designator decides here, even when the designator text itself comes from
      // the standardized input.
      if (UsText::Equals(compared[k]->Get(), "BOX")) {
        line.text.Materialise().AppendChar('#');
        line.Tag('_', ByteString(a, "#"));
      } else {
        line.Append(*types[k]);
        line.Tag('*', *types[k]);
      }
    }
    if (!numbers[k]->IsEmpty()) {
      line.Blank();
      line.Append(*numbers[k]);
      line.Tag('#', *numbers[k]);
    }
  }
  // The IsSet test avoids materialising a line that was never written. Trim removes the blank that
  // leads the first unit when the line was empty before.
  if (line.text.IsSet()) line.text.Materialise().Trim();
}

// "PO BOX " and the number on a line pair.
void WriteBoxLine(Line line, const ByteString& number, ZBRL::Allocator* a) {
  // Replaces the line: number 123 gives "PO BOX 123" and "|%PO BOX|#123". With an empty number,
  // TrimRight leaves "PO BOX".
  ByteString t(a, "PO BOX ");
  t.Append(number);
  t.TrimRight();
  line.text.Set(t);
  line.Start('%', ByteString(a, "PO BOX"));
  if (!number.IsEmpty()) line.Tag('#', number);
}

// The last line from city, state, ZIP code and add-on.
void LastLine(CassCandidate& c, const ByteString& city, const ByteString& state,
              const ByteString& zip, const ByteString& addon) {
  Line line{c.LastLine, c.LastLineMarkup};
  // City DENVER, state CO, ZIP 80202 and add-on 1234 give "DENVER CO 80202-1234" and the markup
  // "|=DENVER|]CO|}80202-1234".
  c.LastLine.Set(city);
  line.Start('=', city);
  if (!state.IsEmpty()) {
    // No blank at the start of the line when the city is empty.
    if (!c.LastLine.Get().IsEmpty()) line.Blank();
    line.Append(state);
    line.Tag(']', state);
  }
  if (!zip.IsEmpty()) {
    if (!c.LastLine.Get().IsEmpty()) line.Blank();
    line.Append(zip);
    line.Tag('}', zip);
  }
  // An add-on with "ND" anywhere in it is left out of both text and markup.
  if (!addon.IsEmpty() && !UsText::Contains(addon, "ND")) {
    if (!zip.IsEmpty()) {
      c.LastLine.Materialise().AppendChar('-');
      c.LastLine.Materialise().Append(addon);
      // The add-on joins the ZIP component instead of opening its own, so it is appended without
      // '|' and code but still escaped.
      c.LastLineMarkup.Materialise().AppendChar('-');
      AppendMarkupText(c.LastLineMarkup.Materialise(), addon);
    } else {
      line.Append(addon);
      line.Tag('}', addon);
    }
  }
}

// Replaces the add-on `from` by `to` where it stands as a whole word (not
// inside another number).
void ReplaceWholeWord(ByteString& text, const ByteString& from, const ByteString& to) {
  // An empty `from` would match without advancing i, and the loop would not end.
  if (text.IsEmpty() || from.IsEmpty()) return;
  auto isWordChar = [](std::uint8_t ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
  };
  // Built apart from the source, so inserted text is not searched again and the neighbour tests
  // see the original characters.
  ByteString out(text.GetAllocator());
  const std::uint32_t n = text.GetLength(), m = from.GetLength();
  std::uint32_t i = 0;
  while (i < n) {
    // Replacing 1234 by 5678 turns "80202-1234" into "80202-5678" but leaves "801234" alone,
    // because a digit stands before the match. The start and end of the text count as boundaries.
    const bool startOk = i == 0 || !isWordChar(text.GetCharAt(i - 1));
    const bool endOk = i + m >= n || !isWordChar(text.GetCharAt(i + m));
    if (i + m <= n && startOk && endOk &&
        UsText::View(text).substr(i, m) == UsText::View(from)) {
      out.Append(to);
      i += m;
    } else {
      out.AppendChar(text.GetCharAt(i));
      ++i;
    }
  }
  text.Assign(out);
}

}  // namespace

void BuildStreetLineParsed(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const bool box = Flag(p, F::kHasBox);
  BuildStreet(c, box ? Line2(c) : Line1(c), p.Parsed.PrimaryNumber, p.Parsed.Parts,
              p.Parsed.Parts.StreetName.Get());
  // The line is built and then cleared on purpose of its side effect: BuildStreet has already
  // recorded the street in the candidate's ExtraTexts, and that record stays.
  if (box && p.Input.DeliveryLine2.IsEmpty()) Line2(c).Clear();
}

void BuildStreetLineStandard(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const bool box = Flag(p, F::kHasBox);
  // When standardization was invalid only the name falls back to the parsed input; number,
  // directionals and suffix still come from p.Standard.
  const ByteString& name = p.StandardizeInvalid != 0 ? p.Parsed.Parts.StreetName.Get()
                                                     : p.Standard.Parts.StreetName.Get();
  BuildStreet(c, box ? Line2(c) : Line1(c), p.Standard.PrimaryNumber, p.Standard.Parts, name);
  // Unlike the parsed builder, clears the second line only at step 102.
  if (box && p.Input.DeliveryLine2.IsEmpty() && p.StepCode == 102) Line2(c).Clear();
}

void BuildUnitLineStandard(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const bool second = UsText::Equals(c.RecordType.Get(), "P") && Flag(p, F::kHasBox) &&
                      Flag(p, F::kHasStreet);
  Line line = second ? Line2(c) : Line1(c);
  const ByteString* types[2] = {&p.Standard.UnitType1, &p.Standard.UnitType2};
  const ByteString* numbers[2] = {&p.Standard.UnitNumber1, &p.Standard.UnitNumber2};
  // Only consulted for the "BOX" test in AppendUnits; the text written comes from p.Standard.
  const LazyByteString* compared[2] = {&c.UnitDesignator1, &c.UnitDesignator2};
  AppendUnits(line, types, numbers, compared, p.Allocator());
}

void BuildMilitaryLineParsed(CassProcessor& p, std::uint64_t index) {
  // Parsed text may be in lower case, hence the case-blind search for "BOX" in the number.
  MilitaryOrRoute(p, index, p.Parsed.Parts, p.Parsed.PrimaryNumber, true, true, nullptr);
}

void BuildMilitaryLineStandard(CassProcessor& p, std::uint64_t index) {
  MilitaryOrRoute(p, index, p.Standard.Parts, p.Standard.PrimaryNumber, true, false, nullptr);
}

void BuildRouteLineParsed(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  // MilitaryOrRoute does not write PrimaryNumber, so this reference stays valid during the call.
  const ByteString& candidateNumber = c.PrimaryNumber.Get();
  if (!candidateNumber.IsEmpty()) {
    // The candidate's number is preferred and may get the default "BOX". The parsed number below
    // gets no default and uses the parsed route designator if the candidate has none.
    MilitaryOrRoute(p, index, p.Parsed.Parts, candidateNumber, true, false, nullptr);
  } else {
    MilitaryOrRoute(p, index, p.Parsed.Parts, p.Parsed.PrimaryNumber, false, false,
                    &p.Parsed.RouteBoxDesignator);
  }
}

void BuildRouteLineStandard(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const ByteString& candidateNumber = c.PrimaryNumber.Get();
  if (!candidateNumber.IsEmpty()) {
    // Differs from the parsed builder: no "BOX" is added by default, so a designator appears only
    // if the candidate already has one.
    MilitaryOrRoute(p, index, p.Standard.Parts, candidateNumber, false, false, nullptr);
  } else {
    MilitaryOrRoute(p, index, p.Standard.Parts, p.Standard.PrimaryNumber, false, false,
                    &p.Standard.RouteBoxDesignator);
  }
}

void BuildGeneralDeliveryStandard(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const ByteString gd(p.Allocator(), "GENERAL DELIVERY");
  Line line = Flag(p, F::kGeneralDelivery) && Flag(p, F::kHasBox) ? Line2(c) : Line1(c);
  line.text.Set(gd);
  line.Start('[', gd);
  c.GeneralDelivery.Set(gd);
}

void BuildPoBoxLineParsed(CassProcessor& p, std::uint64_t index) {
  if (!Flag(p, F::kHasBox)) return;
  CassCandidate& c = Candidate(p, index);
  const ByteString& designator = p.Parsed.DualBoxDesignator;
  const ByteString& number = p.Parsed.DualBoxNumber;
  // When there is also a street, the delivery line is not touched here and the box is kept only in
  // the candidate's dual box fields, which are set either way.
  if (!Flag(p, F::kHasStreet)) {
    ByteString t(p.Allocator(), designator);
    t.AppendChar(' ');
    t.Append(number);
    // Trims both ends, because either the designator or the number may be empty.
    t.Trim();
    c.DeliveryLine.Set(t);
    Line line = Line1(c);
    if (!designator.IsEmpty()) line.Start('%', designator);
    if (!number.IsEmpty()) line.Tag('#', number);
  }
  c.DualBoxDesignator.Set(designator);
  c.DualBoxNumber.Set(number);
}

void BuildPoBoxLineStandard(CassProcessor& p, std::uint64_t index) {
  if (!Flag(p, F::kHasBox)) return;
  CassCandidate& c = Candidate(p, index);
  const ByteString& number = p.Standard.DualBoxNumber;
  if (!Flag(p, F::kHasStreet)) WriteBoxLine(Line1(c), number, p.Allocator());
  // The designator is normalised to "PO BOX" whatever the input used, and also when the number is
  // empty.
  c.DualBoxDesignator.SetCString("PO BOX");
  c.DualBoxNumber.Set(number);
}

void BuildPmbParsed(CassProcessor& p, std::uint64_t index) {
  Pmb(p, index, p.Parsed.PmbDesignator, p.Parsed.PmbNumber, false);
}

void BuildPmbStandard(CassProcessor& p, std::uint64_t index) {
  // The designator is fixed, so the parsed one has no influence on the standard line.
  Pmb(p, index, ByteString(p.Allocator(), "PMB"), p.Standard.PmbNumber, true);
}

void BuildMilitaryLineMatched(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  // A copy, so the argument does not point into the candidate that MilitaryOrRoute is changing.
  const ByteString number(p.Allocator(), c.PrimaryNumber.Get());
  MilitaryOrRoute(p, index, c.Parts, number, true, false, nullptr);
}

void BuildRouteLineMatched(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  // In interactive mode the parsed number fills a missing candidate number. It is stored in the
  // candidate, so later steps see it as the candidate's own.
  if (p.InteractiveMode != 0 && c.PrimaryNumber.Get().IsEmpty() && !p.Parsed.PrimaryNumber.IsEmpty()) {
    c.PrimaryNumber.Set(p.Parsed.PrimaryNumber);
  }
  BuildMilitaryLineMatched(p, index);
}

void BuildGeneralDeliveryMatched(CassProcessor& p, std::uint64_t index) {
  // Leaves the candidate untouched in two cases: general delivery together with a box, or a
  // locality-level scope in interactive mode.
  if ((Flag(p, F::kGeneralDelivery) && Flag(p, F::kHasBox)) ||
      (p.LocalityLevelScope != 0 && p.InteractiveMode != 0)) {
    return;
  }
  CassCandidate& c = Candidate(p, index);
  const ByteString gd(p.Allocator(), "GENERAL DELIVERY");
  c.DeliveryLine.Set(gd);
  c.GeneralDelivery.Set(gd);
  Line1(c).Start('[', gd);
}

namespace {

// The matched street and unit builders both choose their line with this test, so units end up on
// the line that holds the street.
bool MatchedOnSecondLine(const CassProcessor& p, CassCandidate& c) {
  return UsText::Equals(c.RecordType.Get(), "P") && Flag(p, F::kHasBox) && Flag(p, F::kHasStreet);
}

// The text stands in the upper-cased line after its first character.
bool StandsInside(const ByteString& line, const char* text) {
  ByteString upper(line.GetAllocator(), line);
  upper.ToUpper();
  const std::size_t at = UsText::Find(upper, text);
  // A hit at position 0 does not count. For " PO BOX ", "12 MAIN ST PO BOX 5" qualifies, but "PO
  // BOX 5" does not, since the blank in front is missing.
  return at != std::string_view::npos && at > 0;
}

}  // namespace

void BuildStreetLineMatched(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const ByteString number(p.Allocator(), c.PrimaryNumber.Get());
  const ByteString name(p.Allocator(), c.Parts.StreetName.Get());
  BuildStreet(c, MatchedOnSecondLine(p, c) ? Line2(c) : Line1(c), number, c.Parts, name);
}

void BuildUnitLineMatched(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const ByteString t1(p.Allocator(), c.UnitDesignator1.Get()), n1(p.Allocator(), c.UnitNumber1.Get()),
      t2(p.Allocator(), c.UnitDesignator2.Get()), n2(p.Allocator(), c.UnitNumber2.Get());
  const ByteString* types[2] = {&t1, &t2};
  const ByteString* numbers[2] = {&n1, &n2};
  // Here the compared designators equal the ones written, so a unit designator "BOX" always
  // appears as "#".
  const LazyByteString* compared[2] = {&c.UnitDesignator1, &c.UnitDesignator2};
  AppendUnits(MatchedOnSecondLine(p, c) ? Line2(c) : Line1(c), types, numbers, compared,
              p.Allocator());
}

void BuildPoBoxLineMatched(CassProcessor& p, std::uint64_t index) {
  if (!Flag(p, F::kHasBox)) return;
  CassCandidate& c = Candidate(p, index);
  ZBRL::Allocator* a = p.Allocator();
  // Copied because the candidate's DualBoxNumber may be cleared further down.
  const ByteString b(a, c.DualBoxNumber.Get());
  const ByteString& n = p.Parsed.DualBoxNumber;
  const bool poRecord = UsText::Equals(c.RecordType.Get(), "P");
  if (!Flag(p, F::kHasStreet)) {
    // Without a street the box is the whole delivery line, so it is written even if the number is
    // empty.
    WriteBoxLine(Line1(c), b, a);
  } else if (poRecord) {
    if (!b.IsEmpty()) WriteBoxLine(Line1(c), b, a);
  } else {
    ByteString parsedDesignator(a, p.Parsed.DualBoxDesignator);
    parsedDesignator.ToUpper();
    // The box gets the second line if the input spells out " PO BOX " inside a delivery line, or
    // if its standard designator is "PO BOX". In the latter case a parsed plain "BOX" is excluded,
    // unless the record type is "H" and a number was parsed.
    const bool toLine2 =
        StandsInside(p.Input.DeliveryLine, " PO BOX ") || StandsInside(p.Input.DeliveryLine2, " PO BOX ") ||
        (UsText::Equals(p.Standard.DualBoxDesignator, "PO BOX") &&
         (!UsText::Equals(parsedDesignator, "BOX") ||
          (UsText::Equals(c.RecordType.Get(), "H") && !n.IsEmpty())));
    if (toLine2) {
      WriteBoxLine(Line2(c), b, a);
    } else if (!n.IsEmpty() &&
               (StandsInside(p.Input.DeliveryLine, " BOX ") ||
                StandsInside(p.Input.DeliveryLine2, " BOX ") ||
                UsText::Equals(parsedDesignator, "BOX"))) {
      ByteString& line = c.DeliveryLine.Materialise();
      line.AppendCString(" # ");
      line.Append(n);
      Line line1 = Line1(c);
      line1.Tag('_', ByteString(a, "#"));
      line1.Tag('#', n);
      // The number takes the first free unit slot; if both are taken it stands in the line only.
      if (c.UnitNumber1.Get().IsEmpty()) {
        c.UnitNumber1.Set(n);
        c.UnitDesignator1.SetCString("#");
      } else if (c.UnitNumber2.Get().IsEmpty()) {
        c.UnitNumber2.Set(n);
        c.UnitDesignator2.SetCString("#");
      }
      // The number now counts as a unit. Emptying the box number also keeps the last statement
      // from setting a "PO BOX" designator.
      c.DualBoxNumber.Set(ByteString(a));
    } else if (!b.IsEmpty()) {
      WriteBoxLine(Line1(c), b, a);
    }
  }
  if (!c.DualBoxNumber.Get().IsEmpty() || poRecord) c.DualBoxDesignator.SetCString("PO BOX");
}

bool IsMatchedStreetLong(const CassProcessor& p, std::uint64_t index) {
  const CassCandidate& c = *p.Candidates[index];
  ByteString t(nullptr, c.Parts.PreDirectional.Get());
  for (const LazyByteString* f : {&c.Parts.StreetName, &c.Parts.StreetSuffix,
                                  &c.Parts.PostDirectional}) {
    t.AppendChar(' ');
    t.Append(f->Get());
    // Trimming in each round removes the blank added for an empty part, so missing parts do not
    // count towards the length.
    t.Trim();
  }
  // Exactly 30 characters is not long; 31 is.
  return t.GetLength() > 30;
}

void BuildLastLineParsed(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  const CassInputFields& in = p.Input;
  // The raw last line is used only if city, state and ZIP were all absent as separate fields;
  // otherwise the line is composed from components.
  if (!in.LastLine.IsEmpty() && in.City.IsEmpty() && in.State.IsEmpty() && in.Zip.IsEmpty()) {
    c.LastLine.Set(in.LastLine);
    // The raw line is not split up: all of it becomes one '=' component.
    Line{c.LastLine, c.LastLineMarkup}.Start('=', in.LastLine);
    // At step 192 the parsed add-on is exchanged for the candidate's, unless the standardized one
    // already equals it. Text and markup are both changed to stay in step.
    if (p.StepCode == 192 && !p.Parsed.Zip4.IsEmpty() &&
        !p.Standard.Zip4.Equals(c.Zip4.Get())) {
      ByteString to(p.Allocator(), c.Zip4.Get());
      ReplaceWholeWord(c.LastLine.Materialise(), p.Parsed.Zip4, to);
      ReplaceWholeWord(c.LastLineMarkup.Materialise(), p.Parsed.Zip4, to);
    }
    // "DENVER, CO" first becomes "DENVER  CO" and then, with blanks collapsed, "DENVER CO".
    if (c.LastLine.Get().FindChar(',') != ByteString::kNotFound) {
      for (LazyByteString* f : {&c.LastLine, &c.LastLineMarkup}) {
        UsText::ReplaceByte(f->Materialise(), ',', ' ');
        UsText::CollapseBlanks(f->Materialise());
      }
    }
    return;
  }
  if (p.StepCode == 192) {
    const ByteString& city = c.City.Get().IsEmpty() ? p.Parsed.City : c.City.Get();
    ByteString state(p.Allocator());
    // The candidate's state is used only if the input had a state; otherwise the line stays
    // without one.
    if (!p.Parsed.State.IsEmpty()) {
      state.Assign(c.State.Get().IsEmpty() ? p.Parsed.State : c.State.Get());
    }
    // `city` may refer to the candidate's own field, so LastLine gets a copy while it rewrites the
    // candidate.
    ByteString cityCopy(p.Allocator(), city);
    LastLine(c, cityCopy, state, p.Parsed.Zip, p.Parsed.Zip4);
    return;
  }
  LastLine(c, p.Parsed.City, p.Parsed.State, p.Parsed.Zip, p.Parsed.Zip4);
}

void BuildLastLineStandard(CassProcessor& p, std::uint64_t index) {
  LastLine(Candidate(p, index), p.Standard.City, p.Standard.State, p.Standard.Zip,
           p.Standard.Zip4);
}

void BuildLastLineMatched(CassProcessor& p, std::uint64_t index) {
  CassCandidate& c = Candidate(p, index);
  // All four components come from the candidate, copied before LastLine changes it.
  const ByteString city(p.Allocator(), c.City.Get()), state(p.Allocator(), c.State.Get()),
      zip(p.Allocator(), c.Zip.Get()), addon(p.Allocator(), c.Zip4.Get());
  LastLine(c, city, state, zip, addon);
}

}  // namespace QV
