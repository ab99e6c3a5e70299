#include "computer/exact_values.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/categories.h"
#include "game/dice_kinds.h"
#include "game/scoring.h"

namespace ruvello {

namespace {

constexpr int kNumbers = kFaces;
constexpr int kBonusSum = kBonusThreshold + 1;  // the least upper sum that earns the bonus

std::size_t At(int index) {
  return static_cast<std::size_t>(index);
}

int OpenNumbers(CategoryBits open) {
  return static_cast<int>(open & kNumberCategories);
}

// The scores of every category for each kind of six dice, as floats for the solve.
class KindScores {
 public:
  static const KindScores& Get() {
    static const KindScores scores;
    return scores;
  }
  const float* of(int category) const { return scores_[At(category)].data(); }

 private:
  KindScores() {
    const DiceKinds& kinds = DiceKinds::Get();
    const int sixDice = kinds.first(kDiceCount);
    for (const CategoryInfo& category : kCategories) {
      std::vector<float>& scores = scores_[static_cast<std::size_t>(category.id)];
      for (int kind = sixDice; kind < kinds.count(); ++kind) {
        scores.push_back(static_cast<float>(ScoresByKind::Get().of(kind)[category.id]));
      }
    }
  }
  std::array<std::vector<float>, kCategoriesPerPlayer> scores_;
};

// A block's work space has a row per kind of dice (the dice held, or six on the table), then
// one per hold of 0 to 5 dice for the best hold among its dice. In a group, each target row
// takes the largest of the same count of source rows.
struct RowGroup {
  int arity = 0;                       // the rows each target takes the largest of
  std::vector<std::uint16_t> targets;  // the rows written
  std::vector<std::uint16_t> sources;  // `arity` rows for each target
};

// The kinds of dice as the solve walks them, in flat tables by row. Maxima are taken over a
// fixed count of rows at a time, so the compiler vectorises each across the block's lanes:
// the kinds come in groups by how many rows they weigh.
class HoldTree {
 public:
  static const HoldTree& Get() {
    static const HoldTree tree;
    return tree;
  }

  int holds() const { return holds_; }
  int kinds() const { return kinds_; }
  int rows() const { return kinds_ + holds_; }
  // The row of the best hold among the dice of a hold.
  int bestRow(int hold) const { return kinds_ + hold; }
  // The kinds one more die of each face makes of each hold, six rows a hold.
  const std::vector<std::uint16_t>& thrown() const { return thrown_; }
  // Six dice on the table from the best hold a level below: the best of those one die fewer.
  const std::vector<RowGroup>& onTable() const { return onTable_; }
  // The best hold among the dice of each hold: the hold itself or the best one die fewer,
  // fewer dice first.
  const std::vector<RowGroup>& best() const { return best_; }

 private:
  HoldTree() {
    const DiceKinds& diceKinds = DiceKinds::Get();
    holds_ = diceKinds.first(kDiceCount);
    kinds_ = diceKinds.count();
    for (int hold = 0; hold < holds_; ++hold) {
      for (int face = 1; face <= kFaces; ++face) {
        thrown_.push_back(static_cast<std::uint16_t>(diceKinds.withDie(hold, face)));
      }
    }
    auto fewerOf = [&](int kind) {
      std::vector<std::uint16_t> rows;
      for (int face = 1; face <= kFaces; ++face) {
        const int less = diceKinds.withoutDie(kind, face);
        if (less >= 0) rows.push_back(static_cast<std::uint16_t>(bestRow(less)));
      }
      return rows;
    };
    auto add = [](std::vector<RowGroup>& groups, int target,
                  const std::vector<std::uint16_t>& sources) {
      auto group = std::ranges::find_if(
          groups, [&](const RowGroup& g) { return g.arity == static_cast<int>(sources.size()); });
      if (group == groups.end()) {
        group = groups.insert(groups.end(), RowGroup{static_cast<int>(sources.size()), {}, {}});
      }
      group->targets.push_back(static_cast<std::uint16_t>(target));
      group->sources.insert(group->sources.end(), sources.begin(), sources.end());
    };
    for (int kind = holds_; kind < kinds_; ++kind) add(onTable_, kind, fewerOf(kind));
    // A hold's best reads the best of holds one die fewer: each count of dice after the last.
    for (int dice = 0; dice < kDiceCount; ++dice) {
      std::vector<RowGroup> groups;
      for (int hold = diceKinds.first(dice); hold < diceKinds.first(dice + 1); ++hold) {
        std::vector<std::uint16_t> sources = fewerOf(hold);
        sources.insert(sources.begin(), static_cast<std::uint16_t>(hold));
        add(groups, bestRow(hold), sources);
      }
      best_.insert(best_.end(), groups.begin(), groups.end());
    }
  }

