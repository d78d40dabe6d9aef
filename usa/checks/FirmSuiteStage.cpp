// The firm-name secondary-unit stage: a business address without its suite
// takes the unit the firm-suite data files list for the firm at the
// candidate's ZIP+4 and primary number. The whole standardised firm name is
// asked first, then the name part of a composite firm line ("ACME (SUITE
// 5)", "100 - ACME WIDGETS"), then its words one by one.

#include "usa/CassCandidate.h"
#include "usa/CassProcessor.h"
#include "usa/CassCheckTables.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/CassRetries.h"
#include "usa/checks/FirmNameWords.h"
#include "usa/checks/FirmSuiteStage.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

namespace {

bool IsNumeric(const ByteString& x) { return x.IsDigitsOrBlanks() || x.HasLettersAndDigits(); }
bool IsPlain(const ByteString& x) { return x.GetLength() != 0 && !IsNumeric(x); }

// Whether `text` holds `separator` after its first character.
bool HoldsAfterFirst(const ByteString& text, const ByteString& separator) {
  return text.GetLength() > 1 && text.Find(separator, 1) != ByteString::kNotFound;
}

// `first`, a blank and `second`, trimmed, into `out`.
void JoinParts(const ByteString& first, const ByteString& second, ByteString& out) {
  ByteString joined(first);
  joined.AppendChar(' ');
  joined.Append(second);
  joined.Trim();
  out.Assign(joined);
}

// Splits `d` at its first "/" after its first character, else at its first
// "-" after it; false when neither is there.
bool SplitAtSeparator(const ByteString& d, ByteString& before, ByteString& after) {
  ZBRL::Allocator* a = d.GetAllocator();
  for (const char* s : {"/", "-"}) {
    const ByteString separator(a, s);
    if (HoldsAfterFirst(d, separator)) return d.SplitAt(separator, before, after, 0);
  }
  return false;
}

// A plain fragment after the separator of the dropped part goes before the
// kept text.
void PrependFragmentAfterSeparator(ByteString& dropped, ByteString& kept) {
  ByteString before(dropped.GetAllocator()), after(dropped.GetAllocator());
  if (!SplitAtSeparator(dropped, before, after) || !IsPlain(after)) return;
  JoinParts(after, kept, kept);
  dropped.Assign(before);
}

// A plain fragment before the separator of the dropped part goes after the
// kept text.
void AppendFragmentBeforeSeparator(ByteString& dropped, ByteString& kept) {
  ByteString before(dropped.GetAllocator()), after(dropped.GetAllocator());
  if (!SplitAtSeparator(dropped, before, after) || !IsPlain(before)) return;
  JoinParts(kept, before, kept);
  if (after.GetLength() == 0) dropped.Clear(); else dropped.Assign(after);
}

// The firm part of a composite firm line `t`, into `f`.
void ChooseFirmPart(const ByteString& t, ByteString& f) {
  ZBRL::Allocator* a = f.GetAllocator();
  ByteString l(a), r(a);
  const ByteString open(a, "("), close(a, ")"), dash(a, "-"), slash(a, "/"), blank(a, " ");
  const bool holdsOpen = t.FindChar('(') != ByteString::kNotFound;
  if (holdsOpen) {
    t.SplitAt(open, l, r, -1);
    if (l.GetLength() != 0) {
      r.RemoveAll(close);
    } else {
      t.SplitAt(close, l, r, -1);
      l.RemoveAll(open);
    }
  } else if (HoldsAfterFirst(t, dash)) {
    t.SplitAt(dash, l, r, 0);
  }
  if (l.GetLength() == 0 || IsPlain(l)) {
    if (HoldsAfterFirst(t, slash)) {
      t.SplitAt(slash, l, r, 0);
    } else if (HoldsAfterFirst(t, ByteString(a, "  "))) {
      t.SplitAt(blank, l, r, 0);
    } else if (l.GetLength() == 0) {
      l.Assign(t);
    }
  }
  enum { kKeepL, kKeepR, kFallback } decision = kFallback;
  const std::uint32_t nl = l.GetLength(), nr = r.GetLength();
  if (nl == 0 && nr == 0) {
    decision = kFallback;
  } else if (nr == 0) {
    decision = kKeepL;
  } else if (nl == 0) {
    decision = kKeepR;
  } else if (IsNumeric(l) && IsNumeric(r)) {
    decision = nr > nl ? kKeepR : kKeepL;
  } else if (IsNumeric(l)) {
    decision = nl <= nr ? kKeepR : kFallback;
  } else if (IsNumeric(r)) {
    decision = nl >= nr ? kKeepL : kFallback;
  }
  if (decision == kFallback) {
    if (!holdsOpen && t.Differs(l) && t.Differs(r)) {
      JoinParts(l, r, f);
      return;
    }
    decision = nr > nl ? kKeepR : kKeepL;
  }
  if (decision == kKeepL) {
    f.Assign(l);
    AppendFragmentBeforeSeparator(r, f);
  } else {
    f.Assign(r);
    PrependFragmentAfterSeparator(l, f);
  }
}

// The standardised form of `f` (its output words joined), in place.
void Standardise(FirmNameWords& w, ByteString& f) {
  FirmNameWords::Clean(f);
  if (f.GetLength() != 0) {
    w.SplitWords(f);
    w.StandardiseWords();
    w.SortWords();
  }
  const ByteString joined = w.JoinWords(0);
  if (joined.GetLength() == 0) f.Clear(); else f.Assign(joined);
}

// The pair all held pairs agree on: one number, and one named designator
// ("#" gives way to a named one); -1 when they do not agree or fewer than
// two are held.
std::int32_t CommonPair(const FirmNameWords& w) {
  if (w.m_ui32PairCount < 2) return -1;
  std::int32_t j = 0;
  for (std::uint32_t i = 1; i < w.m_ui32PairCount; ++i) {
    if (!w.m_aNumbers[i].Equals(w.m_aNumbers[j])) return -1;
    if (w.m_aDesignators[i].Differs(w.m_aDesignators[j])) {
      if (w.m_aDesignators[j].GetLength() == 1 && w.m_aDesignators[j].GetCharAt(0) == '#') {
        j = static_cast<std::int32_t>(i);
      } else if (!(w.m_aDesignators[i].GetLength() == 1 && w.m_aDesignators[i].GetCharAt(0) == '#')) {
        return -1;
      }
    }
  }
  return j;
}

// Writes the chosen pair into the candidate, keeping a unit it replaces
// among the extra lines.
bool Apply(const FirmNameWords& w, std::int32_t chosen, CassCandidate& c) {
  if (chosen == -1) chosen = CommonPair(w);
  if (chosen < 0) return false;
  const ByteString& designator = c.UnitDesignator1.Get();
  const ByteString& number = c.UnitNumber1.Get();
  if (designator.GetLength() != 0 || number.GetLength() != 0) {
    int slot = -1;
    for (int i = 0; i < CassCandidate::kAlternativeLineCount && slot < 0; ++i) {
      if (c.AlternativeLines[i].Get().GetLength() == 0) slot = i;
    }
    if (slot >= 0) {
      ByteString& line = c.AlternativeLines[slot].Materialise();
      if (designator.GetLength() == 0) line.Clear(); else line.Assign(designator);
      line.AppendChar(' ');
      if (number.GetLength() != 0) line.Append(number);
      if (line.GetLength() != 0) line.Trim();
    } else {
      ByteString& line = c.AlternativeLines[CassCandidate::kAlternativeLineCount - 1].Materialise();
      line.AppendChar(' ');
      if (designator.GetLength() != 0) line.Append(designator);
      line.AppendChar(' ');
      if (number.GetLength() != 0) line.Append(number);
      line.Trim();
    }
    c.UnitDesignator1.Set(ByteString(nullptr));
    c.UnitNumber1.Set(ByteString(nullptr));
  }
  c.UnitDesignator1.Set(w.m_aDesignators[chosen]);
  c.UnitNumber1.Set(w.m_aNumbers[chosen]);
  c.MatchFlags[27] = 0;
  c.UnitState = 3;
  c.SuiteLinkReturnCode.SetCString("A");
  return true;
}

}  // namespace

