#pragma once
// Unit UcomboV2: the combination generator.
//
// TComboSet walks, one selection at a time and in place, through the selections of R values out of
// 1..N in one of twelve fixed orders. Setup prepares a sequence and computes its Count; each
// GetNext that returns true leaves the next selection in Selected[1..R]. Nothing is allocated: both
// arrays are members of the object.
//
// Protocol:
//   Setup(R, N, Kind);            // discards any sequence in progress
//   while (set.GetNext()) { use set.Selected[1] .. set.Selected[R]; }
// Selected is meaningful only after a true. Setup may be called in any state.
//
// The unit-level Rank is shared by every TComboSet. After each GetNext it is the 1-based position
// of the current selection in the ascending order of its family (co-lexicographic for
// CombinationsColex and CombinationsColexDesc, lexicographic for all others): an ascending kind
// counts 0 -> 1, 2, ..., Count; a descending kind counts Count + 1 -> Count, ..., 1. The call that
// returns false moves it once more (to Count + 1, or to 0), and so does every later call.

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace UcomboV2 {

// Counts are computed in the x87 80-bit format, rounding every step; the documented counts (for
// instance C(65, 32) coming out one below the exact value) depend on exactly that format.
static_assert(std::numeric_limits<long double>::digits == 64,
              "UcomboV2 needs long double to be the x87 80-bit extended format (64-bit mantissa); "
              "build for x86/x86-64 without -mlong-double-64 or -mlong-double-128");

// Largest R of any kind, and largest N of the permutation and repetition kinds. The four kinds of
// increasing tuples (Combinations, CombinationsDesc, CombinationsColex, CombinationsColexDesc)
// accept any N up to 65535.
inline constexpr int MaxItems = 600;

// The twelve sequence kinds. In every contract below the sequence is the one GetNext yields after
// Setup(R, N, Kind), with N and R as clamped by Setup; "false keeps" means that the call returning
// false, and every later call, leaves Selected unchanged.
enum class TComboKind : std::uint8_t {
  // Strictly increasing R-tuples, lexicographic ascending, last position fastest:
  // 1..R first, N-R+1..N last (N=5, R=3: 123 124 125 134 135 145 234 235 245 345).
  // Count C(N, R). False keeps.
  Combinations,
  // Ordered R-tuples of distinct values, lexicographic ascending (N=3, R=2: 12 13 21 23 31 32).
  // Count C(N, R) * R!. InUse[v] is 1 exactly for the values in Selected[1..R] after each true.
  // After the false Selected still shows N, N-1, ..., N-R+1 but InUse no longer matches it; later
  // calls return false and change nothing.
  Permutations,
  // Strictly increasing R-tuples, lexicographic descending: N-R+1..N first, 1..R last
  // (N=4, R=2: 34 24 23 14 13 12). Count C(N, R). False keeps.
  CombinationsDesc,
  // Ordered R-tuples of distinct values, lexicographic descending (N=3, R=2: 32 31 23 21 13 12).
  // Count C(N, R) * R!. InUse as for Permutations; after the false Selected shows 1..R and later
  // calls return false and change nothing.
  PermutationsDesc,
  // Strictly increasing R-tuples, co-lexicographic ascending (ordered by the last value, then the
  // one before it; the first position fastest): 1..R first, N-R+1..N last
  // (N=5, R=3: 123 124 134 234 125 135 235 145 245 345). Count C(N, R). False keeps.
  CombinationsColex,
  // The CombinationsColex sequence reversed (N=4, R=2: 34 24 14 23 13 12). Count C(N, R).
  // False keeps.
  CombinationsColexDesc,
  // All R-tuples over 1..N (values may repeat), lexicographic ascending: a base-N counter with
  // digits 1..N (N=2, R=3: 111 112 121 122 211 212 221 222). R may exceed N.
  // Count PowerCount(R, N). False keeps.
  RepPermutations,
  // Identical to RepPermutations in every respect.
  RepPermutationsAlt,
  // The RepPermutations sequence reversed: N..N first, 1..1 last (N=2, R=2: 22 21 12 11).
  // Count PowerCount(R, N). False keeps.
  RepPermutationsDesc,
  // Non-decreasing R-tuples (multisets of size R), lexicographic ascending: 1..1 first, N..N last
  // (N=3, R=2: 11 12 13 22 23 33). R may exceed N. Count C(N + R - 1, R). False keeps.
  RepCombinations,
  // Identical to RepCombinations in every respect.
  RepCombinationsAlt,
  // The RepCombinations sequence reversed (N=3, R=2: 33 23 22 13 12 11). Count C(N + R - 1, R).
  // False keeps.
  RepCombinationsDesc,
};

// The invalid-operation arithmetic error: a count that does not fit a signed 64-bit integer
// (2^63 or more). Setup lets it reach its caller for the combination, multiset and tuple kinds;
// N, R, Kind and the before-first state are then set, Count and Rank keep their former values.
class EInvalidOp : public std::runtime_error {
 public:
  EInvalidOp() : std::runtime_error("Invalid floating point operation") {}
};

// The position counter shared by all TComboSet objects (see the top of this file).
extern std::int64_t Rank;

// A generator. An aggregate with no constructor: value-initialise it (TComboSet s{};) to get the
// all-zero state, in which GetNext returns false.
//
// Invariants between calls: Selected[0] == 0; while a sequence runs, Selected[1..R] holds values
// in 0..N+1 (0 and N+1 only in before-first states); entries past R are 0. InUse covers values
// 0..N+1, is maintained by the two permutation kinds only and is all 0 for the others;
// InUse[N+1] is 0 and stops every upward search.
struct TComboSet {
  std::uint16_t N;     // items: selections are drawn from 1..N
  std::uint16_t R;     // selection length
  std::int64_t Count;  // number of selections of the prepared sequence
  TComboKind Kind;
  std::int64_t InUse[MaxItems + 2];
  std::int64_t Selected[MaxItems + 2];

  // Prepares a new sequence. Clamps silently: N of 0 -> 1, N above MaxItems -> MaxItems except for
  // the four increasing-tuple kinds; R of 0 -> 1, R above N -> N except for the repetition kinds.
  // Clears both arrays, then puts the kind's before-first state into Selected (and InUse), stores
  // Count and starts Rank.
  // An R above MaxItems after the clamps, a count of a permutation kind of 2^63 or more, or an
  // overflow of the extended range is reported through ReportSetupError (N and R read 0, Count
  // 0); GetNext then returns false until a later Setup succeeds.
  // Throws EInvalidOp for a too-large count of the other kinds (see EInvalidOp).
  void Setup(std::uint16_t R, std::uint16_t N, TComboKind Kind);

  // Applies the kind's successor rule: true when Selected[1..R] holds the next selection, false
  // when the sequence is exhausted (or none is prepared). Moves Rank by one either way.
  // Combinations runs inline, so the solver's loop pays one comparison and two increments for
  // the common step; the other kinds are out of line.
  bool GetNext() {
    if (Kind == TComboKind::Combinations && R != 0) [[likely]] {
      const bool more = NextCombination();
      Rank = static_cast<std::int64_t>(static_cast<std::uint64_t>(Rank) + 1);  // wraps, never UB
      return more;
    }
    return GetNextStep();
  }

  // The successor rule of Combinations, inline because the solver walks it 29,167 times a run:
  // raise the last position while it can grow, else carry into the run that ends in N.
  bool NextCombination() {
    std::int64_t* sel = Selected;
    const int r = R;
    const std::int64_t n = N;
    if (sel[r] < n) [[likely]] {
      ++sel[r];
      return true;
    }
    if (sel[1] > n - r) return false;  // the last selection, N-R+1 .. N
    // Selected[p..R] is the run of consecutive values ending in N; p >= 2 since Selected[1] <= N-R.
    int p = r;
    while (sel[p] - sel[p - 1] == 1) --p;
    std::int64_t v = ++sel[p - 1];
    for (int q = p; q <= r; ++q) sel[q] = ++v;
    return true;
  }

  // Count routines; used by Setup, public so that their limits can be tested directly.

  // The number of R-subsets of N values (1 when N <= R), accumulated in extended precision with
  // every multiply and divide rounded: exact for N up to 64, possibly a little below the exact
  // value above that. An overflow of the extended range is reported and yields 0.
  // Throws EInvalidOp when the rounded result is 2^63 or more.
  std::int64_t Binomial(std::uint16_t R, std::uint16_t N);
  // R! for R in 2..20; 1 for R of 0 or 1 and for every R above 20.
  static std::int64_t Factorial(std::uint16_t R);
  // N to the power R as e^(R ln N) in extended precision, rounded to the nearest integer; 1 when
  // R ln N exceeds 62.999999999 (the count then carries no meaning).
  // Throws EInvalidOp when the rounded value is 2^63 or more.
  static std::int64_t PowerCount(std::uint16_t R, std::uint16_t N);
  // Shows "Values for N, R, and selected type exceed max values" in the modal message box, then
  // sets N and R to 0. Kind keeps its value.
  void ReportSetupError();

 private:
  // GetNext for every kind but Combinations, and for an unprepared generator.
  bool GetNextStep();
};

// The one shared generator, created by Initialization and never released.
extern TComboSet* Combos;

// Unit start-up: creates Combos with every field 0 (Kind Combinations, N and R 0).
void Initialization();
// Unit shutdown: does nothing; Combos lives until the process ends.
void Finalization();

}  // namespace UcomboV2
