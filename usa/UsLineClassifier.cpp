// UsLineClassifier: the free-form input lines of a US address, read from
// the bottom up the way a postal clerk reads an envelope: country, ZIP code,
// last line, urbanization and state, then the delivery lines and the firm,
// department, building and recipient lines above them.
#include <string_view>

#include "usa/AddressLineScreening.h"
#include "usa/CassProcessor.h"
#include "usa/StateNameLookup.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsLineParser.h"
#include "usa/UsLineTests.h"
#include "usa/UsParserFlags.h"
#include "usa/UsTextHelpers.h"
#include "usa/UsWordTests.h"

namespace QV {

namespace {

using UsText::BeginsWithDigit;
using UsText::StartsWith;

// Slots 1 to 9 hold single lines and slot 0 holds their join. The loops in Run stop before slot 9,
// so it is filled only by Split.
constexpr std::uint32_t kMaxLines = 9;

// Empty text is ruled out here, so a missing line is never taken for a city name.
bool LettersOnly(const ByteString& s) { return !s.IsEmpty() && s.IsLettersOrBlanks(); }

// The classifier's working state: the processor, the context and the
// bottom-up cursor.
class Classifier {
 public:
  // The members are references into the processor's input, so each assignment below is already the
  // result; there is no step that copies it back.
  Classifier(const UsLookupContext& context, CassProcessor& p)
      : c_(context), p_(p), in_(p.Input), lines_(p.Input.Lines.Lines) {}

  void Run();

 private:
  ByteString Copy(const ByteString& s) const { return ByteString(c_.allocator, s); }
  // The reference is to the line under the cursor at the time of the call. After Consume the same
  // call gives the line above, so a text needed later is copied first.
  ByteString& L() { return lines_[n_]; }
  // Only the cursor moves; the text stays in its slot. The counter is unsigned and slot 0 is the
  // join, so Done must be asked before L() is read again, and several steps in a row need a check
  // that enough lines remain.
  void Consume() { --n_; }
  bool Done() const { return n_ == 0; }
  void ToResidue(const ByteString& text) {
    if (!text.IsEmpty()) in_.Residue.Add(text);
  }

  // The line tests take a text they are free to rewrite, as IsUsLastLineText at the end does. This
  // wrapper and those after it hand over a copy, so a test cannot change the line being judged.
  bool ZipLike(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsZipLikeText(copy);
  }
  bool State(const ByteString& s) const { return c_.IsStateName(s); }
  bool Delivery(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsDeliveryLine(c_, copy);
  }
  bool Street(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsStreetLikeLine(c_, copy);
  }
  bool Box(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsBoxLine(c_, copy);
  }
  bool Firm(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsFirmWordLine(c_, copy);
  }
  bool Building(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsCenterWordLine(c_, copy);
  }
  bool Unit(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsUnitLine(c_, copy);
  }
  bool Department(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsDepartmentLine(c_, copy);
  }
  bool Contact(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsAttentionText(copy, p_);
  }
  // "SOUTH DAKOTA 57104", "DISTRICT OF COLUMBIA 20500": the words before
  // the ZIP code name a state of more than one word.
  bool StateBeforeZip(const ByteString& s) const {
    // A state of two words plus the ZIP code makes three, so anything shorter cannot qualify.
    if (s.CountWords() < 3) return false;
    ByteString last = Copy(s);
    last.KeepLastWord();
    if (!ZipLike(last)) return false;
    ByteString state = Copy(s);
    state.DropLastWord();
    state.Trim();
    if (State(state)) return true;
    // The state-line test refuses names of three words; before a ZIP code
    // such a name is the state.
    if (state.CountWords() != 3) return false;
    StateMatch match;
    return LookupStateName(state, match, c_.tables) == 0 && match.type == 2;
  }
  // A text that names a state only through a piece of it and ends in a
  // street type ("WASHINGTON ST", "MICHIGAN AVE") is a street's name, as
  // "MAIN ST" is, alone or above the last line; a state's whole name
  // ("RHODE ISLAND") and a last word that is a state's code too ("MICHIGAN
  // CT") stay the state.
  bool StreetNamedLikeAState(const ByteString& s) const {
    if (s.CountWords() < 2) return false;
    ByteString last = UsText::LastWordOf(s);
    last.ToUpper();
    StateMatch match;
    // For "MICHIGAN CT" the lookup of "CT" succeeds and the answer is no. "WASHINGTON ST" passes
    // this test and goes on to the lookup of the whole text.
    if (!HasWordClass(last, UsWordClassBit::kStreetType) ||
        LookupStateName(last, match, c_.tables) == 0) {
      return false;
    }
    return LookupStateName(s, match, c_.tables) == 0 && match.probes > 1;
  }
  bool LoneStreetNamedLikeAState(const ByteString& s) const {
    // Applies only when the single line is all there is: once a city or ZIP code came as an
    // element, a state name on that line is believed.
    return in_.LineCount == 1 && n_ == 1 && in_.City.IsEmpty() && in_.Zip.IsEmpty() &&
           StreetNamedLikeAState(s);
  }
  bool LastLineText(const ByteString& s) const {
    ByteString copy = Copy(s);
    return IsUsLastLineText(c_, copy);
  }
  // "A B" into `target`.
  void Join(ByteString& target, const ByteString& a, const ByteString& b) const {
    // The text is built apart and assigned at the end, so the target may be one of the operands,
    // as in Join(dl, dl2, dl).
    ByteString joined = Copy(a);
    joined.AppendChar(' ');
    joined.Append(b);
    target.Assign(joined);
  }

