// SPDX-FileCopyrightText: 2026 The Tarnex SRG Authors
// SPDX-License-Identifier: Apache-2.0

#ifndef BENCH_SUMMARYREPORTER_H
#define BENCH_SUMMARYREPORTER_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console report, followed at the end by summary tables, one per family
// of benchmarks (see Benchmarks.h), with the ratios that compare their rows:
// each photo case to watershed on the same size, each thread count to one
// thread, each seed-group count to two groups, each grey case to 16 bits
// with 8 neighbours, each volume peer to ours on the same volume.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  struct Row {
    std::string name;
    double ms;  // mean time of one iteration
    std::map<std::string, double> counters;
  };

 private:
  std::vector<Row> rows;
};

}  // namespace bench

#endif
