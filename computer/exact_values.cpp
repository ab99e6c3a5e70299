#include "computer/exact_values.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <limits>
#include <thread>
#include <vector>

#include "game/categories.h"
#include "game/dice_kinds.h"
#include "game/scoring.h"

namespace ruvello {

namespace {

constexpr int kNumbers = kFaces;
constexpr int kBonusSum = kBonusThreshold + 1;  // the least upper sum that earns the bonus

// The lanes of a set are worked on in blocks of this many, a width compilers vectorise well.
constexpr int kBlock = 4;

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

}  // namespace

CategoryBits BitsOf(const OpenCategories& open) {
  CategoryBits bits = 0;
  for (const CategoryInfo& category : kCategories) {
    if (open.contains(category.id)) bits |= CategoryBits{1} << static_cast<int>(category.id);
  }
  return bits;
}

UpperLanes::UpperLanes(int rootNumbers, int rootUpperSum)
    : counts_(At(1 << kNumbers)), sums_(At(1 << kNumbers)), lanes_(At(1 << kNumbers)) {
  for (int openNumbers = 0; openNumbers < (1 << kNumbers); ++openNumbers) {
    if ((openNumbers & ~rootNumbers) != 0) continue;
    // The sums the numbers filled since the root can make, any at or above the bonus as one.
    std::vector<bool> reachable(At(kBonusSum + 1), false);
    reachable[At(std::clamp(rootUpperSum, 0, kBonusSum))] = true;
    int openFaces = 0;
    for (int face = 1; face <= kNumbers; ++face) {
      const int bit = 1 << (face - 1);
      if ((openNumbers & bit) != 0) openFaces += face;
      if ((openNumbers & bit) != 0 || (rootNumbers & bit) == 0) continue;
      std::vector<bool> next(reachable.size(), false);
      for (int sum = 0; sum <= kBonusSum; ++sum) {
        if (!reachable[At(sum)]) continue;
        for (int dice = 0; dice <= kDiceCount; ++dice) {
          next[At(std::min(sum + face * dice, kBonusSum))] = true;
        }
      }
      reachable = next;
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

// What the solve of one set works in, one per thread: by kind of dice, then lane.
struct ExactValues::Work {
  std::vector<float> holding;  // the dice held (six: on the table), then throwing the others
  std::vector<float> bestHold;
  std::vector<float> entries;    // each open category's future by lane, for the level
  std::vector<float> numberAdd;  // number f, count n: its score and bonus by lane
  std::vector<int> numberLane;   // number f, count n: the lane after the entry
};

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
  const DiceKinds& kinds = DiceKinds::Get();
  const UpperLanes& upper = lanes_;
  const KindScores& scores = KindScores::Get();
  const int numbers = OpenNumbers(open);
  const int lanes = upper.count(numbers);
  const int width = (lanes + kBlock - 1) / kBlock * kBlock;
  const std::size_t w = At(width);
  const int sixDice = kinds.first(kDiceCount);
  const int allKinds = kinds.count();
  const int cap = stockCap(open);
  float* const own = values_.data() + offsets_[subsetIndex(open)];

  // The open combinations and numbers, and where their sets after the entry keep their values.
  std::vector<int> combinations;
  std::vector<const float*> combinationValues;
  std::vector<int> faces;
  std::vector<const float*> numberValues;
  std::vector<int> numberLanes;  // the lanes of the set after the number's entry
  for (int category = 0; category < kCategoriesPerPlayer; ++category) {
    if (((open >> category) & 1) == 0) continue;
    const CategoryBits rest = open & ~(CategoryBits{1} << category);
    const float* restValues = values_.data() + offsets_[subsetIndex(rest)];
    if (category < kNumbers) {
      faces.push_back(category + 1);
      numberValues.push_back(restValues);
      numberLanes.push_back(upper.count(OpenNumbers(rest)));
    } else {
      combinations.push_back(category);
      combinationValues.push_back(restValues);
    }
  }

  // A number entry's score and bonus, and the lane it leads to, by face, count and lane.
  const std::size_t perNumber = At(kDiceCount + 1) * w;
  work.numberAdd.assign(faces.size() * perNumber, 0.0F);
  work.numberLane.assign(faces.size() * perNumber, 0);
  for (std::size_t n = 0; n < faces.size(); ++n) {
    const int face = faces[n];
    const int restNumbers = numbers & ~(1 << (face - 1));
    for (int count = 0; count <= kDiceCount; ++count) {
      for (int lane = 0; lane < width; ++lane) {
        const std::size_t place = n * perNumber + At(count) * w + At(lane);
        float add = static_cast<float>(face * count);
        int restLane = 0;
        if (lane > 0 && lane < lanes) {
          const int after = upper.sumOf(numbers, lane) + face * count;
          if (after >= kBonusSum) add += kBonusAmount;
          restLane = upper.laneOf(restNumbers, after);
        }
        work.numberAdd[place] = add;
        work.numberLane[place] = restLane;
      }
    }
  }

  const std::size_t combinationsAt = faces.size() * perNumber;
  work.entries.assign(combinationsAt + combinations.size() * w, 0.0F);
  work.holding.assign(At(allKinds) * w, 0.0F);
  work.bestHold.assign(At(allKinds) * w, -std::numeric_limits<float>::infinity());
  float* const entries = work.entries.data();
  float* const holding = work.holding.data();
  float* const bestHold = work.bestHold.data();
  const float sixth = 1.0F / kFaces;

  for (int level = 0; level <= cap + 2; ++level) {
    // The futures of the entries with `level` throws kept.
    for (std::size_t n = 0; n < faces.size(); ++n) {
      const float* rest = numberValues[n] + At(level) * At(numberLanes[n]);
      for (std::size_t place = n * perNumber; place < (n + 1) * perNumber; ++place) {
        entries[place] = work.numberAdd[place] + rest[At(work.numberLane[place])];
      }
    }
    for (std::size_t c = 0; c < combinations.size(); ++c) {
      const float* rest = combinationValues[c] + At(level) * At(lanes);
      float* into = entries + combinationsAt + c * w;
      for (int lane = 0; lane < width; ++lane) into[lane] = rest[lane < lanes ? lane : 0];
    }

    // Six dice on the table: the best entry, or the best hold a level below.
    for (int kind = sixDice; kind < allKinds; ++kind) {
      float* value = holding + At(kind) * w;
      const float* best = bestHold + At(kind) * w;
      for (std::size_t lane = 0; lane < w; ++lane) value[lane] = best[lane];
      const FaceTally& tally = kinds.tally(kind);
      for (std::size_t n = 0; n < faces.size(); ++n) {
        const float* entry = entries + n * perNumber + At(tally[At(faces[n])]) * w;
        for (std::size_t lane = 0; lane < w; ++lane)
          value[lane] = std::max(value[lane], entry[lane]);
      }
      for (std::size_t c = 0; c < combinations.size(); ++c) {
        const float score = scores.of(combinations[c])[At(kind - sixDice)];
        const float* entry = entries + combinationsAt + c * w;
        for (std::size_t lane = 0; lane < w; ++lane) {
          value[lane] = std::max(value[lane], score + entry[lane]);
        }
      }
    }
    // Fewer dice held: the free dice fall one at a time, each face alike likely.
    for (int kind = sixDice - 1; kind >= 0; --kind) {
      float* value = holding + At(kind) * w;
      for (std::size_t lane = 0; lane < w; ++lane) value[lane] = 0;
      for (int face = 1; face <= kFaces; ++face) {
        const float* with = holding + At(kinds.withDie(kind, face)) * w;
        for (std::size_t lane = 0; lane < w; ++lane) value[lane] += with[lane];
      }
      for (std::size_t lane = 0; lane < w; ++lane) value[lane] *= sixth;
    }
    // The turn's first throw is of all six, with the stock banked and the turn's three.
    if (level >= kThrowsPerTurn - 1) {
      const float* empty = holding + At(kinds.first(0)) * w;
      const int banked = level - (kThrowsPerTurn - 1);
      for (int lane = 0; lane < lanes; ++lane) own[At(banked) * At(lanes) + At(lane)] = empty[lane];
    }
    if (level == cap + 2) break;
    // The best hold among the dice of each kind, for the level above: the kind itself (fewer
    // than six), or the best with one die fewer.
    for (int kind = 0; kind < allKinds; ++kind) {
      float* best = bestHold + At(kind) * w;
      const float* own_value = holding + At(kind) * w;
      const bool holdable = kind < sixDice;
      for (std::size_t lane = 0; lane < w; ++lane) {
        best[lane] = holdable ? own_value[lane] : -std::numeric_limits<float>::infinity();
      }
      for (int face = 1; face <= kFaces; ++face) {
        const int fewer = kinds.withoutDie(kind, face);
        if (fewer < 0) continue;
        const float* other = bestHold + At(fewer) * w;
        for (std::size_t lane = 0; lane < w; ++lane) best[lane] = std::max(best[lane], other[lane]);
      }
    }
  }
}

}  // namespace ruvello
