// The solution count on every shape of puzzle: four-letter words that use all 24 letters (the
// union walk), and short words, few words and free letters (the colouring walk), the hardest
// found by search among many pairs of letters. Each count should stay well within 10 ms.

#include <benchmark/benchmark.h>

#include "solver/SolutionCount.h"

using namespace solver;

namespace {

struct TCase {
  const char* name;
  const char* text;  // a puzzle as the format reads it
};

const TCase Cases[] = {
    // Four-letter words using all 24 letters.
    {"builtIn", "BITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST QUIZ RAGE TILE TREK TROD ZERO"},
    {"disjoint", "ABCD EFGH IJKL MNOP QRST UVWX"},
    {"noSolution", "ABCD ABCE DEFG HIJK LMNO PQRS TUVW XFHL"},
    {"chains", "ABMS BCNT DEOU EFPV GHQW HIRX JKMT KLNU"},
    // Free letters and few words.
    {"builtInLessQuiz",
     "without: Q X\nBITE BREW CLAY FLEW HELM JUMP JURY MUTE NIGH POST RAGE TILE TREK TROD ZERO"},
    {"oneWord20Free", "without: Y Z\nABCD"},
    {"twoWords16Free", "without: Y Z\nABCD EFGH"},
    {"threeDisjoint12Free", "without: Y Z\nABCD EFGH IJKL"},
    {"wordAndPairs12Free", "without: Y Z\nABCD AE BF CG DH EI FJ GK HL"},
    // Short words.
    {"shortWords", "ABCD EFG HIJ KL MNOP QRST UVWX"},
    {"threeLetterWords", "ABCD AEF BGH CIJ DKL EGI FHJ KMN LOP MOQ NPR QST RUV SUW TVX EKW"},
    {"pathOfPairs", "ABCD AB BC CD DE EF FG GH HI IJ JK KL LM MN NO OP PQ QR RS ST TU UV VW WX"},
    {"ringOfPairs", "ABCD AE EF FG GH HI IJ JK KL LM MN NO OP PQ QR RS ST TU UV VW WX XB"},
    // Many pairs: found by a search that kept the pairs costing the colouring walk the most.
    {"pairsSearched1",
     "ABCD KX HX DF EJ MU CT CO KQ KL DM AC HN ES QV AR LO DR FL IL IW TX EU KP JW GK QW BI DW "
     "TV BN UX BS RV GQ CJ"},
    {"pairsSearched2",
     "AGMS AD NX FV JK FH JN KP OU GI MU BH TX KW FR DE KQ ST QV CO IW QT CD SW BI BX BU OV AN "
     "ES KM CW EF FL GX LN EI"},
    {"pairsSearched3",
     "ABCD QU BC AD JN NS CJ FH GO OU MU BH BQ JP EM IN LU KQ FR DW EV GP UX IW QS FT DK LR PV "
     "BX EF DG IR"},
    // Two halves of twelve letters, pairs across them only: many colourings, wide frontiers.
    {"pairsAcrossHalves",
     "AMNO AN BO CP DQ ER FS GT HU IV JW KX LM AP BQ CR DS ET FU GV HW IX JM KN LO AR BS CT DU "
     "EV FW GX HM IN JO KP LQ"},
};

void BM_CountSolutions(benchmark::State& state) {
  const TCase& c = Cases[state.range(0)];
  const TPuzzleCheck check = CheckPuzzle(c.text);
  if (!check.Usable) {
    state.SkipWithError("not a usable puzzle");
    return;
  }
  std::uint64_t count = 0;
  for (auto _ : state) benchmark::DoNotOptimize(count = CountSolutions(check.Puzzle));
  state.SetLabel(c.name);
  state.counters["solutions"] = static_cast<double>(count);
}

void EveryCase(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < std::size(Cases); ++i) b->Arg(static_cast<int>(i));
  b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_CountSolutions)->Apply(EveryCase);

}  // namespace

BENCHMARK_MAIN();