  void Split();
  bool ReadBottom();
  void ReadUpperLines();
  void ClassifyUpperLine(std::uint32_t i);
  bool LastLineAmongUpper(const ByteString& li, bool firm, bool recipient, bool building);
  void Fallback(std::uint32_t i, const ByteString& li, bool delivery, bool firm, bool v);
  void BothDeliveryLines(const ByteString& li, bool n);
  bool Misplaced(const ByteString& line, const ByteString& li) const;

  const UsLookupContext& c_;
  CassProcessor& p_;
  CassInputFields& in_;
  FieldArray<ByteString, 10>& lines_;
  // Counts from 1; 0 means that no line is left.
  std::uint32_t n_ = 0;
  // True when the place parts count as settled. ReadBottom then takes no further line as a state
  // in step 14 and does not test the bottom line as a last line before step 12.
  bool k_ = false;
};

void Classifier::Split() {
  ByteString& joined = lines_[0];
  const ByteString& delimiter = in_.LineDelimiter;
  // A loaded ninth slot takes no part in the join and would be overwritten.
  if (!lines_[kMaxLines].IsEmpty()) {
    ToResidue(lines_[kMaxLines]);
    lines_[kMaxLines].Clear();
  }
  // Without a delimiter the join cannot be cut and is kept as one line.
  if (delimiter.IsEmpty()) {
    in_.LineCount = 1;
    lines_[1].Assign(joined);
    return;
  }
  const bool endedWithDelimiter = UsText::EndsWith(joined, UsText::View(delimiter));
  ByteString blankDelimiter(c_.allocator, " ");
  blankDelimiter.Append(delimiter);
  // Blanks before a delimiter go first, because otherwise they would hide empty lines from the
  // next replacement. With "|" as delimiter, "A | | B" becomes "A|| B" and then "A| B".
  joined.ReplaceRepeatedly(blankDelimiter, delimiter);
  ByteString doubled = Copy(delimiter);
  doubled.Append(delimiter);
  joined.ReplaceRepeatedly(doubled, delimiter);
  const std::uint32_t d = delimiter.GetLength();
  if (endedWithDelimiter && UsText::EndsWith(joined, UsText::View(delimiter))) {
    joined.Truncate(static_cast<std::int32_t>(joined.GetLength() - d));
  }
  if (StartsWith(joined, UsText::View(delimiter))) {
    joined.KeepRight(static_cast<std::int32_t>(joined.GetLength() - d));
  }
  // The view points into slot 0. That is sound because the loop writes only to slots 1 and up and
  // to the residue, so the text does not change while it is being cut.
  const std::string_view text = UsText::View(joined);
  const std::string_view cut = UsText::View(delimiter);
  std::size_t start = 0;
  std::uint32_t count = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(cut, start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    // Empty pieces use up no slot, so the numbered lines have no gaps and the cursor can step
    // through them one by one.
    if (!piece.empty()) {
      ByteString pieceText(c_.allocator, piece.data(), static_cast<std::uint32_t>(piece.size()));
      if (count < kMaxLines) {
        lines_[++count].Assign(pieceText);
      } else {
        // Pieces beyond the ninth are kept, not dropped.
        ToResidue(pieceText);
      }
    }
    if (end == text.size()) break;
    start = end + cut.size();
  }
  in_.LineCount = count;
}

// Steps 7 to 16: the bottom lines. False when every line was used up.
bool Classifier::ReadBottom() {
  if (ByteString copy = Copy(L()); IsUsaCountryName(copy)) {
    // A country line is used up even when the country came as an element; the element is then
    // kept.
    if (in_.Country.IsEmpty()) in_.Country.Assign(L());
    Consume();
    if (Done()) return false;
  }
  if (ZipLike(L()) && in_.Zip.IsEmpty()) {
    in_.Zip.Assign(L());
    Consume();
    if (Done()) return false;
  }
  // With a ZIP code given, either a city or a state settles the place. Without one, it takes a
  // city and no state.
  k_ = !in_.Zip.IsEmpty() ? (!in_.City.IsEmpty() || !in_.State.IsEmpty())
                          : (!in_.City.IsEmpty() && !in_.State.IsEmpty());
  if (IsUrbanizationText(L())) {
    if (!State(L())) {
      in_.Urbanization.Assign(L());
      p_.RunFlags[UsParserFlag::kUrbanizationFromLines] = 1;
      Consume();
      k_ = false;
    } else {
      const std::uint32_t before = n_;
      const ByteString state = Copy(L());
      Consume();
      // With more than two lines, a line of letters above the state is read as the city:
      // "SPRINGFIELD" above "IL" gives the last line "SPRINGFIELD IL". With only two, the upper
      // line is left for the delivery address.
      if (before > 2 && LettersOnly(lines_[before - 1])) {
        Join(in_.LastLine, lines_[before - 1], state);
        Consume();
      } else {
        in_.State.Assign(state);
      }
      k_ = true;
    }
    if (Done()) return false;
  } else if (in_.State.IsEmpty() && State(L()) && !LoneStreetNamedLikeAState(L())) {
    const std::uint32_t before = n_;
    const ByteString state = Copy(L());
    Consume();
    if (before > 2 && LettersOnly(lines_[before - 1])) {
      const ByteString& above = lines_[before - 1];
      ByteString upper = Copy(above);
      upper.ToUpper();
      // The line above is the city unless it names the same state. For "ALBANY", "NEW YORK", "NY"
      // the middle line repeats the state, so it goes to the residue and the last line becomes
      // "ALBANY NY". A line such as "NEW YORK CITY" is still taken as the city.
      if (!State(above) || !c_.IsSameState(state, above) || UsText::Contains(upper, "CITY")) {
        Join(in_.LastLine, above, state);
        Consume();
      } else {
        // The city line is followed by the state twice.
        ToResidue(above);
        // Index before - 2 is at least 1, because this branch needs more than two lines.
        if (LettersOnly(lines_[before - 2])) {
          Join(in_.LastLine, lines_[before - 2], state);
          Consume();
          Consume();
        } else {
          in_.State.Assign(state);
          Consume();
        }
      }
    } else if (state.CountWords() == 1) {
      in_.State.Assign(state);
    } else {
      in_.LastLine.AppendChar(' ');
      in_.LastLine.Append(state);
      in_.LastLine.Trim();
    }
    k_ = true;
    if (Done()) return false;
  } else {
    // A delivery line at the bottom is accepted as the only one left, or as the second when there
    // were more than three lines, that is, after at least two were used up below it.
    if (Delivery(L()) && (n_ == 1 || n_ == 2) && (n_ == 1 || in_.LineCount > 3)) {
      in_.DeliveryLine.Assign(L());
      Consume();
      k_ = false;
    } else if (in_.Zip.IsEmpty() && ZipLike(L())) {
      in_.Zip.Assign(L());
      Consume();
      k_ = false;
    } else if (in_.Country.IsEmpty() && n_ > 2 && !L().HasLettersAndDigits() &&
               L().CountWords() < 3) {
      in_.Country.Assign(L());
      Consume();
      k_ = false;
    } else if (!k_ && in_.LastLine.IsEmpty() && LastLineText(L())) {
      if (n_ >= 3 && LettersOnly(lines_[n_ - 1]) &&
          (State(UsText::FirstWordOf(L())) || StateBeforeZip(L()))) {
        Join(in_.LastLine, lines_[n_ - 1], L());
        Consume();
        Consume();
      } else {
        ByteString first = UsText::FirstWordOf(L());
        first.ToUpper();
        // A line that opens with a unit word is not a last line. "UPPER" is let through, so "UPPER
        // MARLBORO MD" can still be one.
        if (UsText::Equals(first, "UPPER") || !HasWordClass(first, UsWordClassBit::kUnit)) {
          in_.LastLine.Assign(L());
          Consume();
        }
      }
      k_ = false;
    }
    if (Done()) return false;
  }
  // Step 12: a ZIP code above the last line.
  if ((in_.LastLine.IsEmpty() || in_.LastLine.IsLettersOrBlanks()) && in_.Zip.IsEmpty() &&
      ZipLike(L())) {
    in_.Zip.Assign(L());
    Consume();
    if (Done()) return false;
  }
  // Step 13: a late last line.
  if (in_.LastLine.IsEmpty() && in_.Zip.IsEmpty() &&
      (in_.City.IsEmpty() || in_.State.IsEmpty()) && LastLineText(L())) {
    in_.LastLine.Assign(L());
    Consume();
    if (Done()) return false;
  }
  // Step 14: urbanization and state lines above the last line.
  bool toStep16 = false;
  if (in_.LastLine.IsEmpty() && in_.DeliveryLine.IsEmpty() && in_.State.IsEmpty()) {
    if (!k_) {
      if (!in_.Urbanization.IsEmpty()) {
        if (State(L())) {
          in_.State.Assign(L());
          Consume();
          if (Done()) return false;
        }
      } else {
        toStep16 = true;
      }
    }
  } else {
    ByteString upper = Copy(L());
    upper.ToUpper();
    // Box lines are kept out of the urbanization test by their first letters, so that they remain
    // for the delivery address.
    if (!StartsWith(upper, "PO BOX") && !StartsWith(upper, "POBOX") && IsUrbanizationText(L())) {
      bool placed = false;
      if (StartsWith(upper, "URB")) {
        // The urbanization ends before the first Puerto Rico street word.
        ByteString rest = Copy(L());
        ByteString before(c_.allocator);
        // Words move from `rest` to `before` until one is in the set. If "CALLE" is in it, "URB
        // LAS LOMAS CALLE 5" gives the urbanization "URB LAS LOMAS". The loop needs a blank in
        // `rest`, so the last word is not tested.
        while (rest.FindChar(' ') != ByteString::kNotFound) {
          const ByteString word = UsText::FirstWordOf(rest);
          if (IsInKeywordSet(word, UsKeywordSetIndex::kSpanishStreetWords)) {
            in_.Urbanization.Assign(before);
            in_.Urbanization.Trim();
            // The street part stays under the cursor instead of being consumed, and ReadUpperLines
            // then reads it as a line of its own.
            L().Assign(rest);
            placed = true;
            break;
          }
          if (!before.IsEmpty()) before.AppendChar(' ');
          before.Append(word);
          rest.DropFirstWord();
          rest.TrimLeft();
        }
      }
      if (!placed) {
        in_.Urbanization.Assign(L());
        p_.RunFlags[UsParserFlag::kUrbanizationFromLines] = 1;
        Consume();
        if (Done()) return false;
      }
      if (!k_ && State(L())) {
        in_.State.Assign(L());
        Consume();
        if (Done()) return false;
      }
    } else if (!k_ &&
               (!in_.LastLine.IsEmpty() || !in_.DeliveryLine.IsEmpty() ||
                !in_.Urbanization.IsEmpty()) &&
               State(L()) && !StreetNamedLikeAState(L())) {
      in_.State.Assign(L());
      Consume();
      if (Done()) return false;
    }
  }
  if (!toStep16) {
    // Step 15: a ZIP code line above.
    if ((LettersOnly(in_.LastLine) || !in_.DeliveryLine.IsEmpty() ||
         !in_.Urbanization.IsEmpty() || !in_.State.IsEmpty()) &&
        in_.Zip.IsEmpty() && ZipLike(L())) {
      in_.Zip.Assign(L());
      Consume();
      if (Done()) return false;
    }
  }
  // Step 16.
  if (in_.LastLine.IsEmpty() && !in_.State.IsEmpty() && in_.Zip.IsEmpty() &&
      in_.City.IsEmpty() && LastLineText(L())) {
    in_.LastLine.Assign(L());
    Consume();
    if (Done()) return false;
  }
  return true;
}

void Classifier::ReadUpperLines() {
  if (n_ == 1) {
    const ByteString& l1 = lines_[1];
    // With no delivery line yet, the one line left must be it, and no test is made.
    if (in_.DeliveryLine.IsEmpty()) {
      in_.DeliveryLine.Assign(l1);
      return;
    }
    // A line that reads as a delivery line is not considered for the name fields. Otherwise
    // contact is tried before firm and firm before building, and what fits none becomes the second
    // delivery line.
    const bool delivery = Delivery(l1);
    if (!delivery && Contact(l1)) {
      in_.Contact.Assign(l1);
    } else if (!delivery && Firm(l1)) {
      in_.Organization.Assign(l1);
    } else if (!delivery && Building(l1)) {
      in_.Building.Assign(l1);
    } else {
      in_.DeliveryLine2.Assign(l1);
    }
    return;
  }
  // From here the lines are read from the top down, and the cursor no longer moves: n_ stays the
  // number of the lowest line. Each call sees the fields filled by the calls before it, so the
  // order of the lines affects the result.
  for (std::uint32_t i = 1; i <= n_; ++i) ClassifyUpperLine(i);
}

// The current delivery line is misplaced above `li`.
bool Classifier::Misplaced(const ByteString& line, const ByteString& li) const {
  // A unit, a box or a numbered street is a proper delivery line and stays. "JOHNSON HALL" is none
  // of these, so it counts as misplaced once `li` is "12 MAIN ST".
  if (Unit(line) || Box(line) || (BeginsWithDigit(line) && Street(line))) return false;
  // The last digit alone is not enough: "HIGHWAY 12" qualifies, a bare "12" does not.
  const bool liEndsInDigit = !li.IsEmpty() && UsText::IsDigitChar(li.GetCharAt(li.GetLength() - 1));
  return (BeginsWithDigit(li) && Street(li)) || (liEndsInDigit && !li.IsDigitsOrBlanks());
}

bool Classifier::LastLineAmongUpper(const ByteString& li, bool firm, bool recipient,
                                    bool building) {
  if (firm || recipient || building) return false;
  if (in_.LastLine.IsEmpty() && in_.City.IsEmpty() && in_.Zip.IsEmpty()) {
    in_.LastLine.Assign(li);
    return true;
  }
  // A short last line with digits, such as "IL 62701" with 8 characters and 2 words, lacks its
  // city, so this line is put in front of it.
  if (!in_.LastLine.IsEmpty() && in_.City.IsEmpty() && in_.Zip.IsEmpty() &&
      in_.LastLine.GetLength() < 11 && in_.LastLine.HasLettersAndDigits() &&
      in_.LastLine.CountWords() < 3) {
    Join(in_.LastLine, li, in_.LastLine);
    return true;
  }
  return false;
}

void Classifier::Fallback(std::uint32_t i, const ByteString& li, bool delivery, bool firm,
                          bool v) {
  if (delivery && i == 1 && !firm && in_.DeliveryLine.IsEmpty()) {
    in_.DeliveryLine.Assign(li);
    return;
  }
  // The fields are tried in a fixed order, and Building is open only from the third line on. Rule
  // 1 of ClassifyUpperLine has already sent the line to the residue if all six fields were filled.
  if (in_.Organization.IsEmpty() && (i == 1 || !v)) {
    in_.Organization.Assign(li);
  } else if (in_.Building.IsEmpty() && i >= 3) {
    in_.Building.Assign(li);
  } else if (in_.Organization2.IsEmpty()) {
    in_.Organization2.Assign(li);
  } else if (in_.Contact.IsEmpty()) {
    in_.Contact.Assign(li);
  } else if (in_.DeliveryLine.IsEmpty()) {
    in_.DeliveryLine.Assign(li);
  } else {
    in_.DeliveryLine2.Assign(li);
  }
}

void Classifier::BothDeliveryLines(const ByteString& li, bool n) {
  ByteString& dl = in_.DeliveryLine;
  ByteString& dl2 = in_.DeliveryLine2;
  if (dl.FindChar('#') == ByteString::kNotFound) {
    // "APT 4" followed by "12 MAIN ST" becomes "12 MAIN ST APT 4", which frees the second field
    // for the new line.
    if (Unit(dl) && Street(dl2)) {
      Join(dl, dl2, dl);
      dl2.Assign(li);
    } else if (in_.Organization.IsEmpty() &&
               (Firm(dl) || (!Box(dl) && (!BeginsWithDigit(dl2) || !Street(dl))))) {
      in_.Organization.Assign(dl);
      if (n) {
        dl.Assign(dl2);
        dl2.Assign(li);
      } else {
        dl.Assign(li);
      }
    } else if (in_.Organization.IsEmpty() && Firm(dl2) && !Unit(dl2)) {
      in_.Organization.Assign(dl2);
      dl2.Assign(li);
    } else if (Box(li) || (BeginsWithDigit(li) && Street(li))) {
      Join(dl2, li, dl2);
    } else {
      Join(dl, dl, dl2);
      dl2.Assign(li);
    }
    return;
  }
  // A first line with "#" gives way to the lines that follow it, but its text is kept in the
  // residue.
  ToResidue(dl);
  // The second line is judged against the new one. If it is misplaced, it goes to the department,
  // firm or residue and the new line becomes the delivery line; otherwise both move up one place.
  if (Misplaced(dl2, li)) {
    if (in_.Organization2.IsEmpty() && Department(dl2)) {
      in_.Organization2.Assign(dl2);
    } else if (in_.Organization.IsEmpty() && Firm(dl2)) {
      in_.Organization.Assign(dl2);
    } else {
      ToResidue(dl2);
    }
    dl2.Clear();
    dl.Assign(li);
  } else {
    dl.Assign(dl2);
    dl2.Assign(li);
  }
}

void Classifier::ClassifyUpperLine(std::uint32_t i) {
  const ByteString li = Copy(lines_[i]);
  const bool d = Delivery(li);
  const bool f = Firm(li);
  const bool b = Building(li);
  const bool u = Unit(li);
  const bool ur = IsUrbanizationText(li);
  ByteString upper = Copy(li);
  upper.Trim();
  upper.ToUpper();
  // Attention and department lines need at least two words and no leading digit, which keeps
  // single words and house numbers out.
  const bool named = !BeginsWithDigit(li) && li.CountWords() >= 2;
  const bool r = named && (StartsWith(upper, "ATTENTION:") || StartsWith(upper, "ATTN:") ||
                           IsAttentionLine(upper, p_));
  const bool dep = named && Department(li);
  const std::size_t hash = UsText::View(li).rfind('#');
  // The last "#" marks a unit if at most five characters follow it: in "12 MAIN ST #4" it is at
  // index 11 of 13. A single word that starts with "#" counts at any length, but "#5 12 MAIN
  // STREET" does not.
  const bool n = u || (hash != std::string_view::npos &&
                       (hash + 6 >= li.GetLength() || (hash == 0 && li.CountWords() == 1)));
  CassInputFields& in = in_;
  // Rule 1: every field taken, or nothing this line could be.
  if ((!in.Building.IsEmpty() && !in.Organization.IsEmpty() && !in.Contact.IsEmpty() &&
       !in.Organization2.IsEmpty() && !in.DeliveryLine.IsEmpty() &&
       !in.DeliveryLine2.IsEmpty()) ||
      !(f || d || ur || r || n || b || dep)) {
    ToResidue(li);
    return;
  }
  // Rule 2: a stray unit number above a street line.
  if (i < n_ && li.CountWords() == 1 && !LettersOnly(li) && BeginsWithDigit(lines_[i + 1]) &&
      Delivery(lines_[i + 1])) {
    ToResidue(li);
    return;
  }
  // Rule 3: a repeated line.
  ByteString bareLine = Copy(li), bareDelivery = Copy(in.DeliveryLine);
  bareLine.RemoveChar(' ');
  bareDelivery.RemoveChar(' ');
  if (li.Equals(in.DeliveryLine) || li.Equals(in.DeliveryLine2) || li.Equals(in.Zip) ||
      (!bareLine.IsEmpty() && bareLine.Equals(bareDelivery)) ||
      (li.CountWords() > 1 && UsText::Contains(in.DeliveryLine, UsText::View(li)))) {
    ToResidue(li);
    return;
  }
  // Rule 4: a ship name held the delivery line.
  if (d && Street(li) &&
      (StartsWith(in.DeliveryLine, "USS") || StartsWith(in.DeliveryLine, "USNS"))) {
    ToResidue(in.DeliveryLine);
    in.DeliveryLine.Assign(li);
    return;
  }
  // The lowest line stands nearest to the last line, so with no delivery line found so far it is
  // taken whatever the tests said.
  if (i == n_ && in.DeliveryLine.IsEmpty()) {
    in.DeliveryLine.Assign(li);
    return;
  }
  if (ur && in.Urbanization.IsEmpty()) {
    in.Urbanization.Assign(li);
    p_.RunFlags[UsParserFlag::kUrbanizationFromLines] = 1;
    return;
  }
  if (dep && in.Organization2.IsEmpty()) {
    in.Organization2.Assign(li);
    return;
  }
  if (!d && r && in.Contact.IsEmpty()) {
    in.Contact.Assign(li);
    return;
  }
  // A firm is settled this early only when both delivery lines are filled; until then the line
  // could still be needed as one of them, and the rules below decide.
  if (!d && f && in.Organization.IsEmpty() && !in.DeliveryLine.IsEmpty() &&
      !in.DeliveryLine2.IsEmpty()) {
    in.Organization.Assign(li);
    p_.RunFlags[UsParserFlag::kOrganizationFromLines] = 1;
    return;
  }
  // Rule 10: firm, contact and building names.
  const bool nameAboveStreet = i == 1 && LettersOnly(lines_[1]) &&
                               lines_[2].CountWords() > 1 && BeginsWithDigit(lines_[2]);
  if (!d || nameAboveStreet) {
    // On the first line a firm word is enough. Further down, the line must not also look like a
    // contact, a building or a unit.
    if (f && (i == 1 || (!r && !b && !n))) {
      if (in.Organization.IsEmpty()) {
        if (r) {
          in.Contact.Assign(li);
        } else {
          in.Organization.Assign(li);
          p_.RunFlags[UsParserFlag::kOrganizationFromLines] = 1;
        }
        return;
      }
      if (!d && !r && !b && !n && in.Organization2.IsEmpty()) {
        in.Organization2.Assign(li);
        return;
      }
    } else if (b && !f && !d && !r && in.Building.IsEmpty()) {
      in.Building.Assign(li);
      return;
    }
  }
  // Rule 11: delivery and unit lines.
  const bool v = n || d;
  const bool lowest = i == n_;
  if (v && lowest && !in.DeliveryLine.IsEmpty() && in.DeliveryLine2.IsEmpty()) {
    // "JOHNSON HALL" in the delivery field and "12 MAIN ST" here: the older text moves to a name
    // field or the residue, and the street takes its place.
    if (Misplaced(in.DeliveryLine, li)) {
      bool moved = true;
      if (in.Organization2.IsEmpty() && Department(in.DeliveryLine)) {
        in.Organization2.Assign(in.DeliveryLine);
      } else if (in.Organization.IsEmpty() && Firm(in.DeliveryLine)) {
        in.Organization.Assign(in.DeliveryLine);
        p_.RunFlags[UsParserFlag::kOrganizationFromLines] = 1;
      } else if (n && !Street(li)) {
        in.DeliveryLine2.Assign(li);
        moved = false;
      } else {
        ToResidue(in.DeliveryLine);
      }
      if (moved) in.DeliveryLine.Assign(li);
    } else if (b) {
      in.Building.Assign(li);
    } else if (!n && f && in.Organization.IsEmpty() && LettersOnly(li) && !Street(li) &&
               !Firm(in.DeliveryLine)) {
      in.Organization.Assign(li);
      p_.RunFlags[UsParserFlag::kOrganizationFromLines] = 1;
    } else {
      in.DeliveryLine2.Assign(li);
    }
    return;
  }
  // Applies to the lowest three lines. With more than three lines, the organization must also be
  // filled, so that an upper line is not taken for the street too early. Writing the test as i + 2
  // avoids a subtraction on unsigned numbers.
  if (v && in.DeliveryLine.IsEmpty() && n_ <= i + 2 &&
      (!in.Organization.IsEmpty() || n_ <= 3)) {
    in.DeliveryLine.Assign(li);
    return;
  }
  if (!v) {
    if (LastLineText(li) && LastLineAmongUpper(li, f, r, b)) return;
    Fallback(i, li, d, f, v);
    return;
  }
  // A unit line that is no delivery line can still be part of the last line, so that is checked
  // before it is placed among the delivery lines.
  if (!d && LastLineText(li) && LastLineAmongUpper(li, f, r, b)) return;
  if (in.DeliveryLine.IsEmpty() && d && i == 1 && !f) {
    in.DeliveryLine.Assign(li);
    return;
  }
  if (!in.DeliveryLine.IsEmpty() && !in.DeliveryLine2.IsEmpty()) {
    BothDeliveryLines(li, n);
    return;
  }
  // Sub-rule 6: one delivery line filled (or none).
  if (i == 1 && in.Organization.IsEmpty()) {
    in.Organization.Assign(li);
    return;
  }
  if (!in.DeliveryLine2.IsEmpty()) {
    if (in.DeliveryLine.IsEmpty()) {
      in.DeliveryLine.Assign(li);
    } else {
      Fallback(i, li, d, f, v);
    }
  } else if (in.DeliveryLine.IsEmpty()) {
    in.DeliveryLine.Assign(li);
  } else if (in.DeliveryLine.CountWords() == 1 && Street(li)) {
    Join(in.DeliveryLine, in.DeliveryLine, li);
  } else {
    in.DeliveryLine2.Assign(li);
  }
}

void Classifier::Run() {
  in_.LineCount = 0;
  // The lines must be cleaned before they are joined, because Split cuts the join by its exact
  // delimiter text and does not clean the pieces.
  for (std::uint32_t i = 1; i < kMaxLines; ++i) CleanUsField(c_, p_, lines_[i]);
  const ByteString& delimiter = in_.LineDelimiter;
  for (std::uint32_t i = 1; i < kMaxLines; ++i) {
    const ByteString& line = lines_[i];
    // A line that is empty or holds only the delimiter adds nothing to the join. Text already in
    // slot 0 stays in front of the lines.
    if (line.IsEmpty() || line.Equals(delimiter)) continue;
    if (!lines_[0].IsEmpty()) lines_[0].Append(delimiter);
    lines_[0].Append(line);
  }
  if (p_.CertifiedMode == 0) {
    CleanUsField(c_, p_, in_.DeliveryLine);
    CleanUsField(c_, p_, in_.DeliveryLine2);
    // The first delivery field is filled before the second, because the rules above take an empty
    // DeliveryLine to mean that no delivery line is known.
    if (in_.DeliveryLine.IsEmpty() && !in_.DeliveryLine2.IsEmpty()) {
      in_.DeliveryLine.Assign(in_.DeliveryLine2);
      in_.DeliveryLine2.Clear();
    }
  }
  if (lines_[0].IsEmpty()) return;
  Split();
  // A join of delimiters alone yields no line. Leaving here keeps the cursor from starting at slot
  // 0.
  if (in_.LineCount == 0) return;
  n_ = in_.LineCount;
  // When the bottom steps used up every line, nothing is left to classify.
  if (!ReadBottom()) return;
  ReadUpperLines();
}

}  // namespace

bool IsUsLastLineText(const UsLookupContext&, ByteString& t) {
  // The text is changed in place: periods become blanks, it is trimmed and put in upper case, and
  // punctuation is stripped. A caller that still needs the original must pass a copy.
  UsText::ReplaceByte(t, '.', ' ');
  t.Trim();
  t.ToUpper();
  t.StripPunctuation();
  const std::uint32_t n = t.GetLength();
  if (n == 0) return false;
  // The lengths fit "62701", "627011234" and "62701 1234".
  if ((n == 5 || n == 9 || n == 10) && t.IsDigitsOrBlanks()) return true;
  // Any text of letters passes, "JOHN SMITH" as much as "SPRINGFIELD IL". A yes therefore means
  // only that the text could be a last line, and callers rule out other readings themselves.
  if (t.IsLettersOrBlanks()) return true;
  if (n <= 4 || t.CountWords() < 2 || !t.HasLettersAndDigits()) return false;
  auto digitAt = [&t](std::uint32_t i) { return UsText::IsDigitChar(t.GetCharAt(i)); };
  // Covers a ZIP code in front, as in "62701 SPRINGFIELD". The length test above makes the first
  // four positions valid.
  if (digitAt(0) && digitAt(1) && digitAt(2) && digitAt(3)) return true;
  if (digitAt(n - 1) && digitAt(n - 2) && digitAt(n - 3)) {
    if (t.CountWords() != 2) return true;
    const ByteString first = UsText::FirstWordOf(t);
    ByteString second(t.GetAllocator(), t);
    second.DropFirstWord();
    second.Trim();
    // Of two words, "APT 123" is refused as a unit, while "IL 62701" passes because its number has
    // more than four digits.
    return !(second.GetLength() <= 4 && HasWordClass(first, UsWordClassBit::kUnit));
  }
  // Three digits, a blank and two characters at the end: "SPRINGFIELD 62701 IL".
  if (n > 5 && digitAt(n - 6) && digitAt(n - 5) && digitAt(n - 4) && t.GetCharAt(n - 3) == ' ') {
    return true;
  }
  ByteString bare(t.GetAllocator(), t);
  // Without blanks, "U S A" and "USA" look the same. The first place where the country is found
  // must be the end of the text.
  bare.RemoveChar(' ');
  const std::size_t usa = UsText::Find(bare, "USA");
  if (usa != std::string_view::npos) return usa + 3 == bare.GetLength();
  const std::size_t us = UsText::Find(bare, "US");
  return us != std::string_view::npos && us + 2 == bare.GetLength();
}

int ClassifyUsAddressLines(const UsLookupContext& context, CassProcessor& processor) {
  // The results are left in the processor's input fields; the return value is 0 in every case and
  // says nothing about what was recognised.
  Classifier(context, processor).Run();
  return 0;
}

}  // namespace QV