bool RunFirmSuiteStage(const FirmSuiteLookup& lookup, ZBRL::Allocator* a, ContextCache* cache,
                       CassCandidate& c) {
  const ByteString& stored = c.Firm.Materialise();
  const ByteString& zip = c.Zip.Materialise();
  const ByteString& addOn = c.Zip4.Materialise();
  const ByteString& number = c.PrimaryNumber.Materialise();
  std::int32_t chosen = -1;
  bool found = false;
  FirmNameWords w(a);
  auto find = [&](const ByteString& text, std::int32_t* index) {
    return lookup.FindSuites(a, cache, w, text, number, zip, addOn, index, &found);
  };

  // The whole name.
  ByteString f(a, stored);
  for (const char* mark : {"-", "(", ")", ".", "/", "\\"}) f.Replace(ByteString(a, mark), ByteString(a, " "));
  f.ReplaceRepeatedly(ByteString(a, "  "), ByteString(a, " "));
  f.StripPunctuation();
  Standardise(w, f);
  if (find(f, &chosen)) return Apply(w, chosen, c);

  // The firm part of a composite line.
  ChooseFirmPart(stored, f);
  w.ClearWords();
  Standardise(w, f);
  const std::uint32_t n = w.OutputCount();
  int allowance = n >= 3 ? 1 : 0;
  if (find(f, &chosen)) return Apply(w, chosen, c);

  // Word by word: at most four hits; one miss is tolerated among three or
  // more words, or any miss whose word has suites at all.
  if (n == 0) return false;
  std::int32_t wordIndex = -1;
  int hits = 0;
  for (std::uint32_t i = 0; i < n && hits < 4; ++i) {
    const ByteString word(a, w.OutputWord(i));
    if (find(word, &wordIndex)) {
      ++hits;
    } else if (allowance == 1) {
      if (found) {
        ++hits;
      } else {
        allowance = 0;
      }
    } else {
      return false;
    }
    if (wordIndex >= 0 && chosen < 0) chosen = wordIndex;
  }
  if (hits == 0) return false;
  return Apply(w, chosen, c);
}

bool MatchFirmSuite(CassMatcher& m, CassProcessor& p, CassCandidate& c) {
  const FirmSuiteLookup* lookup =
      m.m_pEmbeddedTables != nullptr
          ? static_cast<const FirmSuiteLookup*>(
                m.m_pEmbeddedTables->views[EmbeddedTables::kUsSlotRangeView].view)
          : nullptr;
  if (lookup == nullptr) return false;
  // The candidate's firm line is filled from the request when its step is
  // dispatched, after this stage; until then the request's firm stands for
  // it.
  if (c.Firm.Get().IsEmpty()) c.Firm.Set(p.Parsed.Firm);
  return RunFirmSuiteStage(*lookup, m.m_pAllocator, m.m_usTables.m_pCache, c);
}

}  // namespace QV