  int holds_ = 0;
  int kinds_ = 0;
  std::vector<std::uint16_t> thrown_;
  std::vector<RowGroup> onTable_;
  std::vector<RowGroup> best_;
};

// The larger of two values as a value, which compilers make one vector instruction.
float Larger(float a, float b) {
  return a < b ? b : a;
}

// Calls `work` with `count` (0 .. kMost) as a constant, for loops unrolled at compile time.
template <std::size_t kMost, std::size_t kCount = 0, typename Work>
void WithCount(std::size_t count, Work&& work) {
  if constexpr (kCount <= kMost) {
    if (count == kCount) {
      work(std::integral_constant<std::size_t, kCount>{});
    } else {
      WithCount<kMost, kCount + 1>(count, std::forward<Work>(work));
    }
  }
}

// The lanes of a set are worked on in blocks of 4, 8 or 16, the fewest that hold them: the work
// space of a block stays in the core's first cache, and loops of a fixed width compilers
// vectorise whole.
constexpr std::size_t kWidest = 16;

std::size_t WidthFor(int lanes) {
  std::size_t width = 4;
  while (width < kWidest && At(lanes) > width) width *= 2;
  return width;
}

// A block's lanes, aligned so that the compiler reads them whole.
template <std::size_t kWidth>
struct alignas(kWidth * sizeof(float)) Row {
  std::array<float, kWidth> lanes;
};

// A block's lanes worked on at once, kept apart from the rows they are read from.
template <std::size_t kWidth>
using Lanes = std::array<float, kWidth>;

template <std::size_t kWidth>
void Store(const Lanes<kWidth>& lanes, Row<kWidth>& into) {
  for (std::size_t lane = 0; lane < kWidth; ++lane) into.lanes[lane] = lanes[lane];
}

// Each target row: the largest of its kArity source rows, lane by lane.
template <std::size_t kArity, std::size_t kWidth>
void Largest(Row<kWidth>* unaligned, const RowGroup& group) {
  static_assert(kArity >= 1);
  Row<kWidth>* const rows = std::assume_aligned<alignof(Row<kWidth>)>(unaligned);
  const std::uint16_t* sources = group.sources.data();
  for (const std::uint16_t target : group.targets) {
    [&]<std::size_t... kSource>(std::index_sequence<kSource...>) {
      Lanes<kWidth> best;
      for (std::size_t lane = 0; lane < kWidth; ++lane) {
        best[lane] = rows[sources[0]].lanes[lane];
        ((best[lane] = Larger(best[lane], rows[sources[kSource + 1]].lanes[lane])), ...);
      }
      Store(best, rows[target]);
    }
    (std::make_index_sequence<kArity - 1>{});
    sources += kArity;
  }
}

template <std::size_t kWidth>
void Largest(Row<kWidth>* rows, const std::vector<RowGroup>& groups) {
  for (const RowGroup& group : groups) {
    WithCount<kFaces + 1>(At(group.arity), [&](auto arity) {
      if constexpr (arity >= 1) Largest<arity>(rows, group);
    });
  }
}

// One block's work space.
template <std::size_t kWidth>
struct BlockWork {
  std::vector<Row<kWidth>> entries;  // the futures of the entries at the level, numbers by count
  std::vector<Row<kWidth>> rows;     // the rows of the hold tree
};

// What the levels of one set read, worked out once for the set, and the blocks' work space.
struct SetWork {
  int lanes = 0;
  int cap = 0;  // the most throws banked
  float* own = nullptr;
  std::vector<const float*> numberValues;  // by open number: its set after the entry
  std::vector<int> numberLanes;            // the lanes of that set
  std::vector<const float*> combinationValues;
  std::size_t width = 0;                   // the lanes of the blocks
  std::vector<float> numberAdd;            // number f, count n: its score and bonus by lane
  std::vector<int> numberLane;             // number f, count n: the lane after the entry
  std::vector<std::uint16_t> numberEntry;  // kind of six dice, number f: its entry's row
  // The kinds of six dice by how many open combinations score on them (an entry of 0 is the
  // same for every kind): those kinds, and for each the scores and the combinations' rows.
  struct Scoring {
    std::vector<std::uint16_t> kinds;
    std::vector<float> scores;
    std::vector<std::uint16_t> entries;
  };
  std::array<Scoring, kCategoriesPerPlayer - kNumbers + 1> scoring;  // by count
  std::tuple<BlockWork<4>, BlockWork<8>, BlockWork<16>> blocks;
};

// The levels of a set, block by block: the lanes do not meet, so each block goes through every
// level of throws in hand on its own.
template <std::size_t kWidth>
void SolveBlocks(SetWork& set) {
  const HoldTree& tree = HoldTree::Get();
  const int holds = tree.holds();
  const int allKinds = tree.kinds();
  const std::size_t numbers = set.numberValues.size();
  const std::size_t combinations = set.combinationValues.size();
  const std::size_t perNumber = At(kDiceCount + 1) * set.width;
  const std::size_t combinationsAt = numbers * At(kDiceCount + 1);
  const std::size_t zeroAt = combinationsAt + combinations;
  BlockWork<kWidth>& work = std::get<BlockWork<kWidth>>(set.blocks);
  work.entries.assign(zeroAt + 1, Row<kWidth>{});
  work.rows.assign(At(tree.rows()), Row<kWidth>{});
  const Row<kWidth>* const entries = std::assume_aligned<alignof(Row<kWidth>)>(work.entries.data());
  Row<kWidth>* const rows = std::assume_aligned<alignof(Row<kWidth>)>(work.rows.data());
  const std::uint16_t* const thrown = tree.thrown().data();
  const float sixth = 1.0F / kFaces;

  for (std::size_t first = 0; first < At(set.lanes); first += kWidth) {
    // No hold before the last throw.
    for (std::size_t row = At(tree.bestRow(0)); row < work.rows.size(); ++row) {
      work.rows[row].lanes.fill(-std::numeric_limits<float>::infinity());
    }
    for (int level = 0; level <= set.cap + 2; ++level) {
      // The futures of the entries with `level` throws kept.
      for (std::size_t n = 0; n < numbers; ++n) {
        const float* rest = set.numberValues[n] + At(level) * At(set.numberLanes[n]);
        for (int count = 0; count <= kDiceCount; ++count) {
          const std::size_t from = n * perNumber + At(count) * set.width + first;
          Row<kWidth>& into = work.entries[n * (kDiceCount + 1) + At(count)];
          for (std::size_t lane = 0; lane < kWidth; ++lane) {
            into.lanes[lane] = set.numberAdd[from + lane] + rest[At(set.numberLane[from + lane])];
          }
        }
      }
      for (std::size_t c = 0; c < combinations; ++c) {
        const float* rest = set.combinationValues[c] + At(level) * At(set.lanes);
        Row<kWidth>& into = work.entries[combinationsAt + c];
        for (std::size_t lane = 0; lane < kWidth; ++lane) {
          into.lanes[lane] = rest[first + lane < At(set.lanes) ? first + lane : 0];
        }
      }
      // The best entry of 0 in a combination.
      Row<kWidth>& zero = work.entries[zeroAt];
      zero.lanes.fill(0.0F);
      for (std::size_t c = 0; c < combinations; ++c) {
        for (std::size_t lane = 0; lane < kWidth; ++lane) {
          zero.lanes[lane] = Larger(zero.lanes[lane], entries[combinationsAt + c].lanes[lane]);
        }
      }

      // Six dice on the table: the best hold a level below, or the best entry.
      Largest(rows, tree.onTable());
      WithCount<kNumbers>(numbers, [&](auto count) {
        const std::uint16_t* at = set.numberEntry.data();
        for (int kind = holds; kind < allKinds; ++kind, at += count()) {
          Row<kWidth>& row = rows[kind];
          [&]<std::size_t... kNumber>(std::index_sequence<kNumber...>) {
            Lanes<kWidth> best;
            for (std::size_t lane = 0; lane < kWidth; ++lane) {
              best[lane] = row.lanes[lane];
              ((best[lane] = Larger(best[lane], entries[at[kNumber]].lanes[lane])), ...);
            }
            Store(best, row);
          }
          (std::make_index_sequence<count>{});
        }
      });
      // A combination's entry is its score and future, no less than the future alone: the
      // entries of 0 come in once for all kinds.
      for (std::size_t count = 0; count < set.scoring.size() && combinations > 0; ++count) {
        const SetWork::Scoring& scoring = set.scoring[count];
        WithCount<kCategoriesPerPlayer - kNumbers>(count, [&](auto scored) {
          const float* score = scoring.scores.data();
          const std::uint16_t* at = scoring.entries.data();
          for (const std::uint16_t kind : scoring.kinds) {
            Row<kWidth>& row = rows[kind];
            [&]<std::size_t... kScored>(std::index_sequence<kScored...>) {
              Lanes<kWidth> best;
              for (std::size_t lane = 0; lane < kWidth; ++lane) {
                best[lane] = Larger(row.lanes[lane], entries[zeroAt].lanes[lane]);
                ((best[lane] =
                      Larger(best[lane], score[kScored] + entries[at[kScored]].lanes[lane])),
                 ...);
              }
              Store(best, row);
            }
            (std::make_index_sequence<scored>{});
            score += scored();
            at += scored();
          }
        });
      }
      // Fewer dice held: the free dice fall one at a time, each face alike likely.
      for (int hold = holds - 1; hold >= 0; --hold) {
        const std::uint16_t* with = thrown + At(hold) * kFaces;
        Lanes<kWidth> mean;
        for (std::size_t lane = 0; lane < kWidth; ++lane) {
          mean[lane] =
              (rows[with[0]].lanes[lane] + rows[with[1]].lanes[lane] + rows[with[2]].lanes[lane] +
               rows[with[3]].lanes[lane] + rows[with[4]].lanes[lane] + rows[with[5]].lanes[lane]) *
              sixth;
        }
        Store(mean, rows[hold]);
      }
      // The turn's first throw is of all six, with the stock banked and the turn's three.
      if (level >= kThrowsPerTurn - 1) {
        const int banked = level - (kThrowsPerTurn - 1);
        for (std::size_t lane = first; lane < std::min(first + kWidth, At(set.lanes)); ++lane) {
          set.own[At(banked) * At(set.lanes) + lane] = rows[0].lanes[lane - first];
        }
      }
      if (level == set.cap + 2) break;
      // The best hold among the dice of each hold, for the level above.
      Largest(rows, tree.best());
    }
  }
}

}  // namespace

CategoryBits BitsOf(const OpenCategories& open) {
  CategoryBits bits = 0;
  for (const CategoryInfo& category : kCategories) {
    if (open.contains(category.id)) bits |= CategoryBits{1} << static_cast<int>(category.id);
  }
  return bits;
}

std::vector<bool> UpperSumsMade(int filling, int fromSum) {
  std::vector<bool> made(At(kBonusSum + 1), false);
  made[At(std::clamp(fromSum, 0, kBonusSum))] = true;
  for (int face = 1; face <= kNumbers; ++face) {
    if ((filling & (1 << (face - 1))) == 0) continue;
    std::vector<bool> next(made.size(), false);
    for (int sum = 0; sum <= kBonusSum; ++sum) {
      if (!made[At(sum)]) continue;
      for (int dice = 0; dice <= kDiceCount; ++dice) {
        next[At(std::min(sum + face * dice, kBonusSum))] = true;
      }
    }
    made = next;
  }
  return made;
}

UpperLanes::UpperLanes(int rootNumbers, int rootUpperSum)
    : counts_(At(1 << kNumbers)), sums_(At(1 << kNumbers)), lanes_(At(1 << kNumbers)) {
  for (int openNumbers = 0; openNumbers < (1 << kNumbers); ++openNumbers) {
    if ((openNumbers & ~rootNumbers) != 0) continue;
    // The sums the numbers filled since the root can make.
    const std::vector<bool> reachable = UpperSumsMade(rootNumbers & ~openNumbers, rootUpperSum);
    int openFaces = 0;
    for (int face = 1; face <= kNumbers; ++face) {
      if ((openNumbers & (1 << (face - 1))) != 0) openFaces += face;
    }
    std::vector<int>& sums = sums_[At(openNumbers)];
    std::vector<int>& lanes = lanes_[At(openNumbers)];
    sums.assign(1, 0);
    lanes.assign(At(kBonusSum), -1);
    for (int sum = 0; sum < kBonusSum; ++sum) {
      if (sum + kDiceCount * openFaces < kBonusSum) {
        lanes[At(sum)] = 0;
      } else if (reachable[At(sum)]) {
        lanes[At(sum)] = static_cast<int>(sums.size());
        sums.push_back(sum);
      }
    }
    counts_[At(openNumbers)] = static_cast<int>(sums.size());
  }
}

int UpperLanes::laneOf(int openNumbers, int upperSum) const {
  if (upperSum >= kBonusSum) return 0;
  if (upperSum < 0) return -1;
  return lanes_[Index(openNumbers)][At(upperSum)];
}

// What the solve of one set works in, one per thread.
struct ExactValues::Work : SetWork {};

ExactValues::ExactValues(CategoryBits root, int rootStock, int rootUpperSum, int threads)
    : root_(root & kAllCategories),
      rootCount_(std::popcount(root_)),
      rootStock_(rootStock),
      lanes_(OpenNumbers(root_), rootUpperSum) {
  assert(rootStock >= 0);
  MakeTables();
  const std::size_t subsets = std::size_t{1} << rootCount_;
  // Subset index i stands for the root's categories at the set bits of i, lowest first.
  std::vector<CategoryBits> setOf(subsets);
  std::vector<int> rootBits;
  for (int bit = 0; bit < kCategoriesPerPlayer; ++bit) {
    if ((root_ >> bit) & 1) rootBits.push_back(bit);
  }
  offsets_.resize(subsets + 1);
  std::size_t size = 0;
  for (std::size_t index = 0; index < subsets; ++index) {
    CategoryBits set = 0;
    for (std::size_t bit = 0; bit < rootBits.size(); ++bit) {
      if ((index >> bit) & 1) set |= CategoryBits{1} << rootBits[bit];
    }
    setOf[index] = set;
    offsets_[index] = size;
    size += At(lanes_.count(OpenNumbers(set))) * At(stockCap(set) + 1);
  }
  offsets_[subsets] = size;
  values_.assign(size, 0.0F);

  threads = std::max(threads, 1);
  for (int open = 1; open <= rootCount_; ++open) {
    std::vector<CategoryBits> layer;
    for (const CategoryBits set : setOf) {
      if (std::popcount(set) == open) layer.push_back(set);
    }
    std::atomic<std::size_t> next{0};
    auto solveSome = [&] {
      Work work;
      for (std::size_t set = next++; set < layer.size(); set = next++) solveSet(layer[set], work);
    };
    if (threads == 1) {
      solveSome();
      continue;
    }
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) workers.emplace_back(solveSome);
  }
}

