// The workload, the check of the twins and the benchmark program's main.
#include "harness.hpp"

#include <cstdio>
#include <random>
#include <utility>

#include "chrono_work.hpp"

namespace bench {

namespace {

// Fixed, so that every run times the same shuffled order.
constexpr std::uint64_t SEED = 20261222;

Workload build(Order order) {
  Workload w;
  w.serials.resize(SERIALCOUNT);
  for (std::size_t i = 0; i < SERIALCOUNT; ++i) {
    w.serials[i] = static_cast<std::int32_t>(i + 1);
  }
  w.partners.resize(SERIALCOUNT);
  if (order == Order::Random) {
    // Fisher-Yates: every order of the serials equally likely.
    std::mt19937_64 random(SEED);
    for (std::size_t i = SERIALCOUNT - 1; i > 0; --i) {
      std::uniform_int_distribution<std::size_t> pick(0, i);
      std::swap(w.serials[i], w.serials[pick(random)]);
    }
    // Each difference runs to the next serial of the shuffled order: random
    // spans, about half of them backwards.
    for (std::size_t i = 0; i < SERIALCOUNT; ++i) {
      w.partners[i] = w.serials[(i + 1) % SERIALCOUNT];
    }
  } else {
    // The mirror image: 1 to 2958465, 2 to 2958464, .., then backwards.
    for (std::size_t i = 0; i < SERIALCOUNT; ++i) {
      w.partners[i] = static_cast<std::int32_t>(SERIALCOUNT - i);
    }
  }
  w.records.resize(SERIALCOUNT);
  for (std::size_t i = 0; i < SERIALCOUNT; ++i) {
    chronowork::longToDate(w.serials[i], w.records[i]);
  }
  return w;
}

struct Check {
  std::string name;
  Digest exported;
  Digest reference;
};

std::vector<Check>& checks() {
  static std::vector<Check> all;
  return all;
}

// Every export against its twin over the whole workload of both orders.
bool twinsAgree() {
  bool agree = true;
  for (const Check& check : checks()) {
    for (const Order order : ORDERS) {
      const Workload& w = workload(order);
      for (std::size_t i = 0; i < w.serials.size(); ++i) {
        const std::int64_t got = check.exported(w, i);
        const std::int64_t want = check.reference(w, i);
        if (got != want) {
          std::fprintf(stderr, "%s (%s): serial %d (partner %d) gives %lld, its twin %lld\n",
                       check.name.c_str(), orderName(order), w.serials[i], w.partners[i],
                       static_cast<long long>(got), static_cast<long long>(want));
          agree = false;
          break;
        }
      }
    }
  }
  std::fprintf(stderr, "%zu exports checked against their twins on every serial: %s\n",
               checks().size(), agree ? "the same results" : "DIFFERENT RESULTS");
  return agree;
}

}  // namespace

const Workload& workload(Order order) {
  static const Workload sequential = build(Order::Sequential);
  static const Workload random = build(Order::Random);
  return order == Order::Random ? random : sequential;
}

const char* orderName(Order order) { return order == Order::Random ? "Random" : "Sequential"; }

void addCheck(const std::string& name, Digest exported, Digest reference) {
  checks().push_back(Check{name, std::move(exported), std::move(reference)});
}

}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  bench::registerConversions();
  bench::registerInterval();
  bench::registerConvenience();
  if (!bench::twinsAgree()) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