void ExactValues::MakeTables() {
  KindScores::Get();
  HoldTree::Get();
}

int ExactValues::stockCap(CategoryBits open) const {
  return rootStock_ + 2 * (rootCount_ - std::popcount(open));
}

bool ExactValues::covers(CategoryBits open, int upperSum, int banked) const {
  return (open & ~root_) == 0 && banked >= 0 && banked <= stockCap(open) &&
         lanes_.laneOf(OpenNumbers(open), upperSum) >= 0;
}

std::size_t ExactValues::subsetIndex(CategoryBits open) const {
  std::size_t index = 0;
  int place = 0;
  for (int bit = 0; bit < kCategoriesPerPlayer; ++bit) {
    if (((root_ >> bit) & 1) == 0) continue;
    if ((open >> bit) & 1) index |= std::size_t{1} << place;
    ++place;
  }
  return index;
}

float ExactValues::at(CategoryBits open, int upperSum, int banked) const {
  assert(covers(open, upperSum, banked));
  const UpperLanes& lanes = lanes_;
  const int numbers = OpenNumbers(open);
  const std::size_t base = offsets_[subsetIndex(open)];
  return values_[base + At(banked) * At(lanes.count(numbers)) +
                 At(lanes.laneOf(numbers, upperSum))];
}

void ExactValues::solveSet(CategoryBits open, Work& work) {
  const HoldTree& tree = HoldTree::Get();
  const DiceKinds& kinds = DiceKinds::Get();
  const UpperLanes& upper = lanes_;
  const KindScores& scores = KindScores::Get();
  const int numbers = OpenNumbers(open);
  SetWork& set = work;
  set.lanes = upper.count(numbers);
  set.cap = stockCap(open);
  set.own = values_.data() + offsets_[subsetIndex(open)];
  const std::size_t blockWidth = WidthFor(set.lanes);
  set.width = (At(set.lanes) + blockWidth - 1) / blockWidth * blockWidth;

  // The open combinations and numbers, and where their sets after the entry keep their values.
  std::vector<int> combinations;
  std::vector<int> faces;
  set.numberValues.clear();
  set.numberLanes.clear();
  set.combinationValues.clear();
  for (int category = 0; category < kCategoriesPerPlayer; ++category) {
    if (((open >> category) & 1) == 0) continue;
    const CategoryBits rest = open & ~(CategoryBits{1} << category);
    const float* restValues = values_.data() + offsets_[subsetIndex(rest)];
    if (category < kNumbers) {
      faces.push_back(category + 1);
      set.numberValues.push_back(restValues);
      set.numberLanes.push_back(upper.count(OpenNumbers(rest)));
    } else {
      combinations.push_back(category);
      set.combinationValues.push_back(restValues);
    }
  }

  // A number entry's score and bonus, and the lane it leads to, by face, count and lane.
  const std::size_t perNumber = At(kDiceCount + 1) * set.width;
  set.numberAdd.assign(faces.size() * perNumber, 0.0F);
  set.numberLane.assign(faces.size() * perNumber, 0);
  for (std::size_t n = 0; n < faces.size(); ++n) {
    const int face = faces[n];
    const int restNumbers = numbers & ~(1 << (face - 1));
    for (int count = 0; count <= kDiceCount; ++count) {
      for (std::size_t lane = 0; lane < set.width; ++lane) {
        const std::size_t place = n * perNumber + At(count) * set.width + lane;
        float add = static_cast<float>(face * count);
        int restLane = 0;
        if (lane > 0 && lane < At(set.lanes)) {
          const int after = upper.sumOf(numbers, static_cast<int>(lane)) + face * count;
          if (after >= kBonusSum) add += kBonusAmount;
          restLane = upper.laneOf(restNumbers, after);
        }
        set.numberAdd[place] = add;
        set.numberLane[place] = restLane;
      }
    }
  }

  // Each kind of six dice: the row of its count of each open number, and the open combinations
  // that score on it.
  const int holds = tree.holds();
  const std::size_t sixKinds = At(tree.kinds() - holds);
  const std::size_t combinationsAt = faces.size() * At(kDiceCount + 1);
  set.numberEntry.resize(sixKinds * faces.size());
  for (SetWork::Scoring& scoring : set.scoring) {
    scoring.kinds.clear();
    scoring.scores.clear();
    scoring.entries.clear();
  }
  for (std::size_t six = 0; six < sixKinds; ++six) {
    const FaceTally& tally = kinds.tally(holds + static_cast<int>(six));
    for (std::size_t n = 0; n < faces.size(); ++n) {
      set.numberEntry[six * faces.size() + n] =
          static_cast<std::uint16_t>(n * (kDiceCount + 1) + At(tally[At(faces[n])]));
    }
    std::size_t scoring = 0;
    for (const int combination : combinations) scoring += scores.of(combination)[six] > 0 ? 1 : 0;
    SetWork::Scoring& into = set.scoring[scoring];
    into.kinds.push_back(static_cast<std::uint16_t>(holds + static_cast<int>(six)));
    for (std::size_t c = 0; c < combinations.size(); ++c) {
      const float score = scores.of(combinations[c])[six];
      if (score <= 0) continue;
      into.scores.push_back(score);
      into.entries.push_back(static_cast<std::uint16_t>(combinationsAt + c));
    }
  }

  switch (blockWidth) {
    case 4:
      SolveBlocks<4>(set);
      break;
    case 8:
      SolveBlocks<8>(set);
      break;
    default:
      SolveBlocks<kWidest>(set);
      break;
  }
}

}  // namespace ruvello
